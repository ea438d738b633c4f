// The window as it was designed, the same for every front end: its caption
// and client area, its colours and font, which prompt each option brings up,
// what a screen reader is given, and the order of the keyboard. The controls
// themselves are in control_table.h. A front end only translates these facts
// into its toolkit's calls, so a change of design is one edit here.
#ifndef COIL_UI_WINDOW_DESIGN_H_
#define COIL_UI_WINDOW_DESIGN_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/spoken_text.h"

namespace coil::ui {

inline constexpr std::string_view kCaption =
    "Расчёт катушек индуктивности (однослойных, цилиндрических, без "
    "сердечника)";

// The name under the program's icon where a phone keeps the web page as an
// app: a home screen shows about a dozen letters there, and cuts the rest.
inline constexpr std::string_view kShortName = "Катушки";

// Where the client area was designed is kClientArea (control_table.h).

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The window, its labels and its push buttons: light grey with black text.
// The text boxes and option buttons keep the system's colours.
inline constexpr Colour kBackgroundColour = {192, 192, 192};
inline constexpr Colour kForegroundColour = {0, 0, 0};

enum class FontWeight { kNormal, kBold };
// The letters the font must have; on Windows a character set (Cyrillic is
// RUSSIAN_CHARSET, 204).
enum class FontScript { kCyrillic };

struct FontDesign {
  std::string_view face;
  // Where the face is missing, the first of these that is there. Each has
  // Cyrillic letters and is no wider, so every caption still fits.
  std::array<std::string_view, 3> fallbacks;
  int hundredths_of_a_point;
  FontWeight weight;
  FontScript script;
};

// Every control uses the window's font. MS Sans Serif is a bitmap face of
// Windows, with a few sizes; Microsoft Sans Serif, its TrueType successor,
// has the same shapes and widths at every size. Elsewhere Liberation Sans,
// with Arial's widths, or DejaVu Sans, which nearly every Linux desktop has.
inline constexpr FontDesign kWindowFont = {
    "MS Sans Serif",
    {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
    825,
    FontWeight::kBold,
    FontScript::kCyrillic};

// The character height, in pixels, that the font's size takes at `dpi`,
// to the nearest pixel: 11 at 96 dpi, 17 at 144.
constexpr int FontPixels(int dpi) {
  return (kWindowFont.hundredths_of_a_point * dpi + 3600) / 7200;
}

// Which prompt each option brings up in the prompt label.
struct OptionDesign {
  std::size_t row;
  std::string_view prompt;
};
inline constexpr std::array<OptionDesign, 2> kOptions = {{
    {Row("Option1"), InductancePrompt},
    {Row("Option2"), TurnsPrompt},
}};
static_assert(kOptions.size() == CountOf(ControlKind::kOptionButton));

// The prompt of the option in `row`; any other row stops the build.
consteval std::string_view PromptOf(std::size_t row) {
  for (const OptionDesign& option : kOptions) {
    if (option.row == row) return option.prompt;
  }
  NoSuchControl();
  return {};
}

// The label that shows the chosen option's prompt, and the field it names,
// where the known value is typed.
inline constexpr std::size_t kPromptLabel = Row("Label4");
inline constexpr std::size_t kKnownValueField = kNamedRows[kPromptLabel];

// The field that has the keyboard when the window first shows.
inline constexpr std::size_t kStartField = Row("Text1");

// The push buttons that calculate and that end the program.
inline constexpr std::size_t kCalculateButton = Row("Command1");
inline constexpr std::size_t kExitButton = Row("Command2");

// What the calculation is given at a press, in its order: the prompt, the
// diameter, the winding length and the known value.
inline constexpr std::array<std::size_t, 4> kCalculationInputs = {
    kPromptLabel, Row("Text1"), Row("Text2"), kKnownValueField};

// What a screen reader is given. The options form one group, which the label
// of the first option names («Известно:»), said as the keyboard enters the
// group. Each option is described by a lead (below) and its prompt's spoken
// form (SpokenForm), and once an option is chosen the prompt label and the
// field it names are called by that spoken form; until then the field is called
// kNoChoiceYetName. Every other label names its field by its text.
inline constexpr std::size_t kOptionGroupLabel = NamingLabel(kOptions[0].row);

// Words before the prompt in an option's description, where the group's
// label is said on its own. Orca 48 leaves out a description that reads
// nearly like the name beside it ("Индуктивность катушки" and "Введите
// индуктивность катушки, мкГн:"), taking it for a repeat; with these words
// before it the prompt is said. Where a screen reader has no way to tie the
// group's label to the options (Windows), that label leads instead.
inline constexpr std::string_view kOptionDescriptionLead = "Поле ниже: ";

// The keyboard visits the controls in KeyboardOrder() (control_table.h);
// the option group is one stop.

}  // namespace coil::ui

#endif  // COIL_UI_WINDOW_DESIGN_H_
