/*
 * Turns the prompt, read through ModeFromPrompt, and the three field texts into one message box:
 * ReadNumber parses each field, the coil formulas compute the unknown quantity and the wire
 * diameter, and ResultsText writes them up. A CalculationFailure thrown by any reading or formula
 * step is caught in RunCalculation and becomes the fixed failure box, so the caller never sees an
 * exception from it.
 */
#include "calc/calculation.h"

#include "calc/coil_formulas.h"
#include "calc/number_conversion.h"

namespace coil {
namespace {

// A bare carriage return, as the results text has always been written; the
// window turns it into line breaks when it shows the box.
constexpr char kLineBreak = '\r';

// The inductance must stay on the first line: ProgramInductance reads the number after the text's
// first '='.
std::string ResultsText(double inductance, double turns, double wire) {
  std::string text;
  text.append("Индуктивность катушки = ")
      .append(NumberText(inductance))
      .append(" мкГн")
      .push_back(kLineBreak);
  text.append("Число витков катушки = ")
      .append(NumberText(turns))
      .push_back(kLineBreak);
  text.append("Диаметр провода = ").append(NumberText(wire)).append(" мм");
  return text;
}

}  // namespace

// The match is exact, so any other text, the empty one included, gives None.
CalculationMode ModeFromPrompt(std::string_view prompt) {
  if (prompt == InductancePrompt) return CalculationMode::InductanceKnown;
  if (prompt == TurnsPrompt) return CalculationMode::TurnsKnown;
  return CalculationMode::None;
}

CalculationOutcome FailureOutcome() {
  return {CalculationOutcome::Box::kFailure, std::string(FailureTitle),
          std::string(FailureText)};
}

CalculationOutcome RunCalculation(std::string_view prompt,
                                  std::string_view diameter_text,
                                  std::string_view length_text,
                                  std::string_view known_text) {
  try {
    double inductance = 0.0;
    double turns = 0.0;
    // For example, TurnsKnown with D = 2, l = 3, N = 20 gives L = 4·400/(90 + 300) ≈ 4.1026 µH and
    // a wire of 10·3/20 = 1.5 mm.
    switch (ModeFromPrompt(prompt)) {
      case CalculationMode::InductanceKnown: {
        const double known_inductance = ReadNumber(known_text);
        const double diameter = ReadNumber(diameter_text);
        const double length = ReadNumber(length_text);
        turns = TurnsFromInductance(diameter, length, known_inductance);
        inductance = ReadNumber(known_text);
        break;
      }
      case CalculationMode::TurnsKnown: {
        turns = ReadNumber(known_text);
        const double diameter = ReadNumber(diameter_text);
        const double length = ReadNumber(length_text);
        inductance = InductanceFromTurns(diameter, length, turns);
        break;
      }
      case CalculationMode::None:
        // Nothing is known: turns stay 0 and the wire step below fails.
        break;
    }
    const double wire = WireDiameter(ReadNumber(length_text), turns);
    return {CalculationOutcome::Box::kResults, std::string(ResultsTitle),
            ResultsText(inductance, turns, wire)};
  } catch (const CalculationFailure&) {
    return FailureOutcome();
  }
}

}  // namespace coil
