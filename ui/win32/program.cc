#include "ui/win32/program.h"

#include <commctrl.h>

#include "ui/win32/vorlet.h"

namespace coil::ui {

int RunProgram(HINSTANCE instance, int show_command) {
  // The themed controls of the manifest's common controls 6.
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  if (!RegisterVorletClass(instance)) return 1;
  const HWND window = CreateVorlet(instance);
  if (window == nullptr) return 1;
  // A shortcut may ask for a minimized start; this window has no way back
  // from that (no taskbar button, no minimize box), so it starts normal.
  ShowWindow(window, show_command);
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  UpdateWindow(window);
  return RunMessageLoop(window);
}

int RunMessageLoop(HWND window) {
  MSG message = {};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return 1;
    if (IsWindow(window) && IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace coil::ui
