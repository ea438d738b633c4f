#include "ui/win32/window_font.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "ui/win32/wide_text.h"
#include "ui/window_design.h"

namespace coil::ui {
namespace {

HFONT CreateDesignedFont(const wchar_t* face, int pixels) {
  LOGFONTW design = {};
  design.lfHeight = -pixels;  // The character height, without leading.
  design.lfWeight =
      kWindowFont.weight == FontWeight::kBold ? FW_BOLD : FW_NORMAL;
  static_assert(kWindowFont.script == FontScript::kCyrillic);
  design.lfCharSet = RUSSIAN_CHARSET;
  design.lfOutPrecision = OUT_DEFAULT_PRECIS;
  design.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  design.lfQuality = DEFAULT_QUALITY;
  design.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::wcsncpy(design.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&design);
}

// MS Sans Serif is a bitmap face with a few sizes; asked for another size,
// or missing, Windows gives the nearest size or another face instead. The
// face is kept only where it is itself and draws the height asked for.
bool DrawsAsAsked(HFONT font, const wchar_t* face, int pixels) {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return false;
  const HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics = {};
  wchar_t chosen[LF_FACESIZE] = {};
  const bool measured = GetTextMetricsW(screen, &metrics) &&
                        GetTextFaceW(screen, LF_FACESIZE, chosen) > 0;
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return measured && std::wstring_view(chosen) == face &&
         metrics.tmHeight - metrics.tmInternalLeading == pixels;
}

}  // namespace

// The designed face where Windows has it at this size; otherwise the first
// fallback, MS Sans Serif's TrueType successor, which draws every size.
// Windows' own font mapper stands in for that where it is missing.
WindowFont::WindowFont(UINT dpi) {
  const int pixels = FontPixels(static_cast<int>(dpi));
  const std::wstring face = Wide(kWindowFont.face);
  font_ = CreateDesignedFont(face.c_str(), pixels);
  if (font_ != nullptr && DrawsAsAsked(font_, face.c_str(), pixels)) return;
  if (font_ != nullptr) DeleteObject(font_);
  font_ = CreateDesignedFont(Wide(kWindowFont.fallbacks[0]).c_str(), pixels);
}

WindowFont::~WindowFont() {
  if (font_ != nullptr) DeleteObject(font_);
}

}  // namespace coil::ui
