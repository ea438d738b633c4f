// Number text as the user types it and as the results box shows it. Both
// directions ignore the process locale: a field may separate the decimals with
// "." or ",", and the results are always written with ",", as Russian writes
// them.
#ifndef COIL_CALC_NUMBER_CONVERSION_H_
#define COIL_CALC_NUMBER_CONVERSION_H_

#include <string>
#include <string_view>

namespace coil {

// Reads the number a field begins with, leniently: leading blanks, an optional
// sign ("+", "-" or the minus sign U+2212), digits with an optional decimal
// separator ("." or ",", one per number) and fraction, and an optional
// exponent (e, E or the Cyrillic е or Е, an optional sign as before the
// number, at least one digit). The integer digits may come in Russian groups,
// "1 000 000": a first group of one to three digits, then groups of exactly
// three, each after one space, no-break space (U+00A0), narrow no-break space
// (U+202F) or thin space (U+2009), in UTF-8; the fraction takes no groups.
// Reading stops at the first character that cannot continue the number, and
// before a separator that no group of exactly three digits follows ("1 0000"
// reads 1); a text that begins with no number reads as 0. The result is
// correctly rounded. A number too large for a double throws
// CalculationFailure; one too small reads as zero or the nearest subnormal.
// Takes time linear in the length of the text.
double ReadNumber(std::string_view text);

// The shortest text that ReadNumber reads back to the same double, with no
// rounding of our own: fixed notation for magnitudes from 0,0001 up to below
// 10^16 ("100000", "0,0001", "4,102564102564102"), an exponent outside them
// ("1e+16", "1e-05", "-2,5e-308"), a decimal comma, no trailing ",0" and no
// digit groups. Zero, negative zero too, is written "0". Infinities and NaNs
// never reach here from the calculation; they are written "inf", "-inf" and
// "nan" rather than crash.
std::string NumberText(double x);

}  // namespace coil

#endif  // COIL_CALC_NUMBER_CONVERSION_H_
