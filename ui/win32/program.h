// The program from start to end on Windows: the window and its message loop.
#ifndef COIL_UI_WIN32_PROGRAM_H_
#define COIL_UI_WIN32_PROGRAM_H_

#include <windows.h>

namespace coil::ui {

// Shows the window and runs until the user ends the program; returns the
// program's exit status.
int RunProgram(HINSTANCE instance, int show_command);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_PROGRAM_H_
