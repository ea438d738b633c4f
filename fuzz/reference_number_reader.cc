#include "fuzz/reference_number_reader.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace coil::fuzzing {
namespace {

// The text is UTF-8. Reading it as code points, strictly (an overlong form,
// a surrogate or a cut sequence is no character of the grammar), keeps this
// reader apart from the core, which compares bytes.
struct CodePoint {
  char32_t value = 0;  // kNotACharacter for a byte that starts no character
  std::size_t length = 1;
};

constexpr char32_t kNotACharacter = 0xFFFFFFFF;

CodePoint Decode(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
  } else {
    return {kNotACharacter, 1};
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t value = lead & (0x7F >> length);
  if (i + length > text.size()) return {kNotACharacter, 1};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {kNotACharacter, 1};
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  if (value < kSmallest[length] || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return {kNotACharacter, 1};
  }
  return {value, length};
}

enum class State {
  kBlanks,        // nothing but blanks so far
  kSign,          // a sign, no digit yet
  kLead1,         // one integer digit (accepting); digit groups may follow
  kLead2,         // two integer digits (accepting); groups may follow
  kLead3,         // three integer digits (accepting); groups may follow
  kInteger,       // four or more integer digits (accepting), no groups
  kGroupSpace,    // a group separator after a complete group
  kGroup1,        // the first digit of a group
  kGroup2,        // the second digit of a group
  kGroup3,        // a group's three digits (accepting unless a digit follows)
  kBarePoint,     // a separator (point or comma) with no digit before it
  kFraction,      // a separator after digits, or fraction digits (accepting)
  kExponentMark,  // e, E, е or Е after the mantissa
  kExponentSign,  // the exponent's sign
  kExponent,      // exponent digits (accepting)
  kStop,
};

bool IsAccepting(State s) {
  return s == State::kLead1 || s == State::kLead2 || s == State::kLead3 ||
         s == State::kInteger || s == State::kGroup3 || s == State::kFraction ||
         s == State::kExponent;
}

State Next(State s, char32_t c) {
  const bool digit = c >= U'0' && c <= U'9';
  // U+2212 is the minus sign of typeset text; е and Е are the Cyrillic
  // letters the Russian layout types for e and E.
  const bool sign = c == U'+' || c == U'-' || c == U'\u2212';
  const bool point = c == U'.' || c == U',';
  const bool mark = c == U'e' || c == U'E' || c == U'\u0435' || c == U'\u0415';
  const bool blank = c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' ||
                     c == U'\f' || c == U'\r';
  const bool group_space =
      c == U'\u0020' || c == U'\u00A0' || c == U'\u202F' || c == U'\u2009';
  switch (s) {
    case State::kBlanks:
      if (blank) return State::kBlanks;
      if (sign) return State::kSign;
      if (digit) return State::kLead1;
      if (point) return State::kBarePoint;
      return State::kStop;
    case State::kSign:
      if (digit) return State::kLead1;
      if (point) return State::kBarePoint;
      return State::kStop;
    case State::kLead1:
    case State::kLead2:
    case State::kLead3:
      if (digit) {
        return s == State::kLead1   ? State::kLead2
               : s == State::kLead2 ? State::kLead3
                                    : State::kInteger;
      }
      if (group_space) return State::kGroupSpace;
      if (point) return State::kFraction;
      if (mark) return State::kExponentMark;
      return State::kStop;
    case State::kInteger:
      if (digit) return State::kInteger;
      if (point) return State::kFraction;
      if (mark) return State::kExponentMark;
      return State::kStop;
    case State::kGroupSpace:
      return digit ? State::kGroup1 : State::kStop;
    case State::kGroup1:
      return digit ? State::kGroup2 : State::kStop;
    case State::kGroup2:
      return digit ? State::kGroup3 : State::kStop;
    case State::kGroup3:
      // A fourth digit makes it no group: the number ended before it.
      if (group_space) return State::kGroupSpace;
      if (point) return State::kFraction;
      if (mark) return State::kExponentMark;
      return State::kStop;
    case State::kBarePoint:
      return digit ? State::kFraction : State::kStop;
    case State::kFraction:
      if (digit) return State::kFraction;
      if (mark) return State::kExponentMark;
      return State::kStop;
    case State::kExponentMark:
      if (sign) return State::kExponentSign;
      if (digit) return State::kExponent;
      return State::kStop;
    case State::kExponentSign:
    case State::kExponent:
      return digit ? State::kExponent : State::kStop;
    case State::kStop:
      break;
  }
  return State::kStop;
}

bool IsDigitAt(std::string_view text, std::size_t i) {
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

ReferencePrefix FindReferencePrefix(std::string_view text) {
  ReferencePrefix prefix;
  State state = State::kBlanks;
  for (std::size_t i = 0; i < text.size() && state != State::kStop;) {
    const CodePoint c = Decode(text, i);
    state = Next(state, c.value);
    i += c.length;
    if (state == State::kBlanks) prefix.number_begin = i;
    // A group is only a group when no fourth digit follows it: that decides
    // the character after it, which the state has not seen yet.
    if (state == State::kGroup3 && IsDigitAt(text, i)) break;
    if (IsAccepting(state)) {
      prefix.end = i;
      prefix.found = true;
    }
  }
  return prefix;
}

std::optional<double> ReferenceReadNumber(std::string_view text) {
  const ReferencePrefix prefix = FindReferencePrefix(text);
  if (!prefix.found) return 0.0;
  // strtod's own idea of where a number ends is wider ("inf", "0x1p3", the
  // locale's point), so it only ever sees the prefix accepted above.
  std::string number(
      text.substr(prefix.number_begin, prefix.end - prefix.number_begin));
  // The grammar lets at most one separator through, and strtod in the "C"
  // locale takes only the point, the Latin e and the hyphen-minus, and no
  // digit groups: each character of the number is put as strtod writes it,
  // and the group separators are left out.
  std::string plain;
  for (std::size_t i = 0; i < number.size();) {
    const CodePoint c = Decode(number, i);
    i += c.length;
    if (c.value == U',') {
      plain += '.';
    } else if (c.value == U'\u2212') {
      plain += '-';
    } else if (c.value == U'E' || c.value == U'\u0435' ||
               c.value == U'\u0415') {
      plain += 'e';
    } else if (c.value != U' ' && c.value < 0x80) {
      plain += static_cast<char>(c.value);
    }
  }
  number = plain;
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (c_locale == locale_t{}) abort();
  char* number_end = nullptr;
  errno = 0;
  const double value = strtod_l(number.c_str(), &number_end, c_locale);
  if (number_end != number.c_str() + number.size()) abort();
  // Underflow also sets ERANGE but gives the correctly rounded subnormal or
  // zero, which is the answer; only overflow has no double to give.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

bool IsWholeNumber(std::string_view text) {
  const ReferencePrefix prefix = FindReferencePrefix(text);
  return prefix.found && prefix.number_begin == 0 && prefix.end == text.size();
}

}  // namespace coil::fuzzing
