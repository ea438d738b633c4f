#include "calc/coil_formulas.h"

#include <cmath>

namespace coil {
namespace {

// Each step of a formula goes through one of these, so that a fault stops the
// formula at the step that makes it and no infinity or NaN ever escapes. The
// inputs come from ReadNumber and are finite; a non-finite step result can
// therefore only be an overflow.
double Checked(double step) {
  if (!std::isfinite(step)) {
    throw CalculationFailure("result out of the range of a double");
  }
  return step;
}

double Multiply(double a, double b) { return Checked(a * b); }
double Add(double a, double b) { return Checked(a + b); }

double Divide(double dividend, double divisor) {
  // Either sign of zero: 0/0 and x/0 both fail rather than give NaN or ±inf.
  if (divisor == 0.0) throw CalculationFailure("division by zero");
  return Checked(dividend / divisor);
}

double SquareRoot(double x) {
  // -0.0 < 0.0 is false, so the root of negative zero is allowed.
  if (x < 0.0) throw CalculationFailure("square root of a negative number");
  return Checked(std::sqrt(x));
}

void RequireFinite(double x) {
  if (!std::isfinite(x)) throw CalculationFailure("input is not a number");
}

}  // namespace

double InductanceFromTurns(double diameter_cm, double length_cm, double turns) {
  RequireFinite(diameter_cm);
  RequireFinite(length_cm);
  RequireFinite(turns);
  const double numerator =
      Multiply(Multiply(Multiply(diameter_cm, diameter_cm), turns), turns);
  const double denominator =
      Add(Multiply(45.0, diameter_cm), Multiply(100.0, length_cm));
  return Divide(numerator, denominator);
}

double TurnsFromInductance(double diameter_cm, double length_cm,
                           double inductance_uh) {
  RequireFinite(diameter_cm);
  RequireFinite(length_cm);
  RequireFinite(inductance_uh);
  // 45D + 100l = 5(9D + 20l): the factor 5 is taken out of the bracket.
  const double s =
      Multiply(Multiply(5.0, inductance_uh),
               Add(Multiply(9.0, diameter_cm), Multiply(20.0, length_cm)));
  return Divide(SquareRoot(s), diameter_cm);
}

double WireDiameter(double length_cm, double turns) {
  RequireFinite(length_cm);
  RequireFinite(turns);
  return Divide(Multiply(10.0, length_cm), turns);
}

}  // namespace coil
