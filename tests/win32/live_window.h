// The program's real window in this process, shown on the screen and run by
// the program's own message loop, with a second thread that plays the user:
// it types with real input, clicks with posted messages, and watches the
// window and its boxes from outside, as it must while a modal box blocks the
// window's thread.
#ifndef COIL_TESTS_WIN32_LIVE_WINDOW_H_
#define COIL_TESTS_WIN32_LIVE_WINDOW_H_

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace coil::ui::testing {

// The control's row in the design table; fails the test for an unknown name.
std::size_t Row(std::string_view name);

// The dpi the window is expected at: COIL_TEST_DPI from the environment, set
// by the run that raised the screen's dpi, else 96.
int ExpectedDpi();

// Polls `condition` every 10 ms for up to `timeout_ms`.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms = 5000);

class LiveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Control(std::string_view name) const;
  // The control that has the keyboard, asked of the window's thread.
  HWND Focus() const;
  bool WaitForFocus(std::string_view name) const;
  // For a failure message: the name of the control with the keyboard.
  std::string FocusName() const;

  // Runs the program's message loop until the window is gone, while `user`
  // runs on a second thread. Whatever the user leaves open is closed after
  // it returns. Returns the status the loop ended with.
  int RunWithUser(const std::function<void()>& user);

  HWND window_ = nullptr;
  DWORD window_thread_ = 0;
};

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_WIN32_LIVE_WINDOW_H_
