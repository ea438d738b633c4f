/*
 * Builds SendInput batches of real keyboard events. Each key goes down and then up, with both its
 * virtual key and its scan code. Modifiers are pressed first and released in reverse order. ASCII
 * text becomes keys through the current keyboard layout, with Shift added where the layout needs
 * it.
 */
#include "tests/win32/keyboard_input.h"

#include <vector>

namespace coil::ui::testing {
namespace {

INPUT Key(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void PressKey(WORD key, std::initializer_list<WORD> held) {
  std::vector<INPUT> inputs;
  for (WORD modifier : held) inputs.push_back(Key(modifier, false));
  inputs.push_back(Key(key, false));
  inputs.push_back(Key(key, true));
  // Releases the held keys last-pressed-first, so {VK_CONTROL, VK_SHIFT} lets go of Shift before
  // Control.
  for (auto it = held.end(); it != held.begin();) {
    inputs.push_back(Key(*--it, true));
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void TypeKeys(std::string_view ascii) {
  for (char c : ascii) {
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(c));
    const WORD key = LOBYTE(scan);
    // Bit 0 of VkKeyScanW's high byte means the character needs Shift.
    if (HIBYTE(scan) & 1) {
      PressKey(key, {VK_SHIFT});
    } else {
      PressKey(key);
    }
  }
}

}  // namespace coil::ui::testing
