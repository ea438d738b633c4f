#include "ui/win32/program.h"

namespace coil::ui {

int RunProgram(HINSTANCE instance, int show_command) {
  (void)instance;
  (void)show_command;
  return 0;
}

}  // namespace coil::ui
