// The window's eleven controls as they were designed: what each one is, its
// name, the text it starts with, its place and size, and its place in the
// keyboard order. The window is built from this table alone, so a control's
// layout is changed here and nowhere else.
#ifndef COIL_UI_CONTROL_TABLE_H_
#define COIL_UI_CONTROL_TABLE_H_

#include <array>
#include <string_view>

namespace coil::ui {

enum class ControlKind { kLabel, kTextBox, kOptionButton, kPushButton };

// Places and sizes are in twips, measured from the top-left corner of the
// window's client area.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ControlDesign {
  ControlKind kind;
  std::string_view name;  // The designer's name, also the widget's objectName.
  std::string_view initial_text;  // UTF-8.
  TwipsRect rect;
  int tab_index;  // Labels have one too; they are skipped by the keyboard.
};

inline constexpr int kTwipsPerPixel = 15;

// Twips map to device-independent pixels, so Qt's own scaling keeps the
// proportions on a high-density screen.
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline constexpr TwipsRect kClientArea = {420, 780, 7380, 1875};

// Listed column by column from the left, each column from the top.
inline constexpr std::array<ControlDesign, 11> kControls = {{
    {ControlKind::kLabel,
     "Label1",
     "Диаметр катушки, см",
     {120, 0, 2520, 240},
     2},
    {ControlKind::kTextBox, "Text1", "", {120, 240, 2535, 285}, 6},
    {ControlKind::kLabel,
     "Label2",
     "Длина намотки катушки, см",
     {120, 600, 2640, 240},
     3},
    {ControlKind::kTextBox, "Text2", "", {120, 840, 2535, 285}, 7},
    {ControlKind::kLabel, "Label3", "Известно: ", {2880, 0, 1440, 240}, 4},
    {ControlKind::kOptionButton,
     "Option1",
     "Индуктивность катушки",
     {2880, 240, 2535, 195},
     9},
    {ControlKind::kOptionButton,
     "Option2",
     "Число витков катушки",
     {2880, 600, 2535, 195},
     10},
    {ControlKind::kLabel, "Label4", "", {2880, 960, 2640, 480}, 5},
    {ControlKind::kTextBox, "Text3", "", {2880, 1440, 2655, 285}, 8},
    {ControlKind::kPushButton,
     "Command1",
     "Подсчёт",
     {5760, 240, 1440, 480},
     0},
    {ControlKind::kPushButton, "Command2", "Выход", {5760, 840, 1440, 480}, 1},
}};

// Every designed value is a whole number of pixels; a typo in the table that
// breaks this shows up here rather than as a control one pixel off.
constexpr bool AllWholePixels() {
  auto whole = [](const TwipsRect& r) {
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 &&
           r.width % kTwipsPerPixel == 0 && r.height % kTwipsPerPixel == 0;
  };
  for (const ControlDesign& control : kControls) {
    if (!whole(control.rect)) return false;
  }
  return whole(kClientArea);
}
static_assert(AllWholePixels());

}  // namespace coil::ui

#endif  // COIL_UI_CONTROL_TABLE_H_
