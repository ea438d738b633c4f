#include "fuzz/reference_number_reader.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <string>

namespace coil::fuzzing {
namespace {

enum class State {
  kBlanks,        // nothing but blanks so far
  kSign,          // a sign, no digit yet
  kInteger,       // integer digits (accepting)
  kBarePoint,     // a separator (point or comma) with no digit before it
  kFraction,      // a separator after digits, or fraction digits (accepting)
  kExponentMark,  // e or E after the mantissa
  kExponentSign,  // the exponent's sign
  kExponent,      // exponent digits (accepting)
  kStop,
};

bool IsAccepting(State s) {
  return s == State::kInteger || s == State::kFraction || s == State::kExponent;
}

State Next(State s, char c) {
  const bool digit = c >= '0' && c <= '9';
  const bool sign = c == '+' || c == '-';
  const bool point = c == '.' || c == ',';
  const bool mark = c == 'e' || c == 'E';
  const bool blank =
      c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  switch (s) {
    case State::kBlanks:
      if (blank) return State::kBlanks;
      if (sign) return State::kSign;
      if (digit) return State::kInteger;
      if (point) return State::kBarePoint;
      return State::kStop;
    case State::kSign:
      if (digit) return State::kInteger;
      if (point) return State::kBarePoint;
      return State::kStop;
    case State::kInteger:
      if (digit) return State::kInteger;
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

}  // namespace

ReferencePrefix FindReferencePrefix(std::string_view text) {
  ReferencePrefix prefix;
  State state = State::kBlanks;
  for (std::size_t i = 0; i < text.size() && state != State::kStop; ++i) {
    state = Next(state, text[i]);
    if (state == State::kBlanks) prefix.number_begin = i + 1;
    if (IsAccepting(state)) {
      prefix.end = i + 1;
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
  // locale takes only the point.
  for (char& c : number) {
    if (c == ',') c = '.';
  }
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
