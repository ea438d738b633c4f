// The window's font as designed (kWindowFont: MS Sans Serif, 8.25 points,
// bold, with the Cyrillic character set), at the dpi the window is shown at.
#ifndef COIL_UI_WIN32_WINDOW_FONT_H_
#define COIL_UI_WIN32_WINDOW_FONT_H_

#include <windows.h>

namespace coil::ui {

// Owns one font handle.
class WindowFont {
 public:
  explicit WindowFont(UINT dpi);
  ~WindowFont();
  WindowFont(const WindowFont&) = delete;
  WindowFont& operator=(const WindowFont&) = delete;

  HFONT handle() const { return font_; }

 private:
  HFONT font_;
};

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_WINDOW_FONT_H_
