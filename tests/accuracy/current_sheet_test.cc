#include "bench/current_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace coil {
namespace {

constexpr double kPi = std::numbers::pi;

// Nagaoka's coefficient as the published tables give it, to four decimals.
TEST(NagaokaCoefficientTest, MatchesPublishedTable) {
  struct Entry {
    double diameter_over_length;
    double coefficient;
  };
  constexpr Entry kTable[] = {
      {0.1, 0.9588}, {0.2, 0.9201}, {0.5, 0.8181},  {1.0, 0.6884},
      {2.0, 0.5255}, {5.0, 0.3198}, {10.0, 0.2033},
  };
  for (const Entry& entry : kTable) {
    EXPECT_NEAR(NagaokaCoefficient(entry.diameter_over_length),
                entry.coefficient, 0.5e-4)
        << "D/l = " << entry.diameter_over_length;
  }
}

// Long coils: K → 1, and Nagaoka's series in u = D/l,
// K = 1 − 4u/(3π) + u²/8 − u⁴/64 + …, whose next term is below 1e-12 here.
TEST(NagaokaCoefficientTest, LongCoilsFollowTheSeries) {
  for (const double u : {0.001, 0.01}) {
    const double series =
        1.0 - 4.0 * u / (3.0 * kPi) + u * u / 8.0 - u * u * u * u / 64.0;
    EXPECT_NEAR(NagaokaCoefficient(u), series, 1e-9) << "D/l = " << u;
  }
  EXPECT_NEAR(NagaokaCoefficient(0.001), 1.0, 0.5e-3);
}

// Flat coils: the sheet becomes a loop of radius r and small width l, whose
// inductance µ0·r·N²·(ln(8r/l) − 1/2) gives K → 2/(πu)·(ln 4u − 1/2). The
// limit is itself off by about 1.4/u², 1.4e-7 at u = 1000.
TEST(NagaokaCoefficientTest, FlatCoilsApproachTheLoop) {
  const double u = 1000.0;
  const double loop = 2.0 / (kPi * u) * (std::log(4.0 * u) - 0.5);
  EXPECT_NEAR(NagaokaCoefficient(u) / loop, 1.0, 1e-6);
}

// The units: D = 1 cm, l = 1000 cm, N = 1000 is in SI r = 0.005 m,
// l = 10 m, and µ0·π·r²·N²/l = 4π·10⁻⁷·π·2.5·10⁻⁵·10⁶/10 H = π² µH, before
// the coefficient.
TEST(CurrentSheetInductanceTest, IsInMicrohenriesFromCentimetres) {
  EXPECT_NEAR(CurrentSheetInductance(1.0, 1000.0, 1000.0),
              kPi * kPi * NagaokaCoefficient(0.001), 1e-12);
}

}  // namespace
}  // namespace coil
