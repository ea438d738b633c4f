// One row of the accuracy table: what the calculator says a coil's inductance
// is, next to the current sheet's.
#ifndef COIL_BENCH_ACCURACY_COMPARISON_H_
#define COIL_BENCH_ACCURACY_COMPARISON_H_

namespace coil {

struct AccuracyRow {
  double length_over_diameter = 0.0;
  double program_uh = 0.0;
  double current_sheet_uh = 0.0;

  // How far the calculator is from the current sheet, as a fraction of the
  // current sheet's value: negative where it reads low.
  double Difference() const { return program_uh / current_sheet_uh - 1.0; }
};

// The inductance the calculator shows for this coil when the number of turns
// is known: the command the window runs, given the numbers as typed texts and
// read back from its results box. Throws std::runtime_error if it fails.
double ProgramInductance(double diameter_cm, double length_cm, double turns);

// The row for a coil of the given diameter and turns whose winding is
// `length_over_diameter` diameters long.
AccuracyRow CompareWithCurrentSheet(double diameter_cm, double turns,
                                    double length_over_diameter);

}  // namespace coil

#endif  // COIL_BENCH_ACCURACY_COMPARISON_H_
