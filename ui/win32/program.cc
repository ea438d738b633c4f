#include "ui/win32/program.h"

#include <commctrl.h>
#include <objbase.h>

#include "ui/win32/vorlet.h"

namespace coil::ui {
namespace {

bool ShownNormal(HWND window) {
  return IsWindowVisible(window) && !IsIconic(window) && !IsZoomed(window);
}

}  // namespace

int RunProgram(HINSTANCE instance) {
  // Screen readers' calls into the window's objects come through COM, on
  // this thread's messages.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The themed controls of the manifest's common controls 6.
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  int status = 1;
  if (RegisterVorletClass(instance)) {
    if (const HWND window = CreateVorlet(instance)) {
      ShowNormal(window);
      UpdateWindow(window);
      status = RunMessageLoop(window);
    }
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}

void ShowNormal(HWND window) {
  // A shortcut may ask for the window minimized, maximized or hidden, and
  // Windows applies that to the first ShowWindow whatever it asks; this
  // window has no way back from any of them (no taskbar button, no
  // minimize or maximize box, no system menu), so it is shown normal until
  // it is.
  for (int tries = 0; tries < 3 && !ShownNormal(window); ++tries) {
    ShowWindow(window, SW_SHOWNORMAL);
  }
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
