// The calculate command: from the prompt the window shows and the three field
// texts to the message box that answers them. It holds no state and touches
// no window, so it runs and is tested without one.
#ifndef COIL_CALC_CALCULATION_H_
#define COIL_CALC_CALCULATION_H_

#include <string>
#include <string_view>

namespace coil {

// Which quantity the user declared known. The window keeps no mode of its
// own: it is read afresh from the prompt on every run.
enum class CalculationMode { None, InductanceKnown, TurnsKnown };

// The two prompts the window writes into its prompt label. Both begin with a
// Latin capital B followed by Cyrillic letters; the comparison is exact, so
// these strings are the only ones that select a mode.
inline constexpr std::string_view InductancePrompt =
    "Bведите индуктивность катушки, мкГн:";
inline constexpr std::string_view TurnsPrompt = "Bведите чило витков катушки:";

inline constexpr std::string_view ResultsTitle = "Результаты расчёта: ";
inline constexpr std::string_view FailureTitle = "Расчёт";
inline constexpr std::string_view FailureText =
    "Неверные данные. Ошибка расчёта.";

// The message box a run produces. The results text separates its three lines
// with a single carriage return (13) and no line feed.
struct CalculationOutcome {
  enum class Box { kResults, kFailure };

  Box box = Box::kFailure;
  std::string title;
  std::string text;

  bool IsFailure() const { return box == Box::kFailure; }
  friend bool operator==(const CalculationOutcome&,
                         const CalculationOutcome&) = default;
};

CalculationMode ModeFromPrompt(std::string_view prompt);

// The fixed failure box, which every run that cannot finish shows.
CalculationOutcome FailureOutcome();

// Runs one calculation on UTF-8 texts and returns the box to show: the results
// (inductance, turns, wire diameter) or the fixed failure box.
CalculationOutcome RunCalculation(std::string_view prompt,
                                  std::string_view diameter_text,
                                  std::string_view length_text,
                                  std::string_view known_text);

}  // namespace coil

#endif  // COIL_CALC_CALCULATION_H_
