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

// 15 twips are one pixel at 96 dpi, the density of the pixels that Qt
// measures in (its device-independent pixels) and of Windows' default screen.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kStandardDpi = 96;

// Twips at a screen's dots per inch, rounded to the nearest pixel: exactly
// twips / 15 at 96 dpi, for every value the design gives (AllWholePixels
// below). Places and sizes here are never negative.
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

// Not constexpr: reached while compiling, it stops the build.
void NoSuchControl();

// The row of the control with this designer name. Only at compile time, so
// that a misspelt name stops the build.
consteval std::size_t Row(std::string_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].name == name) return i;
  }
  NoSuchControl();
  return 0;
}

inline constexpr std::size_t kNoRow = kControls.size();

// For each row, the row of the control that it names, if it is a label that
// names one; kNoRow otherwise.
constexpr std::array<std::size_t, kControls.size()> NamedRows() {
  std::array<std::size_t, kControls.size()> named{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    named[i] = kNoRow;
    for (std::size_t k = 0; k < kControls.size(); ++k) {
      if (kControls[i].kind == ControlKind::kLabel &&
          !kControls[i].names.empty() &&
          kControls[k].name == kControls[i].names) {
        named[i] = k;
      }
    }
  }
  return named;
}
inline constexpr auto kNamedRows = NamedRows();

// The row of the label that names the control in `row` for a screen reader.
consteval std::size_t NamingLabel(std::size_t row) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kNamedRows[i] == row) return i;
  }
  NoSuchControl();
  return 0;
}

constexpr std::size_t CountOf(ControlKind kind) {
  std::size_t count = 0;
  for (const ControlDesign& control : kControls) {
    if (control.kind == kind) ++count;
  }
  return count;
}

// The rows of the controls that take the keyboard (all but the labels), in
// the order Tab visits them: by their tab index.
constexpr std::array<std::size_t,
                     kControls.size() - CountOf(ControlKind::kLabel)>
KeyboardOrder() {
  std::array<std::size_t, kControls.size()> by_tab_index{};
  for (std::size_t i = 0; i < kControls.size(); ++i) by_tab_index[i] = i;
  std::sort(by_tab_index.begin(), by_tab_index.end(),
            [](std::size_t a, std::size_t b) {
              return kControls[a].tab_index < kControls[b].tab_index;
            });
  std::array<std::size_t, kControls.size() - CountOf(ControlKind::kLabel)>
      order{};
  std::size_t next = 0;
  for (std::size_t i : by_tab_index) {
    if (kControls[i].kind != ControlKind::kLabel) order[next++] = i;
  }
  return order;
}

// The order in which to create the controls where, as on Windows, the
// keyboard visits them in creation order and a screen reader names each
// control after the label created right before it: the controls that take
// the keyboard in their keyboard order, each right after the label that
// names it; then the labels that name nothing, by tab index.
constexpr std::array<std::size_t, kControls.size()> CreationOrder() {
  std::array<std::size_t, kControls.size()> order{};
  std::size_t next = 0;
  for (std::size_t i : KeyboardOrder()) {
    for (std::size_t label = 0; label < kControls.size(); ++label) {
      if (kNamedRows[label] == i) order[next++] = label;
    }
    order[next++] = i;
  }
  std::array<std::size_t, kControls.size()> unnamed{};
  std::size_t unnamed_count = 0;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].kind == ControlKind::kLabel && kNamedRows[i] == kNoRow)
      unnamed[unnamed_count++] = i;
  }
  std::sort(unnamed.begin(), unnamed.begin() + unnamed_count,
            [](std::size_t a, std::size_t b) {
              return kControls[a].tab_index < kControls[b].tab_index;
            });
  for (std::size_t k = 0; k < unnamed_count; ++k) order[next++] = unnamed[k];
  return order;
}

}  // namespace coil::ui

#endif  // COIL_UI_CONTROL_TABLE_H_
