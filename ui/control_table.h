// The window's eleven controls as they were designed: what each one is, its
// name, the text it starts with, its place and size, and its place in the
// keyboard order. The window is built from this table alone, so a control's
// layout is changed here and nowhere else.
#ifndef COIL_UI_CONTROL_TABLE_H_
#define COIL_UI_CONTROL_TABLE_H_

#include <algorithm>
#include <array>
#include <cstddef>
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
  // For a label: the control it names for a screen reader, which reads the
  // label as that control's name (the first option stands for the group).
  std::string_view names;
};

inline constexpr int kTwipsPerPixel = 15;

// Twips map to device-independent pixels, so Qt's own scaling keeps the
// proportions on a high-density screen.
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Where a front end scales by itself: twips at a screen's dots per inch,
// rounded to the nearest pixel (exactly twips / 15 at 96 dpi). Places and
// sizes here are never negative.
constexpr int TwipsToPixels(int twips, int dpi) {
  return (twips * dpi + 720) / 1440;
}

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Both edges are rounded, not the size, so that controls designed to meet
// still meet at any scale.
constexpr PixelRect ToPixels(const TwipsRect& rect, int dpi) {
  const int left = TwipsToPixels(rect.left, dpi);
  const int top = TwipsToPixels(rect.top, dpi);
  return {left, top, TwipsToPixels(rect.left + rect.width, dpi) - left,
          TwipsToPixels(rect.top + rect.height, dpi) - top};
}

inline constexpr TwipsRect kClientArea = {420, 780, 7380, 1875};

// Listed column by column from the left, each column from the top.
inline constexpr std::array<ControlDesign, 11> kControls = {{
    {ControlKind::kLabel,
     "Label1",
     "Диаметр катушки, см",
     {120, 0, 2520, 240},
     2,
     "Text1"},
    {ControlKind::kTextBox, "Text1", "", {120, 240, 2535, 285}, 6, ""},
    {ControlKind::kLabel,
     "Label2",
     "Длина намотки катушки, см",
     {120, 600, 2640, 240},
     3,
     "Text2"},
    {ControlKind::kTextBox, "Text2", "", {120, 840, 2535, 285}, 7, ""},
    {ControlKind::kLabel,
     "Label3",
     "Известно: ",
     {2880, 0, 1440, 240},
     4,
     "Option1"},
    {ControlKind::kOptionButton,
     "Option1",
     "Индуктивность катушки",
     {2880, 240, 2535, 195},
     9,
     ""},
    {ControlKind::kOptionButton,
     "Option2",
     "Число витков катушки",
     {2880, 600, 2535, 195},
     10,
     ""},
    {ControlKind::kLabel, "Label4", "", {2880, 960, 2640, 480}, 5, "Text3"},
    {ControlKind::kTextBox, "Text3", "", {2880, 1440, 2655, 285}, 8, ""},
    {ControlKind::kPushButton,
     "Command1",
     "Подсчёт",
     {5760, 240, 1440, 480},
     0,
     ""},
    {ControlKind::kPushButton,
     "Command2",
     "Выход",
     {5760, 840, 1440, 480},
     1,
     ""},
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

// The order in which to create the controls where, as on Windows, the
// keyboard visits them in creation order and a screen reader names each
// control after the label created right before it: the controls that take
// the keyboard by their tab index, each right after the label that names it.
constexpr std::array<std::size_t, kControls.size()> CreationOrder() {
  std::array<std::size_t, kControls.size()> by_tab_index{};
  for (std::size_t i = 0; i < kControls.size(); ++i) by_tab_index[i] = i;
  std::sort(by_tab_index.begin(), by_tab_index.end(),
            [](std::size_t a, std::size_t b) {
              return kControls[a].tab_index < kControls[b].tab_index;
            });
  std::array<std::size_t, kControls.size()> order{};
  std::size_t next = 0;
  for (std::size_t i : by_tab_index) {
    if (kControls[i].kind == ControlKind::kLabel) continue;
    for (std::size_t label : by_tab_index) {
      if (kControls[label].kind == ControlKind::kLabel &&
          kControls[label].names == kControls[i].name) {
        order[next++] = label;
      }
    }
    order[next++] = i;
  }
  // A label that names nothing still belongs in the window.
  for (std::size_t i : by_tab_index) {
    if (kControls[i].kind == ControlKind::kLabel && kControls[i].names.empty())
      order[next++] = i;
  }
  return order;
}

}  // namespace coil::ui

#endif  // COIL_UI_CONTROL_TABLE_H_
