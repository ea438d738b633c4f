// The Windows API's UTF-16 strings to and from the core's UTF-8.
#ifndef COIL_UI_WIN32_WIDE_TEXT_H_
#define COIL_UI_WIN32_WIDE_TEXT_H_

#include <windows.h>

#include <string>
#include <string_view>

namespace coil::ui {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The whole text of a window or control, however long.
std::wstring WindowText(HWND window);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_WIDE_TEXT_H_
