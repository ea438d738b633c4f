// Reads a message box from outside, as an automation tool does on Windows:
// the box is a "#32770" window owned by the window that showed it, its text
// in a static control, its answers in buttons. A modal box blocks the thread
// that shows it, so this runs on another thread or in another process.
#ifndef COIL_TESTS_WIN32_MESSAGE_BOX_READER_H_
#define COIL_TESTS_WIN32_MESSAGE_BOX_READER_H_

#include <windows.h>

#include <string>
#include <vector>

namespace coil::ui::testing {

struct MessageBoxContents {
  std::wstring title;
  std::wstring text;
  std::vector<std::wstring> buttons;
  bool has_icon = false;
};

// The visible message box owned by `owner`, or nullptr.
HWND FindMessageBox(HWND owner);

// Polls for that box for up to `timeout_ms`; nullptr if none came.
HWND WaitForMessageBox(HWND owner, DWORD timeout_ms);

MessageBoxContents ReadMessageBox(HWND box);

// The static control that shows the box's text.
HWND MessageBoxTextControl(HWND box);

// Presses the box's first button the way a click does, without waiting
// for the box to close (a sent click would wait as long as the box is up).
void AnswerMessageBox(HWND box);

// The whole text of a window, also one of another thread or process.
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_WIN32_MESSAGE_BOX_READER_H_
