// The push buttons are drawn here rather than by the system: a system
// button takes its face colour from the theme, and the design asks for
// light grey. They look and behave as classic buttons do: raised, sunk
// while pressed, a black frame on the button that Enter presses, and a
// dotted focus rectangle on the one that has the keyboard.
#ifndef COIL_UI_WIN32_PUSH_BUTTON_FACE_H_
#define COIL_UI_WIN32_PUSH_BUTTON_FACE_H_

#include <windows.h>

#include "ui/win32/window_colours.h"

namespace coil::ui {

// Draws an owner-drawn push button as WM_DRAWITEM describes it.
void DrawPushButton(const DRAWITEMSTRUCT& item, const WindowColours& colours,
                    bool is_default);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_PUSH_BUTTON_FACE_H_
