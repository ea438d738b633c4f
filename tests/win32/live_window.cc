/*
 * Shared setup for tests that drive the real window. SetUp creates and shows the window on the
 * test thread, so RunWithUser can run the message loop there while the user function runs on a
 * second thread. Row and Control turn a design name into a control handle, and TearDown destroys
 * what is left and drains the queue.
 */
#include "tests/win32/live_window.h"

#include <cstdlib>
#include <thread>

#include "tests/win32/message_box_reader.h"
#include "ui/control_table.h"
#include "ui/win32/program.h"
#include "ui/win32/vorlet.h"

namespace coil::ui::testing {

std::size_t Row(std::string_view name) {
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kControls[row].name == name) return row;
  }
  // Row 0 is still returned after the failure, so callers index kControls with a valid row.
  ADD_FAILURE() << "no control named " << name;
  return 0;
}

int ExpectedDpi() {
  const char* dpi = std::getenv("COIL_TEST_DPI");
  // An unset, non-numeric or non-positive value gives 96: "144" gives 144, while "abc" makes atoi
  // return 0 and so gives 96.
  return dpi != nullptr && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(10);
  }
  return true;
}

void LiveWindowTest::SetUp() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  ASSERT_TRUE(RegisterVorletClass(instance));
  window_ = CreateVorlet(instance);
  ASSERT_NE(window_, nullptr);
  window_thread_ = GetCurrentThreadId();
  // As the program starts it: shown, and so active with the keyboard.
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
}

void LiveWindowTest::TearDown() {
  if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
  // The window's end posts WM_QUIT; it must not end the next test's loop.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

HWND LiveWindowTest::Control(std::string_view name) const {
  return GetDlgItem(window_, ControlId(Row(name)));
}

HWND LiveWindowTest::Focus() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  // GetGUIThreadInfo reports the focus of window_thread_ from any thread, where GetFocus would see
  // only the calling thread's own focus.
  return GetGUIThreadInfo(window_thread_, &info) ? info.hwndFocus : nullptr;
}

bool LiveWindowTest::WaitForFocus(std::string_view name) const {
  const HWND control = Control(name);
  return WaitUntil([&] { return Focus() == control; });
}

std::string LiveWindowTest::FocusName() const {
  const HWND focus = Focus();
  for (const ControlDesign& design : kControls) {
    if (Control(design.name) == focus) return std::string(design.name);
  }
  return focus == nullptr ? "nothing" : "a window outside the controls";
}

int LiveWindowTest::RunWithUser(const std::function<void()>& user) {
  std::thread user_thread([&] {
    user();
    // A box still open is answered, and its end awaited, before WM_CLOSE is posted to the window.
    if (const HWND box = FindMessageBox(window_)) {
      AnswerMessageBox(box);
      WaitUntil([&] { return !IsWindow(box); });
    }
    if (IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
  });
  const int status = RunMessageLoop(window_);
  user_thread.join();
  return status;
}

}  // namespace coil::ui::testing
