#include "bench/accuracy_comparison.h"

#include <stdexcept>
#include <string>

#include "bench/current_sheet.h"
#include "calc/calculation.h"
#include "calc/number_conversion.h"

namespace coil {

double ProgramInductance(double diameter_cm, double length_cm, double turns) {
  // NumberText gives texts that read back to the very same doubles, so the
  // command computes with exactly these values.
  const CalculationOutcome outcome =
      RunCalculation(TurnsPrompt, NumberText(diameter_cm),
                     NumberText(length_cm), NumberText(turns));
  if (outcome.IsFailure()) {
    throw std::runtime_error(
        "the calculation failed for D = " + NumberText(diameter_cm) +
        ", l = " + NumberText(length_cm) + ", N = " + NumberText(turns));
  }
  // The inductance is the first line: "… = <number> мкГн". Its number is
  // written to be read back exactly.
  const std::string::size_type equals = outcome.text.find('=');
  if (equals == std::string::npos) {
    throw std::runtime_error("no inductance in the results: " + outcome.text);
  }
  return ReadNumber(std::string_view(outcome.text).substr(equals + 1));
}

AccuracyRow CompareWithCurrentSheet(double diameter_cm, double turns,
                                    double length_over_diameter) {
  const double length_cm = length_over_diameter * diameter_cm;
  return {length_over_diameter,
          ProgramInductance(diameter_cm, length_cm, turns),
          CurrentSheetInductance(diameter_cm, length_cm, turns)};
}

}  // namespace coil
