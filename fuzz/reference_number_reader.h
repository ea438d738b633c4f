// A deliberately slow, plain reader of the number a text begins with, for the
// fuzz targets to hold the core's fast reader against. It shares no code with
// the core: its grammar is a character-by-character state machine and its
// conversion is the C library's, pinned to the "C" locale.
#ifndef COIL_FUZZ_REFERENCE_NUMBER_READER_H_
#define COIL_FUZZ_REFERENCE_NUMBER_READER_H_

#include <cstddef>
#include <optional>
#include <string_view>

namespace coil::fuzzing {

// Where the leading number of a text lies: after the blanks, through the sign,
// digits in groups or not, decimal separator (point or comma) and exponent
// (e, E, е or Е; the signs "+", "-" and U+2212 before the number and in it),
// up to the longest prefix that is a number and that a digit does not go on
// from inside a group.
struct ReferencePrefix {
  std::size_t number_begin = 0;  // first character after the leading blanks
  std::size_t end = 0;           // one past the number; 0 when there is none
  bool found = false;
};

ReferencePrefix FindReferencePrefix(std::string_view text);

// The value of the leading number, correctly rounded; 0 when the text begins
// with no number. Empty when the number is too large for a double.
std::optional<double> ReferenceReadNumber(std::string_view text);

// True when the whole text, without blanks, is one number of the grammar.
bool IsWholeNumber(std::string_view text);

}  // namespace coil::fuzzing

#endif  // COIL_FUZZ_REFERENCE_NUMBER_READER_H_
