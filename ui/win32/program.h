// The program from start to end on Windows: the window and its message loop.
#ifndef COIL_UI_WIN32_PROGRAM_H_
#define COIL_UI_WIN32_PROGRAM_H_

#include <windows.h>

namespace coil::ui {

// Shows the window and runs until the user ends the program; returns the
// program's exit status.
int RunProgram(HINSTANCE instance);

// Shows the window normal: neither minimized nor maximized nor hidden,
// whatever show command the program was started with.
void ShowNormal(HWND window);

// Runs the messages of this thread until WM_QUIT, giving `window` the
// keyboard of a dialog (Tab, the arrow keys in the option group, Enter);
// returns the status that WM_QUIT carries.
int RunMessageLoop(HWND window);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_PROGRAM_H_
