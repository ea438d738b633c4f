#include "calc/number_conversion.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "calc/coil_formulas.h"
#include "fast_float/fast_float.h"
#include "fmt/compile.h"

namespace coil {
namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// Russian writes 2,5 where English writes 2.5, and the Russian keypad's
// decimal key types a comma: both mean the same number. Whichever the user
// types, there is one separator per number; a second one ends it.
bool IsDecimalSeparator(char c) { return c == '.' || c == ','; }

// The minus sign U+2212 is what word processors, web pages and typeset tables
// give for a negative number, and what a copy from them brings along; it
// stands wherever the hyphen-minus may. Gives the length of a sign at pos, or
// 0 for none.
std::size_t SignLength(std::string_view text, std::size_t pos) {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with('+') || rest.starts_with('-')) return 1;
  if (rest.starts_with(kMinusSign)) return kMinusSign.size();
  return 0;
}

// On the Russian layout the Latin e is another key, and the Cyrillic е and Е
// look the same: "1е-3" means a thousandth whichever was typed. Gives the
// length of an exponent letter at pos, or 0 for none.
std::size_t ExponentMarkLength(std::string_view text, std::size_t pos) {
  constexpr std::string_view kMarks[] = {
      "e", "E",
      "\xD0\xB5",  // U+0435 Cyrillic е
      "\xD0\x95",  // U+0415 Cyrillic Е
  };
  const std::string_view rest = text.substr(pos);
  for (const std::string_view mark : kMarks) {
    if (rest.starts_with(mark)) return mark.size();
  }
  return 0;
}

// Russian writes a thousand as «1 000»: the integer part in groups of three
// digits, each after one blank. Text copied from a word processor, a
// spreadsheet or a web page carries a no-break space or a narrow no-break
// space (the Russian group separator in the Unicode locale data) instead, and
// some typesetting a thin space. The field is UTF-8, so these are byte
// sequences. Gives the length of the separator at pos, or 0 for none.
std::size_t GroupSeparatorLength(std::string_view text, std::size_t pos) {
  constexpr std::string_view kSeparators[] = {
      " ",             // U+0020 space
      "\xC2\xA0",      // U+00A0 no-break space
      "\xE2\x80\xAF",  // U+202F narrow no-break space
      "\xE2\x80\x89",  // U+2009 thin space
  };
  const std::string_view rest = text.substr(pos);
  for (const std::string_view separator : kSeparators) {
    if (rest.starts_with(separator)) return separator.size();
  }
  return 0;
}

// True when text holds, at pos, a separator and a group of exactly three
// digits that no further digit follows. Looks at no more than seven bytes,
// so scanning a field of groups stays linear.
bool IsDigitGroupAt(std::string_view text, std::size_t pos) {
  const std::size_t separator = GroupSeparatorLength(text, pos);
  if (separator == 0) return false;
  const std::size_t group = pos + separator;
  for (std::size_t i = group; i < group + 3; ++i) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
  }
  return group + 3 == text.size() || !IsDigit(text[group + 3]);
}

// The parts of the number a field begins with, as positions into the text.
// Scanning the grammar ourselves, rather than letting a library reader decide
// where the number ends, keeps out what those readers also take: "inf",
// "nan", hexadecimal, and the process locale's idea of the decimal point.
struct NumberPrefix {
  bool negative = false;
  std::size_t begin = 0;        // first character after the sign
  std::size_t integer_end = 0;  // end of the integer digits and their groups
  bool grouped = false;        // group separators between begin and integer_end
  bool has_separator = false;  // "." or "," at integer_end
  std::size_t fraction_begin = 0;
  std::size_t fraction_end = 0;
  std::size_t exponent_digits = 0;  // the exponent's first digit
  std::size_t end = 0;              // one past the last character of the number
  bool has_digits = false;
  bool has_exponent = false;
  bool exponent_negative = false;
  // Only "e" or "E" and an ASCII sign or none, as fast_float reads them.
  bool plain_exponent = true;
};

NumberPrefix ScanNumber(std::string_view text) {
  NumberPrefix p;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (const std::size_t sign = SignLength(text, pos); sign > 0) {
    p.negative = text[pos] != '+';
    pos += sign;
  }
  p.begin = pos;
  p.integer_end = SkipDigits(text, pos);
  // «1 000 000»: a first group of one to three digits, then groups of three.
  // Anything else after the first group (two blanks, a group of two or of
  // four digits) is no group, and the number ends before it.
  if (p.integer_end > p.begin && p.integer_end - p.begin <= 3) {
    while (IsDigitGroupAt(text, p.integer_end)) {
      p.integer_end += GroupSeparatorLength(text, p.integer_end) + 3;
      p.grouped = true;
    }
  }
  p.fraction_begin = p.fraction_end = p.integer_end;
  pos = p.integer_end;
  if (pos < text.size() && IsDecimalSeparator(text[pos])) {
    p.has_separator = true;
    p.fraction_begin = pos + 1;
    p.fraction_end = SkipDigits(text, p.fraction_begin);
    pos = p.fraction_end;
  }
  p.has_digits = p.integer_end > p.begin || p.fraction_end > p.fraction_begin;
  if (!p.has_digits) return p;
  p.end = pos;
  if (const std::size_t mark = ExponentMarkLength(text, pos); mark > 0) {
    std::size_t exp = pos + mark;
    const std::size_t sign = SignLength(text, exp);
    const bool negative = sign > 0 && text[exp] != '+';
    exp += sign;
    const std::size_t digits_end = SkipDigits(text, exp);
    // "2e" or "2e+" end the number before the e: an exponent needs a digit.
    if (digits_end > exp) {
      p.has_exponent = true;
      p.exponent_negative = negative;
      p.exponent_digits = exp;
      p.plain_exponent = mark == 1 && sign <= 1;
      p.end = digits_end;
    }
  }
  return p;
}

// Decimal order of magnitude of the number (the power of ten of its first
// significant digit), saturated far beyond any double so that a thousand-digit
// exponent cannot overflow it. Only called for a number with a non-zero digit.
std::int64_t DecimalMagnitude(std::string_view text, const NumberPrefix& p) {
  constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
  std::int64_t magnitude = 0;
  std::size_t first = p.begin;
  while (first < p.integer_end && text[first] == '0') ++first;
  if (first < p.integer_end) {
    magnitude = static_cast<std::int64_t>(p.integer_end - first) - 1;
  } else {
    std::size_t f = p.fraction_begin;
    while (f < p.fraction_end && text[f] == '0') ++f;
    magnitude = -static_cast<std::int64_t>(f - p.fraction_begin) - 1;
  }
  if (magnitude > kSaturation) magnitude = kSaturation;
  if (magnitude < -kSaturation) magnitude = -kSaturation;
  if (p.has_exponent) {
    std::int64_t exponent = 0;
    for (std::size_t pos = p.exponent_digits; pos < p.end; ++pos) {
      if (exponent < kSaturation) exponent = exponent * 10 + (text[pos] - '0');
    }
    magnitude += p.exponent_negative ? -exponent : exponent;
  }
  return magnitude;
}

// The number as fast_float reads it: the integer digits without their
// group separators, a point for the decimal separator, "e" for the exponent
// letter and "-" for the exponent's minus sign, whichever they were.
std::string PlainNumber(std::string_view text, const NumberPrefix& p) {
  std::string plain;
  plain.reserve(p.end - p.begin);
  for (std::size_t i = p.begin; i < p.integer_end; ++i) {
    if (IsDigit(text[i])) plain += text[i];
  }
  if (p.has_separator) plain += '.';
  plain.append(
      text.substr(p.fraction_begin, p.fraction_end - p.fraction_begin));
  if (p.has_exponent) {
    plain += p.exponent_negative ? "e-" : "e";
    plain.append(text.substr(p.exponent_digits, p.end - p.exponent_digits));
  }
  return plain;
}

}  // namespace

double ReadNumber(std::string_view text) {
  const NumberPrefix scanned = ScanNumber(text);
  if (!scanned.has_digits) return 0.0;

  // The reader below knows neither the comma, nor digit groups, nor the
  // Cyrillic exponent letters and the minus sign U+2212, so a number with any
  // of them is handed over as a plain copy («1 000,5е−3» as "1000.5e-3"): the
  // field itself is never changed. The copy holds no groups, so scanning it
  // again gives its parts as positions into it.
  std::string_view number = text;
  NumberPrefix p = scanned;
  std::string plain;
  if (scanned.grouped || !scanned.plain_exponent ||
      (scanned.has_separator && text[scanned.integer_end] != '.')) {
    plain = PlainNumber(text, scanned);
    number = plain;
    p = ScanNumber(number);
    if (!p.has_digits || p.end != number.size()) {
      throw CalculationFailure("unreadable number");  // cannot happen
    }
  }
  // fast_float is the reader behind GCC's std::from_chars, and the same on
  // every build: the web build's library has no floating-point from_chars,
  // and reading with one library here and another there could differ in the
  // last bit. It is locale-independent, correctly rounded and linear, and
  // gets exactly the unsigned prefix we accepted, so it cannot read further.
  const char* first = number.data() + p.begin;
  const char* last = number.data() + p.end;
  double magnitude = 0.0;
  const auto [ptr, ec] = fast_float::from_chars(
      first, last, magnitude, fast_float::chars_format::general);
  if ((ec != std::errc{} && ec != std::errc::result_out_of_range) ||
      ptr != last) {
    // Cannot happen for a prefix of the grammar above; failing beats guessing.
    throw CalculationFailure("unreadable number");
  }
  // Older fast_float releases give an infinity or zero for a number beyond
  // the range and call it success; newer ones say "out of range" for both
  // too large and too small. A number of at least 1 can only be too large.
  if (std::isinf(magnitude) || (ec == std::errc::result_out_of_range &&
                                DecimalMagnitude(number, p) >= 0)) {
    throw CalculationFailure("number too large for a double");
  }
  if (ec == std::errc::result_out_of_range) magnitude = 0.0;
  return scanned.negative ? -magnitude : magnitude;
}

std::string NumberText(double x) {
  if (x == 0.0) return "0";  // also -0.0: a signed zero means nothing here
  // {fmt}'s "{}" is the shortest text that reads back to the same double, in
  // the fixed form people read at a glance for every size a coil comes in
  // (100000, 0,0001) and an exponent only past them, where a row of zeros
  // would have to be counted (1e+16, 1e-05). It is the same code in every
  // build, so the Linux, Windows and web programs show the same characters,
  // and compiled for the one argument type it never asks the locale. Russian
  // writes the decimal comma, and a spreadsheet in Russian settings takes
  // "1,5" pasted from the box for a number where it would take "1.5" for the
  // first of May. No digit groups: without them the text reads back to the
  // same double.
  // No text is longer than 24 characters (-2.2250738585072014e-308), so the
  // buffer needs no bound checked at every character, which format_to_n
  // would do at twice the time of the writing itself.
  std::array<char, 32> buffer;
  std::string text(buffer.data(),
                   fmt::format_to(buffer.data(), FMT_COMPILE("{}"), x));
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

}  // namespace coil
