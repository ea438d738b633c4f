// The window's colours: light grey with black text, as designed, except
// where the user runs a high-contrast theme; then the system's colours, as
// Windows asks of every program.
#ifndef COIL_UI_WIN32_WINDOW_COLOURS_H_
#define COIL_UI_WIN32_WINDOW_COLOURS_H_

#include <windows.h>

#include "ui/window_design.h"

namespace coil::ui {

inline constexpr COLORREF kLightGrey =
    RGB(kBackgroundColour.red, kBackgroundColour.green, kBackgroundColour.blue);
inline constexpr COLORREF kBlack =
    RGB(kForegroundColour.red, kForegroundColour.green, kForegroundColour.blue);

class WindowColours {
 public:
  WindowColours();
  ~WindowColours();
  WindowColours(const WindowColours&) = delete;
  WindowColours& operator=(const WindowColours&) = delete;

  // Reads the theme again; call when the system says it changed.
  void Refresh();

  // The background of the window, its labels and its push buttons.
  COLORREF face() const;
  HBRUSH face_brush() const;
  COLORREF text() const;

 private:
  bool high_contrast_ = false;
  HBRUSH grey_brush_;
};

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_WINDOW_COLOURS_H_
