// The inductance of a thin current sheet: a cylinder of the coil's diameter
// and winding length carrying the coil's current spread evenly along it. It
// is the exact value that single-layer coil formulas such as Wheeler's
// approximate, so the accuracy table measures the calculator against it.
#ifndef COIL_BENCH_CURRENT_SHEET_H_
#define COIL_BENCH_CURRENT_SHEET_H_

namespace coil {

// Nagaoka's coefficient K: the current sheet's inductance divided by that of
// the same winding taken as infinitely long, µ0·π·r²·N²/l. It tends to 1 for
// long coils and to 0 for flat ones. Takes D/l > 0. Accurate to about 1e-9
// for 0.001 ≤ D/l ≤ 1000; beyond, either way, it loses digits (see
// current_sheet.cc).
double NagaokaCoefficient(double diameter_over_length);

// L = µ0·π·r²·N²/l · K, in the calculator's units: D and l in cm, L in µH.
double CurrentSheetInductance(double diameter_cm, double length_cm,
                              double turns);

}  // namespace coil

#endif  // COIL_BENCH_CURRENT_SHEET_H_
