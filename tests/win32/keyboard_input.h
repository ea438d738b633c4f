// Real keyboard input, as a user's keys reach Windows: SendInput puts them
// in the system's input queue, from where they go to the thread of the
// foreground window and through its message loop (IsDialogMessage and all).
#ifndef COIL_TESTS_WIN32_KEYBOARD_INPUT_H_
#define COIL_TESTS_WIN32_KEYBOARD_INPUT_H_

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace coil::ui::testing {

// Presses `key` while the `held` keys (VK_SHIFT, VK_MENU, ...) are down,
// then lets go of all of them.
void PressKey(WORD key, std::initializer_list<WORD> held = {});

// Types ASCII text key by key, with Shift where the keyboard layout needs it.
void TypeKeys(std::string_view ascii);

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_WIN32_KEYBOARD_INPUT_H_
