/*
 * Chooses the window's colours: the designed grey and black, or the system's button face and text
 * while Refresh finds a high-contrast theme on. The grey brush is created once and deleted here,
 * while system brushes are only borrowed.
 */
#include "ui/win32/window_colours.h"

namespace coil::ui {

WindowColours::WindowColours() : grey_brush_(CreateSolidBrush(kLightGrey)) {
  Refresh();
}

WindowColours::~WindowColours() {
  if (grey_brush_ != nullptr) DeleteObject(grey_brush_);
}

void WindowColours::Refresh() {
  HIGHCONTRASTW contrast = {};
  contrast.cbSize = sizeof(contrast);
  // Where Windows gives no answer, the theme counts as not high-contrast and the designed colours
  // stay.
  high_contrast_ = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast),
                                         &contrast, 0) &&
                   (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF WindowColours::face() const {
  return high_contrast_ ? GetSysColor(COLOR_BTNFACE) : kLightGrey;
}

// A grey brush that could not be created falls back to the system brush too.
HBRUSH WindowColours::face_brush() const {
  // The system's brushes are shared and never deleted.
  return high_contrast_ || grey_brush_ == nullptr
             ? GetSysColorBrush(COLOR_BTNFACE)
             : grey_brush_;
}

COLORREF WindowColours::text() const {
  return high_contrast_ ? GetSysColor(COLOR_BTNTEXT) : kBlack;
}

}  // namespace coil::ui
