// What a screen reader hears of a standard control where the control's own
// answer is not the right one. Windows' screen readers ask a control through
// Active Accessibility (and UI Automation builds on it): a standard control
// answers with its window text, or, for a text box, with the text of the
// label created before it. Where that is not what the user should hear, the
// control answers with its standard object wrapped in one that gives other
// texts and passes everything else through, so its role, state, value,
// keyboard and focus events stay the standard ones.
#ifndef COIL_UI_WIN32_ACCESSIBLE_CONTROL_H_
#define COIL_UI_WIN32_ACCESSIBLE_CONTROL_H_

#include <windows.h>

#include <functional>
#include <string>

namespace coil::ui {

// Each is asked, on the control's thread, whenever a screen reader asks for
// that text; an empty one, or an empty text, keeps the standard answer.
struct ScreenReaderTexts {
  std::function<std::wstring()> name;
  std::function<std::wstring()> description;
};

// Gives `control` these texts for as long as it exists; false if Windows
// refuses.
bool GiveScreenReaderTexts(HWND control, ScreenReaderTexts texts);

// Tells screen readers that the name of `control` has changed; Windows
// raises this by itself only for a control whose own text changed.
void AnnounceNameChange(HWND control);

}  // namespace coil::ui

#endif  // COIL_UI_WIN32_ACCESSIBLE_CONTROL_H_
