// Wheeler's approximation for a single-layer air-core coil, in the units a
// coil winder measures with: centimetres for the coil, microhenries for the
// inductance, millimetres for the wire.
#ifndef COIL_CALC_COIL_FORMULAS_H_
#define COIL_CALC_COIL_FORMULAS_H_

#include <exception>

namespace coil {

// The one way a calculation fails: a zero divisor, a result beyond the range
// of a double, the square root of a negative number, or a field whose number
// is too large for a double. The window turns it into its fixed error box, so
// the message is for developers only.
class CalculationFailure : public std::exception {
 public:
  // Takes a string literal: the failure carries no allocated text, so that
  // raising it costs no more than the unwinding itself.
  explicit CalculationFailure(const char* reason) noexcept : reason_(reason) {}
  const char* what() const noexcept override { return reason_; }

 private:
  const char* reason_;
};

// L = D²N² / (45D + 100l), D and l in cm, L in µH. N may be fractional.
double InductanceFromTurns(double diameter_cm, double length_cm, double turns);

// N = √(5L(9D + 20l)) / D, the inverse of InductanceFromTurns.
double TurnsFromInductance(double diameter_cm, double length_cm,
                           double inductance_uh);

// w = 10l / N: the winding length in millimetres shared among the turns.
double WireDiameter(double length_cm, double turns);

}  // namespace coil

#endif  // COIL_CALC_COIL_FORMULAS_H_
