// The program's one window on Windows: the coil's two sizes, the choice of
// the known quantity and its value, and the buttons that calculate and end
// the program. The controls hold all of the program's state.
#ifndef COIL_UI_WIN32_VORLET_H_
#define COIL_UI_WIN32_VORLET_H_

#include <windows.h>

#include <cstddef>

namespace coil::ui {

inline constexpr wchar_t kVorletClass[] = L"Vorlet";

// A control's id is its row in the design table plus this. The dialog keys
// send IDOK (1) and IDCANCEL (2, Escape) as commands, so no control may
// have either: Escape must not press a button.
inline constexpr int kFirstControlId = 100;

constexpr int ControlId(std::size_t row) {
  return kFirstControlId + static_cast<int>(row);
}

// Registers the window's class; false if Windows refuses.
bool RegisterVorletClass(HINSTANCE instance);

// Creates the window with its controls, placed and laid out at the dpi of
// the screen it is on, and not yet shown; nullptr if Windows refuses. The
// window ends the message loop (WM_QUIT, status 0) when it is destroyed.
HWND CreateVorlet(HINSTANCE instance);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_VORLET_H_
