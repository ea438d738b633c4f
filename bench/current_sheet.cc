#include "bench/current_sheet.h"

#include <cmath>
#include <numbers>

namespace coil {
namespace {

// µ0 = 4π·10⁻⁷ H/m = 4π·10⁻³ µH/cm. The SI value since 2019 differs from it
// in the tenth digit, far below anything the table shows.
constexpr double kMu0MicrohenriesPerCm = 4e-3 * std::numbers::pi;

}  // namespace

// Nagaoka's closed form, with the modulus k of the complete elliptic integrals
// K(k) and E(k) given by k² = D²/(D² + l²) and k'² = 1 − k²:
//   K = 4/(3π·k') · (k'²/k² · (K(k) − E(k)) + E(k) − k).
// std::comp_ellint_1 and _2 take the modulus k itself, not the parameter k².
// Two differences cancel at the ends of the range. For long coils
// K(k) − E(k) ≈ π·k²/4 is taken between two numbers near π/2, and for flat
// ones E(k) − k between two numbers near 1, of the order of k'²; either keeps
// about 1e-16/k² or 1e-16/k'² of relative error, 1e-10 at D/l = 0.001 and at
// D/l = 1000.
double NagaokaCoefficient(double diameter_over_length) {
  const double u2 = diameter_over_length * diameter_over_length;
  const double k2 = u2 / (1.0 + u2);
  const double k = std::sqrt(k2);
  // k'² = 1/(1 + u²), taken so rather than as 1 − k², which rounds away the
  // difference from 1 for flat coils.
  const double kp2 = 1.0 / (1.0 + u2);
  const double kp = std::sqrt(kp2);
  const double elliptic_k = std::comp_ellint_1(k);
  const double elliptic_e = std::comp_ellint_2(k);
  return 4.0 / (3.0 * std::numbers::pi * kp) *
         (kp2 / k2 * (elliptic_k - elliptic_e) + elliptic_e - k);
}

double CurrentSheetInductance(double diameter_cm, double length_cm,
                              double turns) {
  const double radius = diameter_cm / 2.0;
  const double long_coil = kMu0MicrohenriesPerCm * std::numbers::pi * radius *
                           radius * turns * turns / length_cm;
  return long_coil * NagaokaCoefficient(diameter_cm / length_cm);
}

}  // namespace coil
