#include "ui/web/node_crypto.h"

#include <emscripten/em_js.h>

#include <cstdlib>
#include <memory>

namespace {

// The bytes, or their digest by `algorithm` where one is named, in
// Buffer's `encoding`; the text is the caller's to free.
EM_JS(char*, NodeEncoded,
      (const char* bytes, std::size_t size, const char* algorithm,
       const char* encoding),
      {
        let data = Buffer.from(HEAPU8.buffer, bytes, size);
        const digest = UTF8ToString(algorithm);
        if (digest) {
          data = require('crypto').createHash(digest).update(data).digest();
        }
        return stringToNewUTF8(data.toString(UTF8ToString(encoding)));
      });
EM_JS_DEPS(node_encoded, "$stringToNewUTF8,$UTF8ToString");

std::string Encoded(std::string_view bytes, const char* algorithm,
                    const char* encoding) {
  const std::unique_ptr<char, decltype(&std::free)> text(
      NodeEncoded(bytes.data(), bytes.size(), algorithm, encoding), &std::free);
  return text.get();
}

}  // namespace

namespace coil::web {

std::string Base64Text(std::string_view bytes) {
  return Encoded(bytes, "", "base64");
}

std::string Sha256Source(std::string_view bytes) {
  return "sha256-" + Encoded(bytes, "sha256", "base64");
}

std::string Sha256Hex(std::string_view bytes) {
  return Encoded(bytes, "sha256", "hex");
}

}  // namespace coil::web
