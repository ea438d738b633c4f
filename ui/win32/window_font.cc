#include "ui/win32/window_font.h"

#include <cwchar>
#include <string_view>

namespace coil::ui {
namespace {

constexpr wchar_t kDesignedFace[] = L"MS Sans Serif";
// MS Sans Serif's TrueType successor, with the same shapes and widths; it
// draws every size.
constexpr wchar_t kScalableFace[] = L"Microsoft Sans Serif";

HFONT CreateBoldFont(const wchar_t* face, int pixels) {
  LOGFONTW design = {};
  design.lfHeight = -pixels;  // The character height, without leading.
  design.lfWeight = FW_BOLD;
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

// The character height, in pixels, that 8.25 points take at `dpi`.
int WindowFontPixels(UINT dpi) {
  return MulDiv(825, static_cast<int>(dpi), 7200);
}

}  // namespace

WindowFont::WindowFont(UINT dpi) {
  const int pixels = WindowFontPixels(dpi);
  font_ = CreateBoldFont(kDesignedFace, pixels);
  if (font_ != nullptr && DrawsAsAsked(font_, kDesignedFace, pixels)) return;
  if (font_ != nullptr) DeleteObject(font_);
  font_ = CreateBoldFont(kScalableFace, pixels);
}

WindowFont::~WindowFont() {
  if (font_ != nullptr) DeleteObject(font_);
}

}  // namespace coil::ui
