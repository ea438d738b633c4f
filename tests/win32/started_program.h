// The program itself, started in a process of its own as a user's shortcut
// starts it, and watched from this one. Its path comes in COIL_PROGRAM; a
// test without it is skipped.
#ifndef COIL_TESTS_WIN32_STARTED_PROGRAM_H_
#define COIL_TESTS_WIN32_STARTED_PROGRAM_H_

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string_view>

namespace coil::ui::testing {

class StartedProgramTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Starts the program, with the show command a shortcut would pass in
  // its start-up information, if any, and waits for its window to exist.
  void Start(std::optional<WORD> show_command = std::nullopt);

  HWND Control(std::string_view name) const;
  // The control that has the keyboard in the program's window thread.
  HWND Focus() const;
  // The exit status, or -1 if the program still runs after 10 s.
  long ExitStatus() const;

  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_WIN32_STARTED_PROGRAM_H_
