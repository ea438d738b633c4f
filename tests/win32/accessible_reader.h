// Reads a control as a screen reader does on Windows, through Active
// Accessibility, from any process: what the control itself answers, and
// what Windows' standard object for it would say, to compare with.
#ifndef COIL_TESTS_WIN32_ACCESSIBLE_READER_H_
#define COIL_TESTS_WIN32_ACCESSIBLE_READER_H_

#include <windows.h>

#include <optional>
#include <string>

namespace coil::ui::testing {

struct AccessibleFacts {
  // Texts are absent where the object has none (S_FALSE, or no string).
  std::optional<std::wstring> name;
  std::optional<std::wstring> value;
  std::optional<std::wstring> description;
  long role = 0;
  long state = 0;
  friend bool operator==(const AccessibleFacts&,
                         const AccessibleFacts&) = default;
};

// What `control` answers for itself (WM_GETOBJECT); nothing if it cannot be
// reached. COM must be set up on the calling thread.
std::optional<AccessibleFacts> ReadAccessible(HWND control);

// What Windows' standard object for `control` says.
std::optional<AccessibleFacts> ReadStandardAccessible(HWND control);

// One line for a report or a failure: name, role, value, state, description.
std::wstring Describe(const std::optional<AccessibleFacts>& facts);

}  // namespace coil::ui::testing

#endif  // COIL_TESTS_WIN32_ACCESSIBLE_READER_H_
