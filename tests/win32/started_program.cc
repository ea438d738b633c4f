/*
 * Starts the program named by COIL_PROGRAM as a separate process and finds its window for a test
 * to inspect. Start launches it, then polls the top-level windows until one owned by that process
 * has the Vorlet class, and stores it in window_. Control, Focus and ExitStatus read from that
 * window and process, so they need Start to have run first. TearDown ends a still-running process
 * and closes both handles, and does nothing when no process was started.
 */
#include "tests/win32/started_program.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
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
  // A Unix path such as /opt/coil becomes Z:\opt\coil.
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

// Shown or not: a window started hidden must be found too.
BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM lparam) {
  // The FoundWindow that Start passes through lparam.
  auto& found = *reinterpret_cast<FoundWindow*>(lparam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == found.process && ClassOf(window) == kVorletClass) {
    found.window = window;
    // FALSE ends the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void StartedProgramTest::Start(std::optional<WORD> show_command) {
  const std::wstring path = ProgramPath();
  if (path.empty()) GTEST_SKIP() << "COIL_PROGRAM names no program";
  // Quoted so that a path with spaces stays one argument; CreateProcessW may write into this
  // buffer, so it is a non-const string.
  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (show_command) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *show_command;
  }
  ASSERT_TRUE(CreateProcessW(path.c_str(), command_line.data(), nullptr,
                             nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process_))
      << "could not start " << Utf8(path) << ": error " << GetLastError();
  // window stays null until the callback matches; WaitUntil polls for up to 20000 ms.
  FoundWindow found = {process_.dwProcessId, nullptr};
  ASSERT_TRUE(WaitUntil(
      [&] {
        EnumWindows(MatchProgramWindow, reinterpret_cast<LPARAM>(&found));
        return found.window != nullptr;
      },
      20000))
      << "no window within 20 s";
  window_ = found.window;
  // The program has shown its window once its thread waits for input.
  WaitForInputIdle(process_.hProcess, 10000);
}

void StartedProgramTest::TearDown() {
  if (process_.hProcess == nullptr) return;
  // A zero timeout only checks whether the process still runs.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, 10000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND StartedProgramTest::Control(std::string_view name) const {
  return GetDlgItem(window_, ControlId(Row(name)));
}

HWND StartedProgramTest::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  // The focus of the thread that owns window_, or null if the query fails.
  return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)
             ? info.hwndFocus
             : nullptr;
}

long StartedProgramTest::ExitStatus() const {
  if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  return static_cast<long>(status);
}

}  // namespace coil::ui::testing
