#include "calc/number_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/coil_formulas.h"

namespace coil {
namespace {

struct ReadCase {
  std::string text;
  double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "...\"" : "\"");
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
        ReadCase{"2,,5", 2}, ReadCase{"1 000,5", 1}, ReadCase{"1e3,5", 1000},
        ReadCase{",", 0}, ReadCase{"-,", 0}, ReadCase{",e5", 0},
        ReadCase{"0,1", 0.1}, ReadCase{"-0,0", -0.0},
        ReadCase{"0,1000000000000000055511151231257827021181583404541015625",
                 0.1},
        ReadCase{"9007199254740993,0000000000000000000000000000001",
                 9007199254740994.0},
        ReadCase{"4,9406564584124654e-324",
                 std::numeric_limits<double>::denorm_min()},
        ReadCase{"1,7976931348623157e308", std::numeric_limits<double>::max()},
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
           "1e400", "-1e400", "1.7976931348623159e308",
           "1,7976931348623159e308", "-9,9e999", "1e99999999999999999999",
           std::string(400, '9'), "0." + std::string(400, '0') + "1e800"}) {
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
TEST_F(CommaLocaleTest, BothSeparatorsReadAndResultsKeepThePoint) {
  EXPECT_EQ(ReadNumber("2.5"), 2.5);
  EXPECT_EQ(ReadNumber("2,5"), 2.5);
  EXPECT_EQ(ReadNumber("2,5.3"), 2.5);
  EXPECT_EQ(NumberText(2.5), "2.5");
  EXPECT_EQ(NumberText(4.102564102564102), "4.102564102564102");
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
    testing::Values(TextCase{4.102564102564102, "4.102564102564102"},
                    TextCase{38.07886552931954, "38.07886552931954"},
                    TextCase{0.2626128657194451, "0.2626128657194451"},
                    TextCase{1.5, "1.5"}, TextCase{20, "20"},
                    TextCase{10, "10"}, TextCase{0, "0"}, TextCase{-0.0, "0"},
                    TextCase{-7.416198487095663, "-7.416198487095663"},
                    TextCase{0.1, "0.1"}, TextCase{1e-7, "1e-07"},
                    TextCase{1e21, "1e+21"}));

// Every text NumberText writes must read back to the very same double, or
// the box would show a figure that is not the computed one.
TEST(NumberTextTest, RoundTripsThroughReadNumber) {
  std::vector<double> values = {
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      std::nextafter(std::numeric_limits<double>::min(), 0.0),
      1.0 / 3.0,
      2.0 / 3.0,
      1e23,
      5e-324,
      9007199254740993.0,
      123456789012.5};
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 20000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) values.push_back(x);
  }
  for (double x : values) {
    const std::string text = NumberText(x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadNumber(text)),
              std::bit_cast<std::uint64_t>(x))
        << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace coil
