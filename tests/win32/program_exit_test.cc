// The program itself, started as a user starts it: where the keyboard is
// when its window appears, and its exit status when Alt+F4 or «Выход» ends
// it. The program's path comes in COIL_PROGRAM.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/win32/keyboard_input.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "ui/control_table.h"
#include "ui/win32/vorlet.h"
#include "ui/win32/wide_text.h"

namespace coil::ui::testing {
namespace {

// A path from the build, which under Wine is a Unix one: Wine's Z: drive
// is the Unix root.
std::wstring ProgramPath() {
  const char* path = std::getenv("COIL_PROGRAM");
  if (path == nullptr) return L"";
  std::wstring wide = Wide(path);
  if (!wide.empty() && wide[0] == L'/') {
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    wide = L"Z:" + wide;
  }
  return wide;
}

struct FoundWindow {
  DWORD process;
  HWND window;
};

BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM lparam) {
  auto& found = *reinterpret_cast<FoundWindow*>(lparam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == found.process && ClassOf(window) == L"Vorlet" &&
      IsWindowVisible(window)) {
    found.window = window;
    return FALSE;
  }
  return TRUE;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = ProgramPath();
    if (path.empty()) GTEST_SKIP() << "COIL_PROGRAM names no program";
    std::wstring command_line = L"\"" + path + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    ASSERT_TRUE(CreateProcessW(path.c_str(), command_line.data(), nullptr,
                               nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process_))
        << "could not start " << Utf8(path) << ": error " << GetLastError();
    FoundWindow found = {process_.dwProcessId, nullptr};
    ASSERT_TRUE(WaitUntil(
        [&] {
          EnumWindows(MatchProgramWindow, reinterpret_cast<LPARAM>(&found));
          return found.window != nullptr;
        },
        20000))
        << "no window within 20 s";
    window_ = found.window;
  }

  void TearDown() override {
    if (process_.hProcess == nullptr) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  HWND Control(const char* name) const {
    return GetDlgItem(window_, ControlId(Row(name)));
  }

  HWND Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)
               ? info.hwndFocus
               : nullptr;
  }

  // The exit status, or -1 if the program still runs after 10 s.
  long ExitStatus() const {
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      return -1;
    }
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<long>(status);
  }

  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

TEST_F(ProgramTest, StartsWithTheKeyboardInText1AndAltF4EndsItWith0) {
  EXPECT_TRUE(WaitUntil([&] { return Focus() == Control("Text1"); }))
      << "no click, and yet the keyboard is not in Text1";
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }))
      << "the window is not in front";
  TypeKeys("2");
  ASSERT_TRUE(WaitUntil([&] { return TextOf(Control("Text1")) == L"2"; }));
  PressKey(VK_F4, {VK_MENU});
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(ProgramTest, ExitButtonEndsItWith0) {
  PostMessageW(Control("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace coil::ui::testing
