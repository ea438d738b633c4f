/*
 * Checks RunCalculation end to end. The prompt string picks the mode through ModeFromPrompt, the
 * three field texts are read leniently, and the outcome is either a results box of three lines or
 * one fixed failure box. Each parameterized case gives the prompt, the field texts and the
 * expected results text, or an empty text to expect the failure. Two further tests show that the
 * known field's meaning follows the prompt and that a failed run leaves nothing behind for the
 * next one.
 */
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace coil {
namespace {

// Builds the expected results text: inductance in µH, then turns, then wire diameter in mm, as
// lines joined by a carriage return. The numbers come in already written with the decimal comma.
std::string Results(const std::string& inductance, const std::string& turns,
                    const std::string& wire) {
  return "Индуктивность катушки = " + inductance +
         " мкГн\rЧисло витков катушки = " + turns +
         "\rДиаметр провода = " + wire + " мм";
}

// The Cyrillic е and Е, and the minus sign, as UTF-8.
const std::string kCyrE = "\xD0\xB5";
const std::string kCyrCapitalE = "\xD0\x95";
const std::string kMinus = "\xE2\x88\x92";

// Every failing case must equal this outcome in full: box kind, title and message, compared with
// the outcome's operator==.
const CalculationOutcome kFailureBox{CalculationOutcome::Box::kFailure,
                                     "Расчёт",
                                     "Неверные данные. Ошибка расчёта."};

// One run as a user makes it. The prompt selects the mode, and the three fields are the raw texts
// typed into the diameter, length and known-value boxes.
struct RunCase {
  std::string name;
  // A view, so what it points at must outlive the case. The cases point it at the two prompt
  // constants or at string literals.
  std::string_view prompt;
  std::string diameter, length, known;
  // Empty for the failure box.
  std::string results_text;
};

// Prints only the name, so a failing case is listed by it rather than by its field bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunCalculationTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunCalculationTest, GivesTheBox) {
  const RunCase& c = GetParam();
  const CalculationOutcome outcome =
      RunCalculation(c.prompt, c.diameter, c.length, c.known);
  // An empty expected text selects the failure check. A results case checks the box kind,
  // IsFailure and the title separately from the text, so a mismatch shows which part differs.
  if (c.results_text.empty()) {
    EXPECT_EQ(outcome, kFailureBox);
  } else {
    EXPECT_EQ(outcome.box, CalculationOutcome::Box::kResults);
    EXPECT_FALSE(outcome.IsFailure());
    EXPECT_EQ(outcome.title, "Результаты расчёта: ");
    EXPECT_EQ(outcome.text, c.results_text);
  }
}

// Short names for the only two prompt texts that give a mode; any other text, however close, gives
// none.
constexpr std::string_view kL = InductancePrompt;
constexpr std::string_view kN = TurnsPrompt;

// Worked examples: TypicalTurnsKnown gives 2·2·20·20 / (45·2 + 100·3) = 1600/390 ≈ 4.1026 µH and a
// wire of 3·10/20 = 1.5 mm. An empty diameter reads as 0. With turns known, that is no error:
// inductance 0, wire 1·10/5 = 2. With inductance known, it fails.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunCalculationTest,
    testing::Values(
        RunCase{"TypicalTurnsKnown", kN, "2", "3", "20",
                Results("4,102564102564102", "20", "1,5")},
        RunCase{"TypicalInductanceKnown", kL, "1", "1", "10",
                Results("10", "38,07886552931954", "0,2626128657194451")},
        // The inductance shown is the entered one as read, not recomputed.
        RunCase{"InductanceShownAsRead", kL, "1", "1", "  10.000мкГн",
                Results("10", "38,07886552931954", "0,2626128657194451")},
        RunCase{"ZeroDiameterWithTurnsIsNoError", kN, "", "1", "5",
                Results("0", "5", "2")},
        RunCase{"LenientFields", kN, "2см", "3 cm", "20 витков",
                Results("4,102564102564102", "20", "1,5")},
        // Decimal commas as a Russian user types them and the box writes.
        RunCase{"DecimalCommaTurnsKnown", kN, "2,5", "3", "20",
                Results("6,0606060606060606", "20", "1,5")},
        RunCase{"DecimalCommaInductanceKnown", kL, "2,5", "1", "10,0",
                Results("10", "18,439088914585774", "0,5423261445466404")},
        RunCase{"SecondSeparatorEndsTheNumber", kN, "2,0,9", "3.0,9", "20,0.9",
                Results("4,102564102564102", "20", "1,5")},
        // A known value in digit groups, as Russian writes a thousand.
        RunCase{"GroupedInductanceKnown", kL, "2", "3", "1 000",
                Results("1000", "312,2498999199199", "0,09607689228305227")},
        RunCase{"GroupedTurnsKnown", kN, "2", "3", "1 000",
                Results("10256,410256410256", "1000", "0,03")},
        RunCase{"NarrowNoBreakSpaceGroups", kN, "2", "3",
                std::string("1\xE2\x80\xAF") + "000 витков",
                Results("10256,410256410256", "1000", "0,03")},
        RunCase{"FractionalTurns", kN, "1", "1", "2.5",
                Results("0,04310344827586207", "2,5", "4")},
        RunCase{"NegativeDiameterNotRefused", kL, "-1", "1", "1",
                Results("1", "-7,416198487095663", "-1,348399724926484")},
        // The Cyrillic exponent letters and the minus sign U+2212.
        RunCase{"CyrillicExponentLetter", kN, "2", "3", "2" + kCyrE + "1",
                Results("4,102564102564102", "20", "1,5")},
        RunCase{"MinusSignDiameter", kL, kMinus + "1", "1", "1",
                Results("1", "-7,416198487095663", "-1,348399724926484")},
        RunCase{"MinusSignInTheExponent", kN, "2" + kCyrE + kMinus + "1", "3",
                "2" + kCyrCapitalE + "1",
                Results("0,051779935275080916", "20", "1,5")},
        // Failures: no option chosen, whatever the fields hold.
        RunCase{"NoOptionChosen", "", "2", "3", "20", ""},
        RunCase{"CyrillicFirstLetter", "Введите чило витков катушки:", "2", "3",
                "20", ""},
        RunCase{"TrailingBlank", "Bведите чило витков катушки: ", "2", "3",
                "20", ""},
        RunCase{"TurnsEmpty", kN, "2", "3", "", ""},
        RunCase{"InductanceDiameterEmpty", kL, "", "1", "10", ""},
        RunCase{"InductanceZero", kL, "1", "1", "0", ""},
        RunCase{"ZeroOverZero", kN, "0", "0", "7", ""},
        RunCase{"NegativeRoot", kL, "1", "1", "-1", ""},
        RunCase{"ResultOverflow", kN, "1e200", "1", "1e200", ""},
        RunCase{"FieldTooLarge", kN, "2", "3", "1e400", ""},
        RunCase{"LengthTooLarge", kN, "2", std::string(400, '9'), "20", ""},
        RunCase{"KnownTooLargeForInductance", kL, "1", "1", "1e309", ""}),
    [](const testing::TestParamInfo<RunCase>& info) {
      // The case name becomes the test name, so each must be unique and made only of letters,
      // digits and underscores.
      return info.param.name;
    });

// The known text "10" gives 0,6896… µH as turns (100/145) but 38,08 turns as an inductance
// (√1450).
TEST(RunCalculationTest, SameKnownTextReadAsEitherQuantity) {
  // The user types 10 and switches options: the text stays, its meaning
  // follows the prompt.
  EXPECT_EQ(RunCalculation(kN, "1", "1", "10").text,
            Results("0,6896551724137931", "10", "1"));
  EXPECT_EQ(RunCalculation(kL, "1", "1", "10").text,
            Results("10", "38,07886552931954", "0,2626128657194451"));
}

// Runs the same good input around a failing one and expects an equal outcome, so no state from the
// failure carries into the next run.
TEST(RunCalculationTest, EachRunStandsAlone) {
  const CalculationOutcome first = RunCalculation(kN, "2", "3", "20");
  EXPECT_EQ(RunCalculation(kN, "2", "3", "").text, kFailureBox.text);
  EXPECT_EQ(RunCalculation(kN, "2", "3", "20"), first);
}

// Only the two exact prompts pick a mode. A Cyrillic В at the start, a lowercase Latin b, or a
// ten-byte prefix all give None.
TEST(ModeFromPromptTest, ComparesExactly) {
  EXPECT_EQ(ModeFromPrompt(InductancePrompt), CalculationMode::InductanceKnown);
  EXPECT_EQ(ModeFromPrompt(TurnsPrompt), CalculationMode::TurnsKnown);
  EXPECT_EQ(ModeFromPrompt(""), CalculationMode::None);
  EXPECT_EQ(ModeFromPrompt("Введите индуктивность катушки, мкГн:"),
            CalculationMode::None);
  EXPECT_EQ(ModeFromPrompt("bведите индуктивность катушки, мкГн:"),
            CalculationMode::None);
  EXPECT_EQ(ModeFromPrompt(InductancePrompt.substr(0, 10)),
            CalculationMode::None);
  // The prompts are stored as UTF-8 and start with the Latin letter.
  EXPECT_EQ(InductancePrompt.front(), 'B');
  EXPECT_EQ(TurnsPrompt.front(), 'B');
}

}  // namespace
}  // namespace coil
