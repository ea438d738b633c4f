// Digests and base64 from Node.js, which the page's writer runs under: its
// crypto and Buffer modules are well kept and tested, and the page's policy,
// the module it carries and the site's kept files all depend on them.
#ifndef COIL_UI_WEB_NODE_CRYPTO_H_
#define COIL_UI_WEB_NODE_CRYPTO_H_

#include <string>
#include <string_view>

namespace coil::web {

// Bytes as base64 text (RFC 4648, with padding), the form in which a page
// carries binary data inline.
std::string Base64Text(std::string_view bytes);

// The SHA-256 digest of some bytes as "sha256-" and its base64, the form in
// which a Content-Security-Policy and a fetch's integrity name the bytes
// they allow.
std::string Sha256Source(std::string_view bytes);

// The SHA-256 digest of some bytes in lowercase hexadecimal, for names.
std::string Sha256Hex(std::string_view bytes);

}  // namespace coil::web

#endif  // COIL_UI_WEB_NODE_CRYPTO_H_
