// What the page's script may call in the WebAssembly module: a buffer to put
// the four texts in, the calculation itself, and the buffer's release. The
// texts travel through the module's heap, never its stack: a stack of a few
// tens of kilobytes cannot hold a pasted field of a few hundred.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "calc/calculation.h"

namespace {

// Title, NUL, text, NUL: neither holds a NUL of its own. Null when the
// memory for it cannot be had.
char* OutcomeBytes(const coil::CalculationOutcome& outcome) {
  const std::size_t size = outcome.title.size() + outcome.text.size() + 2;
  auto* bytes = static_cast<char*>(std::malloc(size));
  if (bytes == nullptr) return nullptr;
  std::memcpy(bytes, outcome.title.data(), outcome.title.size());
  bytes[outcome.title.size()] = '\0';
  std::memcpy(bytes + outcome.title.size() + 1, outcome.text.data(),
              outcome.text.size());
  bytes[size - 1] = '\0';
  return bytes;
}

}  // namespace

extern "C" {

// Room for the texts, which the script writes as UTF-8; null when the memory
// cannot be had, which the script answers with the failure box.
__attribute__((used, export_name("CoilBuffer"))) char* CoilBuffer(
    std::size_t size) {
  return static_cast<char*>(std::malloc(size == 0 ? 1 : size));
}

__attribute__((used, export_name("CoilFree"))) void CoilFree(char* bytes) {
  std::free(bytes);
}

// The prompt and the three fields, one after the other in `texts`, with
// their sizes in bytes. Gives the box to show as OutcomeBytes makes it,
// which the script releases with CoilFree.
__attribute__((used, export_name("CoilRun"))) char* CoilRun(
    const char* texts, std::size_t prompt_size, std::size_t diameter_size,
    std::size_t length_size, std::size_t known_size) {
  const std::string_view all(
      texts, prompt_size + diameter_size + length_size + known_size);
  const std::string_view prompt = all.substr(0, prompt_size);
  const std::string_view diameter = all.substr(prompt_size, diameter_size);
  const std::string_view length =
      all.substr(prompt_size + diameter_size, length_size);
  const std::string_view known = all.substr(all.size() - known_size);
  try {
    return OutcomeBytes(coil::RunCalculation(prompt, diameter, length, known));
  } catch (const std::exception&) {
    // Out of memory in the middle of a run: the desktop shows the failure
    // box then, and so does the page.
    try {
      return OutcomeBytes(coil::FailureOutcome());
    } catch (const std::exception&) {
      return nullptr;
    }
  }
}

}  // extern "C"
