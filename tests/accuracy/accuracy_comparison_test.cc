#include "bench/accuracy_comparison.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

namespace coil {
namespace {

// The inductance is read back from the results box bit for bit: the typical
// request's 4.102564102564102 µH.
TEST(ProgramInductanceTest, ReadsTheResultsBox) {
  EXPECT_EQ(ProgramInductance(2.0, 3.0, 20.0), 4.102564102564102);
  const AccuracyRow row = CompareWithCurrentSheet(2.0, 20.0, 1.5);
  EXPECT_EQ(row.length_over_diameter, 1.5);
  EXPECT_EQ(row.program_uh, 4.102564102564102);
}

TEST(ProgramInductanceTest, FailedCalculationThrows) {
  // Zero divided by zero: the failure box.
  EXPECT_THROW(ProgramInductance(0.0, 0.0, 7.0), std::runtime_error);
}

// For a very long coil Wheeler's D²N²/(100l) and the sheet's
// µ0·π·(D/2)²·N²/l = π²·10⁻³·D²N²/l differ by the factor 10/π², +1.3 %: the
// two sides agree on units. At l = 1000 D both are 3e-5 short of the limit.
TEST(CompareWithCurrentSheetTest, LongCoilsDifferByTheLimit) {
  const double limit = 10.0 / (std::numbers::pi * std::numbers::pi) - 1.0;
  EXPECT_NEAR(CompareWithCurrentSheet(2.0, 20.0, 1000.0).Difference(), limit,
              1e-4);
}

}  // namespace
}  // namespace coil
