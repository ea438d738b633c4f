// Prints, as a Markdown table, how far the calculator's inductance is from
// that of a thin current sheet for windings from a tenth of the diameter long
// to ten diameters long. Both inductances scale as D·N², so the difference
// depends on l/D alone; one coil size stands for all.
//
//   coil_accuracy_table

#include <cmath>
#include <cstdio>
#include <exception>

#include "bench/accuracy_comparison.h"
#include "calc/number_conversion.h"

namespace {

constexpr double kDiameterCm = 2.0;
constexpr double kTurns = 20.0;
// 1.5 is the typical request: 2 cm across, 3 cm long, 20 turns. Near 0.7
// the calculator is furthest above the current sheet.
constexpr double kLengthsOverDiameter[] = {0.1, 0.2, 0.3, 0.5, 0.7,
                                           1.0, 1.5, 3.0, 10.0};

// "+1.5 %", "−9.4 %", and "0.0 %" where the difference rounds to nothing.
void PrintDifference(double fraction) {
  const double tenths = std::round(fraction * 1000.0);
  if (tenths == 0.0) {
    std::printf("0.0 %%");
  } else {
    std::printf("%s%.1f %%", tenths < 0.0 ? "\u2212" : "+",
                std::fabs(tenths) / 10.0);
  }
}

}  // namespace

int main() {
  try {
    std::printf("D = %s cm, N = %s turns\n\n",
                coil::NumberText(kDiameterCm).c_str(),
                coil::NumberText(kTurns).c_str());
    std::printf(
        "| l/D | this program, µH | current sheet, µH | difference |\n"
        "|---|---|---|---|\n");
    for (const double ratio : kLengthsOverDiameter) {
      const coil::AccuracyRow row =
          coil::CompareWithCurrentSheet(kDiameterCm, kTurns, ratio);
      std::printf("| %s | %.4f | %.4f | ",
                  coil::NumberText(row.length_over_diameter).c_str(),
                  row.program_uh, row.current_sheet_uh);
      PrintDifference(row.Difference());
      std::printf(" |\n");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "coil_accuracy_table: %s\n", e.what());
    return 1;
  }
  return 0;
}
