#include "calc/number_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/coil_formulas.h"

namespace coil {
namespace {

// The separators other than the space, as UTF-8.
const std::string kNbsp = "\xC2\xA0";       // U+00A0 no-break space
const std::string kNnbsp = "\xE2\x80\xAF";  // U+202F narrow no-break space
const std::string kThin = "\xE2\x80\x89";   // U+2009 thin space
// Spaces that are no group separator, and U+00A0 in a forbidden long form.
const std::string kHairSpace = "\xE2\x80\x8A";    // U+200A
const std::string kFigureSpace = "\xE2\x80\x87";  // U+2007
const std::string kOverlongNbsp = "\xC0\xA0";
// The minus sign, and dashes that look like it but are no sign.
const std::string kMinus = "\xE2\x88\x92";   // U+2212
const std::string kEnDash = "\xE2\x80\x93";  // U+2013
const std::string kHyphen = "\xE2\x80\x90";  // U+2010
// Cyrillic exponent letters е (U+0435) and Е (U+0415), and their neighbours.
const std::string kCyrE = "\xD0\xB5";
const std::string kCyrCapitalE = "\xD0\x95";
const std::string kCyrYo = "\xD1\x91";  // ё, U+0451
const std::string kCyrDe = "\xD0\xB4";  // д, U+0434

struct ReadCase {
  std::string text;
  double expected;
};

// The case's name in the test list: the text with the separators that look
// like a space named, and control and stray bytes written in hex, so that
// every name is visible, printable UTF-8. Cyrillic letters stay as they are.
void PrintTo(const ReadCase& c, std::ostream* os) {
  const std::string_view text = std::string_view(c.text).substr(0, 40);
  *os << '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    const auto c0 = static_cast<unsigned char>(text[i]);
    if (rest.starts_with(kNbsp)) {
      *os << "<U+00A0>";
      i += kNbsp.size() - 1;
    } else if (rest.starts_with(kNnbsp)) {
      *os << "<U+202F>";
      i += kNnbsp.size() - 1;
    } else if (rest.starts_with(kThin)) {
      *os << "<U+2009>";
      i += kThin.size() - 1;
    } else if (rest.starts_with(kMinus)) {
      *os << "<U+2212>";
      i += kMinus.size() - 1;
    } else if ((c0 == 0xD0 || c0 == 0xD1) && rest.size() > 1 &&
               (static_cast<unsigned char>(rest[1]) & 0xC0) == 0x80) {
      *os << rest.substr(0, 2);
      ++i;
    } else if (c0 < 0x20 || c0 >= 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      *os << "\\x" << kHex[c0 >> 4] << kHex[c0 & 0xF];
    } else {
      *os << text[i];
    }
  }
  *os << (c.text.size() > 40 ? "...\"" : "\"");
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
  const ReadCase& c = GetParam();
  const double result = ReadNumber(c.text);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(result),
            std::bit_cast<std::uint64_t>(c.expected))
      << '"' << c.text << "\" read as " << result;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadNumberTest,
    testing::Values(
        ReadCase{"20", 20}, ReadCase{"2.5", 2.5}, ReadCase{"-3", -3},
        ReadCase{"+3", 3}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
        ReadCase{"1e3", 1000}, ReadCase{"1E+3", 1000}, ReadCase{"25e-1", 2.5},
        ReadCase{"-0", -0.0}, ReadCase{"0.1", 0.1}, ReadCase{"007", 7},
        // Leading blanks are skipped; the number ends where it cannot go on.
        ReadCase{"   7", 7}, ReadCase{"\t7", 7}, ReadCase{"12abc", 12},
        ReadCase{"12 34", 12}, ReadCase{"1.2.3", 1.2}, ReadCase{"3см", 3},
        ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1e-x", 1},
        ReadCase{"1ee5", 1}, ReadCase{"2e3.5", 2000},
        // A comma separates the decimals as a point does, one per number;
        // a second separator of either kind ends the number.
        ReadCase{"2,5", 2.5}, ReadCase{",5", 0.5}, ReadCase{"2,", 2},
        ReadCase{"-2,5", -2.5}, ReadCase{"+,5", 0.5}, ReadCase{"1,5e3", 1500},
        ReadCase{"2,5 см", 2.5}, ReadCase{" 2,5см", 2.5},
        ReadCase{"2,5,3", 2.5}, ReadCase{"2.5,3", 2.5}, ReadCase{"2,5.3", 2.5},
        ReadCase{"2,,5", 2}, ReadCase{"1e3,5", 1000}, ReadCase{",", 0},
        ReadCase{"-,", 0}, ReadCase{",e5", 0}, ReadCase{"0,1", 0.1},
        ReadCase{"-0,0", -0.0},
        ReadCase{"0,1000000000000000055511151231257827021181583404541015625",
                 0.1},
        ReadCase{"9007199254740993,0000000000000000000000000000001",
                 9007199254740994.0},
        ReadCase{"4,9406564584124654e-324",
                 std::numeric_limits<double>::denorm_min()},
        ReadCase{"1,7976931348623157e308", std::numeric_limits<double>::max()},
        // Russian digit groups: a first group of one to three digits, then
        // groups of exactly three, each after one separator of the four.
        ReadCase{"1 000", 1000}, ReadCase{"1 000,5", 1000.5},
        ReadCase{"1 000.5", 1000.5}, ReadCase{"1" + kNbsp + "000", 1000},
        ReadCase{"1" + kNnbsp + "000", 1000},
        ReadCase{"1" + kThin + "000", 1000}, ReadCase{"12 345 678", 12345678},
        ReadCase{"-1 000", -1000}, ReadCase{" 1 000 см", 1000},
        ReadCase{"1 000e3", 1000000}, ReadCase{"+999 999", 999999},
        ReadCase{"0 001", 1}, ReadCase{"-0 000", -0.0},
        ReadCase{"1" + kNnbsp + "000" + kNbsp + "000 000" + kThin + "000",
                 1e12},
        ReadCase{"9 007 199 254 740 993", 9007199254740992.0},
        ReadCase{"1 000 000 000 000 000 000 000 000", 1e24},
        ReadCase{"1" + kNnbsp + "000,25e-3", 1.00025},
        // Where the groups end, the number ends as before them: a group of
        // other than three digits, two blanks, a first group longer than
        // three digits, a separator before the first digit, other blanks.
        ReadCase{"1 00", 1}, ReadCase{"1 0000", 1}, ReadCase{"1000 000", 1000},
        ReadCase{"1  000", 1}, ReadCase{"1 000 00", 1000},
        ReadCase{"1 000 0000", 1000}, ReadCase{"1 000 ", 1000},
        ReadCase{"1 000 ,5", 1000}, ReadCase{"1" + kNbsp + kNbsp + "000", 1},
        ReadCase{"1\t000", 1}, ReadCase{"1 \t000", 1},
        ReadCase{kNbsp + "1 000", 0}, ReadCase{kNnbsp + "1", 0},
        ReadCase{"- 1 000", 0}, ReadCase{"-" + kNbsp + "1", 0},
        ReadCase{" 000", 0}, ReadCase{"1 abc", 1},
        // Other spaces, a cut separator and an overlong encoding of U+00A0.
        ReadCase{"1" + kHairSpace + "000", 1},
        ReadCase{"1" + kFigureSpace + "000", 1},
        ReadCase{"1" + kNbsp.substr(0, 1) + "000", 1},
        ReadCase{"1" + kNnbsp.substr(0, 2) + "000", 1},
        ReadCase{"1" + kOverlongNbsp + "000", 1},
        // The fraction and the exponent take no groups; a comma is always
        // the decimal separator, never a group separator.
        ReadCase{"1 000,000 5", 1000}, ReadCase{"0,000 5", 0},
        ReadCase{",5 000", 0.5}, ReadCase{"1e3 000", 1000},
        ReadCase{"1 000e 3", 1000}, ReadCase{"1,000 000", 1},
        ReadCase{"1,000", 1},
        // The Cyrillic е and Е are exponent letters, and the minus sign
        // U+2212 is a sign, before the number and in the exponent.
        ReadCase{"1" + kCyrE + "-3", 0.001},
        ReadCase{"1" + kCyrCapitalE + "3", 1000},
        ReadCase{"2,5" + kCyrE + "2", 250}, ReadCase{"1" + kCyrE + "+3", 1000},
        ReadCase{"1" + kCyrE + kMinus + "3", 0.001},
        ReadCase{"1e" + kMinus + "3", 0.001},
        ReadCase{"25" + kCyrCapitalE + kMinus + "1", 2.5},
        ReadCase{kMinus + "2", -2}, ReadCase{kMinus + "2,5", -2.5},
        ReadCase{kMinus + ",5", -0.5}, ReadCase{kMinus + "0", -0.0},
        ReadCase{" " + kMinus + "1 000", -1000},
        ReadCase{kMinus + "1" + kCyrE + kMinus + "3 см", -0.001},
        ReadCase{"1 000" + kCyrE + "3", 1e6},
        ReadCase{"1" + kCyrE + "3,5", 1000}, ReadCase{"1" + kCyrE + "-400", 0},
        ReadCase{kMinus + "1" + kCyrE + kMinus + "400", -0.0},
        ReadCase{"2,4703282292062327208828439643411068618252990130716238221279"
                 "284125033775364" +
                     kCyrE + kMinus + "324",
                 std::numeric_limits<double>::denorm_min()},
        // Without a digit after it the letter ends the number, as e does;
        // every other Cyrillic letter, a second sign and other dashes end
        // it too.
        ReadCase{"1" + kCyrE, 1}, ReadCase{"1" + kCyrE + "+", 1},
        ReadCase{"1" + kCyrE + kMinus, 1},
        ReadCase{"1" + kCyrE + kMinus + "x", 1},
        ReadCase{"1" + kCyrE + kCyrE + "5", 1}, ReadCase{"1" + kCyrE + "e5", 1},
        ReadCase{"1" + kCyrE + " 3", 1},
        ReadCase{"1" + kCyrE + kMinus + kMinus + "3", 1},
        ReadCase{"1" + kCyrYo + "3", 1}, ReadCase{"1" + kCyrDe + "3", 1},
        ReadCase{"2" + kCyrE + "3" + kCyrE + "4", 2000},
        ReadCase{kCyrE + "5", 0}, ReadCase{kMinus + kCyrE + "5", 0},
        ReadCase{kMinus, 0}, ReadCase{kMinus + " 5", 0},
        ReadCase{kMinus + kMinus + "5", 0}, ReadCase{"-" + kMinus + "5", 0},
        ReadCase{"+" + kMinus + "5", 0}, ReadCase{"1" + kMinus + "3", 1},
        ReadCase{kEnDash + "5", 0}, ReadCase{kHyphen + "5", 0},
        ReadCase{"1e" + kEnDash + "3", 1},
        // A cut letter or sign is none.
        ReadCase{"1" + kCyrE.substr(0, 1) + "3", 1},
        ReadCase{kMinus.substr(0, 2) + "5", 0},
        ReadCase{"1e" + kMinus.substr(0, 2) + "3", 1},
        // No number at the start reads as zero.
        ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"abc", 0},
        ReadCase{"-", 0}, ReadCase{"+", 0}, ReadCase{".", 0}, ReadCase{"-.", 0},
        ReadCase{"e5", 0}, ReadCase{"- 5", 0}, ReadCase{"--5", 0},
        ReadCase{"два", 0},
        // What the C library's readers take beyond the grammar is refused.
        ReadCase{"inf", 0}, ReadCase{"-infinity", 0}, ReadCase{"nan", 0},
        ReadCase{"NAN(123)", 0}, ReadCase{"0x10", 0}, ReadCase{"0x1p3", 0},
        // Edges of the double range.
        ReadCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        ReadCase{"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        ReadCase{"4.9406564584124654e-324",
                 std::numeric_limits<double>::denorm_min()},
        ReadCase{"3e-324", std::numeric_limits<double>::denorm_min()},
        ReadCase{"1e-400", 0}, ReadCase{"-1e-400", -0.0}, ReadCase{"2e-324", 0},
        ReadCase{"0e999999", 0},
        ReadCase{"0.000000000000000000000000000000000001e36", 1},
        // Correct rounding: the halfway cases from both sides, and a value
        // whose digits run far past the 17 a double needs.
        ReadCase{"9007199254740993", 9007199254740992.0},
        ReadCase{"9007199254740993.0000000000000000000000000000001",
                 9007199254740994.0},
        ReadCase{"0.1000000000000000055511151231257827021181583404541015625",
                 0.1},
        // Just below and just above half the smallest subnormal.
        ReadCase{"2.4703282292062327208828439643411068618252990130716238221279"
                 "284125033775363e-324",
                 0.0},
        ReadCase{"2.4703282292062327208828439643411068618252990130716238221279"
                 "284125033775364e-324",
                 std::numeric_limits<double>::denorm_min()},
        ReadCase{"2.4703282292062327208828439643411068618252990130716238221279"
                 "284125033775364e-324000000",
                 0.0}));

TEST(ReadNumberFailureTest, NumbersTooLargeForADoubleFail) {
  for (const std::string& text : std::vector<std::string>{
           "1e400", "-1e400", "1" + kCyrE + "400",
           kMinus + "1" + kCyrCapitalE + "+400", "1.7976931348623159e308",
           "1,7976931348623159e308", "-9,9e999", "1e99999999999999999999",
           std::string(400, '9'), "0." + std::string(400, '0') + "1e800",
           "179 769 313 486 231 580 793 728 971 405 303 415 079 934 132 710 "
           "037 826 936 173 778 980 444 968 292 764 750 946 649 017 977 587 "
           "207 096 330 286 416 692 887 910 946 555 547 851 940 402 630 657 "
           "488 671 505 820 681 908 902 000 708 383 676 273 854 845 817 711 "
           "531 764 475 730 270 069 855 571 366 959 622 842 914 819 860 834 "
           "936 475 292 719 074 168 444 365 510 704 342 711 559 699 508 093 "
           "042 880 177 904 174 497 792",
           "-1" + kNnbsp + "000e306"}) {
    EXPECT_THROW(ReadNumber(text), CalculationFailure) << text;
  }
}

TEST(ReadNumberTest, LongDigitStringsAreCorrectlyRounded) {
  // 1 followed by 399 zeros and a 1: the trailing 1 lies 400 digits down and
  // still decides nothing; 2^53 + 1 followed by many zeros and a 1 must round
  // up, which only the last digit tells.
  EXPECT_EQ(ReadNumber("1" + std::string(300, '0') + "." +
                       std::string(100, '0') + "1"),
            1e300);
  EXPECT_EQ(ReadNumber("9007199254740993." + std::string(5000, '0') + "1"),
            9007199254740994.0);
  EXPECT_EQ(ReadNumber("9007199254740993," + std::string(5000, '0') + "1"),
            9007199254740994.0);
  EXPECT_EQ(ReadNumber("0." + std::string(320, '0') + "1"), 1e-321);
}

TEST(ReadNumberTest, MillionCharacterFieldsRead) {
  // Whatever a user pastes, the reading ends: digits, zeros, or junk after.
  const std::string digits(1 << 20, '7');
  EXPECT_THROW(ReadNumber(digits), CalculationFailure);
  EXPECT_EQ(ReadNumber(std::string(1 << 20, '0') + "12"), 12.0);
  EXPECT_EQ(ReadNumber("3" + std::string(1 << 20, 'x')), 3.0);
  EXPECT_EQ(ReadNumber(std::string(1 << 20, ' ')), 0.0);
  EXPECT_EQ(ReadNumber("0," + std::string(1 << 20, '0') + "1e1048577"), 1.0);
  EXPECT_EQ(ReadNumber("1e" + std::string(1 << 20, '0') + "2"), 100.0);
  EXPECT_EQ(ReadNumber("1e-" + std::string(1 << 20, '9')), 0.0);
  EXPECT_EQ(ReadNumber("1" + kCyrE + std::string(1 << 20, '0') + "2"), 100.0);
  EXPECT_EQ(
      ReadNumber(kMinus + "1" + kCyrE + kMinus + std::string(1 << 20, '9')),
      -0.0);
  EXPECT_THROW(ReadNumber("1" + kCyrCapitalE + std::string(1 << 20, '9')),
               CalculationFailure);
}

// Fields of 200,000 characters and more made of digit groups read in one
// pass: zeros in groups, a group of four digits after them, and so many
// groups that the number is too large.
TEST(ReadNumberTest, LongFieldsOfGroupsRead) {
  for (const std::string& separator :
       {std::string(" "), kNbsp, kNnbsp, kThin}) {
    std::string zeros = "0";
    for (int i = 0; i < 50000; ++i) zeros += separator + "000";
    EXPECT_EQ(ReadNumber(zeros + separator + "001"), 1.0);
    EXPECT_EQ(ReadNumber(zeros + separator + "0001"), 0.0);
    EXPECT_EQ(ReadNumber(zeros + separator + separator + "001"), 0.0);
    EXPECT_EQ(ReadNumber(zeros + ",5e3"), 500.0);
    EXPECT_THROW(ReadNumber("1" + zeros.substr(1)), CalculationFailure);
    EXPECT_EQ(ReadNumber("1" + zeros.substr(1) + "e-150000"), 1.0);
    EXPECT_EQ(ReadNumber("1" + zeros.substr(1) + "e-150001"), 0.1);
  }
}

// Runs a body under a C locale whose decimal point is a comma, as the window's
// toolkit sets from a Russian environment. Skips where none is installed.
class CommaLocaleTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_ALL, nullptr);
    // Linux names first, then the C runtime's names on Windows.
    for (const char* name :
         {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8",
          "fr_FR.UTF-8", "C.UTF-8", "Russian_Russia.1251", "ru-RU"}) {
      if (std::setlocale(LC_ALL, name) != nullptr &&
          *std::localeconv()->decimal_point == ',') {
        return;
      }
    }
    std::setlocale(LC_ALL, previous_.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

// The locale decides neither which separator a field may use nor which one
// the results are written with.
TEST_F(CommaLocaleTest, BothSeparatorsReadAndResultsTakeTheComma) {
  EXPECT_EQ(ReadNumber("2.5"), 2.5);
  EXPECT_EQ(ReadNumber("2,5"), 2.5);
  EXPECT_EQ(ReadNumber("2,5.3"), 2.5);
  EXPECT_EQ(ReadNumber("2,5" + kCyrE + kMinus + "1"), 0.25);
  EXPECT_EQ(NumberText(2.5), "2,5");
  EXPECT_EQ(NumberText(4.102564102564102), "4,102564102564102");
}

// The same in the C locale, whose decimal point is a point.
TEST(NumberTextTest, ResultsTakeTheCommaInTheCLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  EXPECT_EQ(NumberText(2.5), "2,5");
  EXPECT_EQ(NumberText(-2.5e-308), "-2,5e-308");
  std::setlocale(LC_ALL, previous.c_str());
}

struct TextCase {
  double value;
  std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.expected; }

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesTheShortestExactText) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(TextCase{4.102564102564102, "4,102564102564102"},
                    TextCase{38.07886552931954, "38,07886552931954"},
                    TextCase{0.2626128657194451, "0,2626128657194451"},
                    TextCase{1.5, "1,5"}, TextCase{20, "20"},
                    TextCase{10, "10"}, TextCase{0, "0"}, TextCase{-0.0, "0"},
                    TextCase{1.0, "1"}, TextCase{0.5, "0,5"},
                    TextCase{-7.416198487095663, "-7,416198487095663"},
                    TextCase{0.1, "0,1"}, TextCase{1e-7, "1e-07"},
                    TextCase{1e21, "1e+21"}, TextCase{1e22, "1e+22"},
                    TextCase{2.5e-308, "2,5e-308"},
                    TextCase{-1.25e100, "-1,25e+100"},
                    TextCase{10256.410256410256, "10256,410256410256"},
                    TextCase{123456789012.5, "123456789012,5"}));

// Where the fixed form gives way to the exponent: a turns count of a hundred
// thousand or a coil of a henry is written out, a ten-thousandth is too, and
// only past them does a row of zeros become an exponent. Large whole numbers
// keep only the digits the double has.
INSTANTIATE_TEST_SUITE_P(
    FormBoundaries, NumberTextTest,
    testing::Values(
        TextCase{100000, "100000"}, TextCase{-100000, "-100000"},
        TextCase{1e6, "1000000"}, TextCase{0.0001, "0,0001"},
        TextCase{-0.0001, "-0,0001"},
        TextCase{std::nextafter(0.0001, 0.0), "9,999999999999999e-05"},
        TextCase{1e-5, "1e-05"},
        TextCase{std::nextafter(1e16, 0.0), "9999999999999998"},
        TextCase{1e16, "1e+16"}, TextCase{-1e16, "-1e+16"},
        TextCase{9007199254740992.0, "9007199254740992"},          // 2^53
        TextCase{1152921504606846976.0, "1,152921504606847e+18"},  // 2^60
        TextCase{1.2345678901234568e20, "1,2345678901234568e+20"},
        TextCase{std::numeric_limits<double>::max(), "1,7976931348623157e+308"},
        TextCase{std::numeric_limits<double>::denorm_min(), "5e-324"},
        TextCase{2.5e-320, "2,5e-320"}));

// The number of significant digits a text of NumberText's spends: the
// digits of its mantissa without the zeros that only place the comma.
int SignificantDigits(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find('e'));
  std::string digits;
  for (char c : mantissa) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::size_t last = digits.find_last_not_of('0');
  return static_cast<int>(last - first + 1);
}

// The fewest significant digits that read back to x, by the C++ library's
// own shortest scientific form: a writer of its own to measure against.
int ShortestDigits(double x) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                    std::chars_format::scientific);
  return SignificantDigits(std::string_view(buffer.data(), result.ptr));
}

// Every text NumberText writes must read back to the very same double, or
// the box would show a figure that is not the computed one, and a result
// copied from the box into a field would be another number. Random bit
// patterns, random subnormals, every power of ten a double comes near, and
// the edges of the range, of both signs.
TEST(NumberTextTest, RoundTripsThroughReadNumber) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMin = std::numeric_limits<double>::min();
  std::vector<double> values = {kMax,
                                std::nextafter(kMax, 0.0),
                                kMin,
                                std::nextafter(kMin, 0.0),
                                std::nextafter(kMin, 1.0),
                                std::numeric_limits<double>::denorm_min(),
                                2 * std::numeric_limits<double>::denorm_min(),
                                1.0 / 3.0,
                                2.0 / 3.0,
                                1e23,
                                9007199254740993.0,
                                123456789012.5,
                                4.102564102564102,
                                0.2626128657194451};
  for (int exponent = -324; exponent <= 308; ++exponent) {
    const double power = std::pow(10.0, exponent);
    values.insert(values.end(), {power, std::nextafter(power, 0.0),
                                 std::nextafter(power, kMax)});
  }
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 20000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) values.push_back(x);
    // Subnormals: the exponent bits zero, the sign and fraction random.
    values.push_back(std::bit_cast<double>(random() & 0x800FFFFFFFFFFFFFu));
  }
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  int exponential_forms = 0;
  for (double x : values) {
    const std::string text = NumberText(x);
    const double read = ReadNumber(text);
    if (x == 0.0) {
      EXPECT_EQ(text, "0");
      continue;
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read),
              std::bit_cast<std::uint64_t>(x))
        << text;
    // One comma at most, no point, no group separator.
    EXPECT_EQ(text.find_first_of(". "), std::string::npos) << text;
    EXPECT_EQ(text.find(','), text.rfind(',')) << text;
    // Never a digit more than the double needs: a 2^60 written out in full
    // would show digits it does not have.
    EXPECT_EQ(SignificantDigits(text), ShortestDigits(x)) << text;
    // The exponent exactly outside 0,0001 to 10^16, as the reader counts
    // magnitudes: by the text's own first digit.
    const bool exponential = text.find('e') != std::string::npos;
    const double magnitude = std::fabs(ReadNumber(text));
    EXPECT_EQ(exponential, magnitude < 1e-4 || magnitude >= 1e16) << text;
    if (exponential) ++exponential_forms;
  }
  // The exponential form must have been among them, or half the writer
  // went untested.
  EXPECT_GT(exponential_forms, 1000);
}

}  // namespace
}  // namespace coil
