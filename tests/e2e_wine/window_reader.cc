// Reads the running program's window and boxes from another process, as an
// automation tool does on Windows, for the end-to-end test's script; all
// input comes from the real X keyboard and mouse, not from here.
//
//   coil_window_reader window     waits for the window; prints its client
//                                 area on the screen: X Y WIDTH HEIGHT
//   coil_window_reader frame      the window's frame: X Y WIDTH HEIGHT
//   coil_window_reader box-frame  the same for its message box
//   coil_window_reader middle N   the screen point in the middle of control N
//   coil_window_reader fields     Text1, Text2, Text3 and Label4, a line each
//   coil_window_reader focus      the name of the control with the keyboard
//   coil_window_reader box        waits for the window's message box; prints
//                                 its title, its text (a line for each line),
//                                 then "buttons: N" and "icon: yes|no"
//   coil_window_reader no-box     waits until no box is shown
//   coil_window_reader accessible what a screen reader is told of each
//                                 control, a line each
//   coil_window_reader click N    posts a click to control N, as a tool does
//   coil_window_reader set N TEXT puts ASCII TEXT in control N
//
// Waits last up to 10 s; exit status 1 when what was waited for never came.
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/win32/accessible_reader.h"
#include "tests/win32/message_box_reader.h"
#include "ui/control_table.h"
#include "ui/win32/vorlet.h"
#include "ui/win32/wide_text.h"

namespace coil::ui::testing {
namespace {

constexpr DWORD kWaitMs = 10000;

void Print(std::wstring_view line) {
  std::string utf8 = Utf8(line);
  utf8 += '\n';
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

HWND FindProgramWindow() {
  const ULONGLONG deadline = GetTickCount64() + kWaitMs;
  for (;;) {
    const HWND window = FindWindowW(kVorletClass, nullptr);
    if (window != nullptr && IsWindowVisible(window)) return window;
    if (GetTickCount64() > deadline) return nullptr;
    Sleep(20);
  }
}

HWND ControlNamed(HWND window, std::string_view name) {
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kControls[row].name == name) {
      return GetDlgItem(window, ControlId(row));
    }
  }
  return nullptr;
}

int Run(std::string_view command, std::string_view argument,
        std::string_view text) {
  const HWND window = FindProgramWindow();
  if (window == nullptr) {
    std::fputs("no window of class Vorlet\n", stderr);
    return 1;
  }
  if (command == "window") {
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::printf("%ld %ld %ld %ld\n", client.left, client.top,
                client.right - client.left, client.bottom - client.top);
    return 0;
  }
  if (command == "frame" || command == "box-frame") {
    const HWND framed =
        command == "frame" ? window : WaitForMessageBox(window, kWaitMs);
    if (framed == nullptr) return 1;
    RECT rect;
    GetWindowRect(framed, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top);
    return 0;
  }
  if (command == "middle") {
    const HWND control = ControlNamed(window, argument);
    if (control == nullptr) return 1;
    RECT rect;
    GetWindowRect(control, &rect);
    std::printf("%ld %ld\n", (rect.left + rect.right) / 2,
                (rect.top + rect.bottom) / 2);
    return 0;
  }
  if (command == "fields") {
    for (const char* name : {"Text1", "Text2", "Text3", "Label4"}) {
      Print(TextOf(ControlNamed(window, name)));
    }
    return 0;
  }
  if (command == "focus") {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    for (const ControlDesign& design : kControls) {
      if (ControlNamed(window, design.name) == info.hwndFocus) {
        Print(Wide(design.name));
        return 0;
      }
    }
    Print(L"none");
    return 0;
  }
  if (command == "box") {
    const HWND box = WaitForMessageBox(window, kWaitMs);
    if (box == nullptr) return 1;
    const MessageBoxContents contents = ReadMessageBox(box);
    Print(contents.title);
    std::wstring text = contents.text;
    for (wchar_t& c : text) {
      if (c == L'\r') c = L'\n';
    }
    Print(text);
    Print(L"buttons: " + std::to_wstring(contents.buttons.size()));
    Print(contents.has_icon ? L"icon: yes" : L"icon: no");
    return 0;
  }
  if (command == "no-box") {
    const ULONGLONG deadline = GetTickCount64() + kWaitMs;
    while (FindMessageBox(window) != nullptr) {
      if (GetTickCount64() > deadline) return 1;
      Sleep(20);
    }
    return 0;
  }
  if (command == "click" || command == "set") {
    const HWND control = ControlNamed(window, argument);
    if (control == nullptr) return 1;
    if (command == "click") {
      PostMessageW(control, BM_CLICK, 0, 0);
    } else {
      SendMessageW(control, WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(Wide(text).c_str()));
    }
    return 0;
  }
  if (command == "accessible") {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const ControlDesign& design : kControls) {
      Print(Wide(design.name) + L": " +
            Describe(ReadAccessible(ControlNamed(window, design.name))));
    }
    CoUninitialize();
    return 0;
  }
  std::fputs("unknown command\n", stderr);
  return 2;
}

}  // namespace
}  // namespace coil::ui::testing

int main(int argc, char** argv) {
  // Screen coordinates in the screen's own pixels, whatever its dpi.
  SetProcessDPIAware();
  // UTF-8 out as it is, lines ending in LF only.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return 2;
  return coil::ui::testing::Run(argv[1], argc > 2 ? argv[2] : "",
                                argc > 3 ? argv[3] : "");
}
