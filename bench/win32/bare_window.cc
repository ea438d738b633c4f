// What any Windows program needs to show eleven controls: a window class, a
// window, and the controls at the calculator's places, with nothing else
// (no font, colours, dpi handling or dialog keys). bench/startup_wine.sh
// times the calculator's start next to this one's. Built a second time
// with BARE_WINDOW_THEMED, it also asks for the themed controls of common
// controls 6, as the calculator does, with the calculator's resources.
#include <windows.h>
#ifdef BARE_WINDOW_THEMED
#include <commctrl.h>
#endif

#include "ui/control_table.h"

namespace {

const wchar_t* ClassFor(coil::ui::ControlKind kind) {
  switch (kind) {
    case coil::ui::ControlKind::kLabel:
      return L"STATIC";
    case coil::ui::ControlKind::kTextBox:
      return L"EDIT";
    default:
      return L"BUTTON";
  }
}

DWORD StyleFor(coil::ui::ControlKind kind) {
  switch (kind) {
    case coil::ui::ControlKind::kTextBox:
      return WS_BORDER;
    case coil::ui::ControlKind::kOptionButton:
      return BS_AUTORADIOBUTTON;
    case coil::ui::ControlKind::kPushButton:
      return BS_PUSHBUTTON;
    default:
      return 0;
  }
}

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wparam,
                          LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
#ifdef BARE_WINDOW_THEMED
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
#endif
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = BareProc;
  window_class.hInstance = instance;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassW(&window_class);
  const coil::ui::PixelRect client =
      coil::ui::ToPixels(coil::ui::kClientArea, 96);
  RECT frame = {0, 0, client.width, client.height};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  const HWND window = CreateWindowExW(
      0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, client.left,
      client.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
      nullptr, instance, nullptr);
  for (const coil::ui::ControlDesign& design : coil::ui::kControls) {
    const coil::ui::PixelRect place = coil::ui::ToPixels(design.rect, 96);
    CreateWindowExW(0, ClassFor(design.kind), L"",
                    WS_CHILD | WS_VISIBLE | StyleFor(design.kind), place.left,
                    place.top, place.width, place.height, window, nullptr,
                    instance, nullptr);
  }
  ShowWindow(window, show_command);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
