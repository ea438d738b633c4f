// Fuzzes ReadNumber against the slow reference reader: on every text both
// must agree bit for bit (sign of zero and subnormals included), and a number
// too large for a double must throw CalculationFailure rather than read as
// infinity.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/coil_formulas.h"
#include "calc/number_conversion.h"
#include "fuzz/comma_locale.h"
#include "fuzz/reference_number_reader.h"

namespace {

[[noreturn]] void Fail(std::string_view text, const char* what) {
  std::fprintf(stderr, "ReadNumber disagrees with the reference: %s\n", what);
  std::fprintf(stderr, "text (%zu bytes): \"%.*s\"\n", text.size(),
               static_cast<int>(text.size() < 200 ? text.size() : 200),
               text.data());
  std::abort();
}

void CheckText(std::string_view text) {
  const std::optional<double> expected =
      coil::fuzzing::ReferenceReadNumber(text);
  double actual = 0.0;
  try {
    actual = coil::ReadNumber(text);
  } catch (const coil::CalculationFailure&) {
    if (expected) Fail(text, "threw, but the number fits in a double");
    return;
  }
  if (!expected) Fail(text, "read a number too large for a double");
  if (std::bit_cast<std::uint64_t>(actual) !=
      std::bit_cast<std::uint64_t>(*expected)) {
    std::fprintf(stderr, "ReadNumber %a, reference %a\n", actual, *expected);
    Fail(text, "different values");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coil::fuzzing::UseCommaDecimalLocale();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
