// Fuzzes RunCalculation with everything a user can put in the window: the
// input is split at line feeds into the prompt selector, the diameter text,
// the length text and the known text (the last one takes any further lines).
// The selector line "I" or "T" stands for the inductance or turns prompt, an
// empty line for the empty prompt the window starts with; any other line is
// used as the prompt itself, byte for byte.
//
// Beyond not crashing, every outcome must be one of the two boxes: the fixed
// failure box, or a results box of exactly three lines whose numbers are
// whole numbers of the reading grammar written with a decimal comma and
// nothing but ASCII (no point, no groups, no Cyrillic letter or minus sign),
// finite, and exactly the values the formulas give for the fields as read.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/coil_formulas.h"
#include "calc/number_conversion.h"
#include "fuzz/comma_locale.h"
#include "fuzz/reference_number_reader.h"

namespace {

struct Fields {
  std::string_view prompt;
  std::string_view diameter;
  std::string_view length;
  std::string_view known;
};

Fields SplitInput(std::string_view input) {
  std::vector<std::string_view> parts;
  while (parts.size() < 3) {
    const std::size_t line_end = input.find('\n');
    if (line_end == std::string_view::npos) break;
    parts.push_back(input.substr(0, line_end));
    input.remove_prefix(line_end + 1);
  }
  parts.push_back(input);
  parts.resize(4);
  Fields fields{parts[0], parts[1], parts[2], parts[3]};
  if (fields.prompt == "I") fields.prompt = coil::InductancePrompt;
  if (fields.prompt == "T") fields.prompt = coil::TurnsPrompt;
  return fields;
}

[[noreturn]] void Fail(const Fields& f, const coil::CalculationOutcome& outcome,
                       const char* what) {
  std::fprintf(stderr, "RunCalculation broke a rule: %s\n", what);
  const auto print = [](const char* name, std::string_view text) {
    std::fprintf(stderr, "  %s (%zu bytes): \"%.*s\"\n", name, text.size(),
                 static_cast<int>(text.size() < 200 ? text.size() : 200),
                 text.data());
  };
  print("prompt", f.prompt);
  print("diameter", f.diameter);
  print("length", f.length);
  print("known", f.known);
  print("title", outcome.title);
  print("text", outcome.text);
  std::abort();
}

// The three values a results box must show, or nothing when the run must
// fail. Worked out from the formulas one by one, independently of how
// RunCalculation orders its steps.
struct Expected {
  double inductance;
  double turns;
  double wire;
};

std::optional<Expected> ExpectedResults(const Fields& f) {
  const bool inductance_known = f.prompt == coil::InductancePrompt;
  const bool turns_known = f.prompt == coil::TurnsPrompt;
  if (!inductance_known && !turns_known) return std::nullopt;
  try {
    const double diameter = coil::ReadNumber(f.diameter);
    const double length = coil::ReadNumber(f.length);
    const double known = coil::ReadNumber(f.known);
    Expected e{};
    if (inductance_known) {
      e.inductance = known;
      e.turns = coil::TurnsFromInductance(diameter, length, known);
    } else {
      e.turns = known;
      e.inductance = coil::InductanceFromTurns(diameter, length, known);
    }
    e.wire = coil::WireDiameter(length, e.turns);
    return e;
  } catch (const coil::CalculationFailure&) {
    return std::nullopt;
  }
}

// Takes "<label><number><unit>" off the front of a results line and returns
// the number text, or nothing when the line does not have that shape.
std::optional<std::string_view> NumberBetween(std::string_view line,
                                              std::string_view label,
                                              std::string_view unit) {
  if (line.size() < label.size() + unit.size()) return std::nullopt;
  if (!line.starts_with(label) || !line.ends_with(unit)) return std::nullopt;
  return line.substr(label.size(), line.size() - label.size() - unit.size());
}

bool SameShownValue(double shown, double computed) {
  // A signed zero is shown as "0", so -0 reads back as +0.
  if (computed == 0.0) return shown == 0.0 && !std::signbit(shown);
  return std::bit_cast<std::uint64_t>(shown) ==
         std::bit_cast<std::uint64_t>(computed);
}

void CheckResultsText(const Fields& f, const coil::CalculationOutcome& outcome,
                      const Expected& expected) {
  std::vector<std::string_view> lines;
  std::string_view rest = outcome.text;
  for (std::size_t cr; (cr = rest.find('\r')) != std::string_view::npos;) {
    lines.push_back(rest.substr(0, cr));
    rest.remove_prefix(cr + 1);
  }
  lines.push_back(rest);
  if (lines.size() != 3) Fail(f, outcome, "results text is not three lines");
  if (outcome.text.find('\n') != std::string::npos) {
    Fail(f, outcome, "results text holds a line feed");
  }
  const std::optional<std::string_view> numbers[3] = {
      NumberBetween(lines[0], "Индуктивность катушки = ", " мкГн"),
      NumberBetween(lines[1], "Число витков катушки = ", ""),
      NumberBetween(lines[2], "Диаметр провода = ", " мм"),
  };
  const double computed[3] = {expected.inductance, expected.turns,
                              expected.wire};
  for (int i = 0; i < 3; ++i) {
    if (!numbers[i]) Fail(f, outcome, "a results line has the wrong words");
    if (!coil::fuzzing::IsWholeNumber(*numbers[i])) {
      Fail(f, outcome, "a shown number is not a number");
    }
    // Fields may use either separator and the Russian letters and signs;
    // the box always writes the comma, the Latin e and the hyphen-minus.
    if (numbers[i]->find('.') != std::string_view::npos) {
      Fail(f, outcome, "a shown number has a decimal point");
    }
    if (numbers[i]->find_first_not_of("0123456789,e+-") !=
        std::string_view::npos) {
      Fail(f, outcome, "a shown number has a character of its own");
    }
    double shown = 0.0;
    try {
      shown = coil::ReadNumber(*numbers[i]);
    } catch (const coil::CalculationFailure&) {
      Fail(f, outcome, "a shown number does not read back");
    }
    if (!std::isfinite(shown)) Fail(f, outcome, "a shown number is not finite");
    if (!SameShownValue(shown, computed[i])) {
      Fail(f, outcome, "a shown number is not the calculated value");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coil::fuzzing::UseCommaDecimalLocale();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const Fields f =
      SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const coil::CalculationOutcome outcome =
      coil::RunCalculation(f.prompt, f.diameter, f.length, f.known);
  const std::optional<Expected> expected = ExpectedResults(f);
  switch (outcome.box) {
    case coil::CalculationOutcome::Box::kFailure:
      if (outcome.title != coil::FailureTitle ||
          outcome.text != coil::FailureText) {
        Fail(f, outcome, "failure box with other words");
      }
      if (expected)
        Fail(f, outcome, "failure box for a calculation that works");
      break;
    case coil::CalculationOutcome::Box::kResults:
      if (outcome.title != coil::ResultsTitle) {
        Fail(f, outcome, "results box with another title");
      }
      if (!expected) Fail(f, outcome, "results box for a failing calculation");
      CheckResultsText(f, outcome, *expected);
      break;
    default:
      Fail(f, outcome, "an outcome that is neither box");
  }
  return 0;
}
