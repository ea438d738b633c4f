#include <windows.h>

#include "ui/win32/program.h"

// The show command is not taken: the window always starts normal.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return coil::ui::RunProgram(instance);
}
