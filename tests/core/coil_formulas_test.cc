/*
 * Checks the three coil formulas as plain functions of doubles. InductanceFromTurns and
 * TurnsFromInductance take diameter, length and the known quantity; WireDiameter takes length and
 * turns. Good inputs must give exactly the expected double, including the sign of zero. Bad ones
 * must throw CalculationFailure: a zero denominator, a negative root, an overflow at any step, or
 * a non-finite input. A last test checks that turns from inductance undo inductance from turns.
 */
#include "calc/coil_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace coil {
namespace {

// A function pointer lets one table cover both three-argument formulas. The arguments a, b and c
// go in as diameter, length and known value.
struct FormulaCase {
  std::string name;
  double (*formula)(double, double, double);
  double a, b, c;
  double expected;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

// Results are compared bit for bit: the formulas are a fixed sequence of
// double operations, so any reordering or fused multiply-add shows here.
class FormulaValueTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaValueTest, GivesExactDouble) {
  const FormulaCase& c = GetParam();
  const double result = c.formula(c.a, c.b, c.c);
  EXPECT_EQ(result, c.expected) << "got " << result;
  // EXPECT_EQ counts 0.0 and -0.0 as equal, so the sign bit is compared on its own. That is what
  // tells RootOfNegativeZero from ZeroInductanceZeroTurns.
  EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
}

// Worked values: UnitCoilInductance is 1·1·10·10 / (45 + 100) = 0.6896…, and UnitCoilTurns is
// √(5·10·29) / 1 = √1450 = 38.0788…. With D = -1 the root is √(5·1·11) = √55, and the division by
// D makes it negative.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaValueTest,
    testing::Values(FormulaCase{"TypicalInductance", InductanceFromTurns, 2, 3,
                                20, 4.102564102564102},
                    FormulaCase{"UnitCoilInductance", InductanceFromTurns, 1, 1,
                                10, 0.6896551724137931},
                    FormulaCase{"ZeroDiameterZeroInductance",
                                InductanceFromTurns, 0, 1, 7, 0.0},
                    FormulaCase{"FractionalTurns", InductanceFromTurns, 1, 1,
                                2.5, (1.0 * 1.0 * 2.5 * 2.5) / 145.0},
                    FormulaCase{"UnitCoilTurns", TurnsFromInductance, 1, 1, 10,
                                38.07886552931954},
                    FormulaCase{"NegativeDiameterNotRefused",
                                TurnsFromInductance, -1, 1, 1,
                                -7.416198487095663},
                    FormulaCase{"ZeroInductanceZeroTurns", TurnsFromInductance,
                                2, 3, 0, 0.0},
                    // s = 5·(-0)·(9+20) = -0, and the root of -0 is allowed.
                    FormulaCase{"RootOfNegativeZero", TurnsFromInductance, 1, 1,
                                -0.0, -0.0},
                    // Underflow is not a failure, even all the way to zero.
                    FormulaCase{"UnderflowToZero", InductanceFromTurns, 1e-200,
                                1, 1e-200, 0.0}),
    [](const testing::TestParamInfo<FormulaCase>& info) {
      return info.param.name;
    });

TEST(InductanceFromTurnsTest, UnderflowToSubnormalGivesTheSubnormal) {
  // D·D = 1e-310 is already subnormal; the quotient by 100 stays above zero.
  const double result = InductanceFromTurns(1e-155, 1, 1);
  // Both bounds are needed: above zero shows no flush to zero, and below min shows the result
  // really is subnormal.
  EXPECT_GT(result, 0.0);
  EXPECT_LT(result, std::numeric_limits<double>::min());
}

// Ten times the length over the turns, centimetres to millimetres: 3·10/20 = 1.5, and 1·10/0.5 =
// 20.
TEST(WireDiameterTest, SharesTheWindingLengthAmongTheTurns) {
  EXPECT_EQ(WireDiameter(3, 20), 1.5);
  EXPECT_EQ(WireDiameter(1, 38.07886552931954), 0.2626128657194451);
  EXPECT_EQ(WireDiameter(1, 0.5), 20.0);
}

struct FailureCase {
  std::string name;
  double (*formula)(double, double, double);
  double a, b, c;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Fits the two-argument WireDiameter to the three-argument pointer type so it can share the
// failure table; the third argument is dropped.
double WireDiameterOfFirstTwo(double l, double n, double) {
  return WireDiameter(l, n);
}

class FormulaFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FormulaFailureTest, ThrowsCalculationFailure) {
  const FailureCase& c = GetParam();
  // Passes only if CalculationFailure itself is thrown; another exception or none fails the case.
  EXPECT_THROW(c.formula(c.a, c.b, c.c), CalculationFailure);
}

constexpr double kMax = std::numeric_limits<double>::max();

// Traced failures: NonZeroOverZero gives 45·1 + 100·(−0.45) = 0. TurnsOverflow takes √(5·1e300·20)
// ≈ 1e151 over 1e-300, past the double range. WireLengthTimesTenOverflows overflows at kMax·10,
// although dividing by 1e300 would bring the value back into range.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaFailureTest,
    testing::Values(
        FailureCase{"ZeroOverZero", InductanceFromTurns, 0, 0, 7},
        FailureCase{"NonZeroOverZero", InductanceFromTurns, 1, -0.45, 3},
        FailureCase{"OverNegativeZero", InductanceFromTurns, -0.0, -0.0, 3},
        FailureCase{"ResultOverflows", InductanceFromTurns, 1e200, 1, 1e200},
        // D·D overflows although the quotient would be finite again.
        FailureCase{"IntermediateOverflows", InductanceFromTurns, 1e160, 1,
                    1e-300},
        FailureCase{"DenominatorOverflows", InductanceFromTurns, kMax, kMax, 0},
        FailureCase{"TurnsDivideByZeroDiameter", TurnsFromInductance, 0, 1, 10},
        FailureCase{"RootOfNegative", TurnsFromInductance, 1, 1, -1},
        FailureCase{"RootOfTinyNegative", TurnsFromInductance, 1, 1, -5e-324},
        FailureCase{"TurnsOverflow", TurnsFromInductance, 1e-300, 1, 1e300},
        FailureCase{"WireOverZeroTurns", WireDiameterOfFirstTwo, 3, 0, 0},
        FailureCase{"WireOverNegativeZeroTurns", WireDiameterOfFirstTwo, 0,
                    -0.0, 0},
        FailureCase{"WireOverflows", WireDiameterOfFirstTwo, 1e300, 1e-300, 0},
        FailureCase{"WireLengthTimesTenOverflows", WireDiameterOfFirstTwo, kMax,
                    1e300, 0},
        // Not from a field, but no formula may pass a non-number through.
        FailureCase{"InfiniteInput", InductanceFromTurns,
                    std::numeric_limits<double>::infinity(), 1, 1},
        FailureCase{"NaNInput", WireDiameterOfFirstTwo,
                    std::numeric_limits<double>::quiet_NaN(), 1, 0}),
    [](const testing::TestParamInfo<FailureCase>& info) {
      return info.param.name;
    });

// Round-trips five turn counts at D = 2.5 and l = 4. The tolerance scales with the count, so it is
// a relative error of 1e-14.
TEST(TurnsFromInductanceTest, InvertsInductanceFromTurns) {
  for (double turns : {1.0, 7.5, 20.0, 123.0, 1e4}) {
    const double inductance = InductanceFromTurns(2.5, 4, turns);
    EXPECT_NEAR(TurnsFromInductance(2.5, 4, inductance), turns, turns * 1e-14);
  }
}

}  // namespace
}  // namespace coil
