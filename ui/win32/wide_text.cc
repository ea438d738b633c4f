#include "ui/win32/wide_text.h"

#include "ui/utf16_text.h"

namespace coil::ui {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::string_view utf8) {
  const std::u16string utf16 = Utf16FromUtf8(utf8);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Utf8(std::wstring_view wide) { return Utf8FromUtf16(wide); }

std::wstring WindowText(HWND window) {
  // The length is an upper bound (it may count a character pair that the
  // text then gives as one); the text is cut to what was actually copied.
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace coil::ui
