/*
 * Finds and reads a window's message box from another thread. FindMessageBox enumerates top-level
 * windows for a visible "#32770" window owned by the given window, and WaitForMessageBox repeats
 * that every 10 ms. The reading and answering functions walk the box's visible children and tell
 * text, icon and buttons apart by class and static style.
 */
#include "tests/win32/message_box_reader.h"

namespace coil::ui::testing {
namespace {

struct Search {
  HWND owner;
  HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM lparam) {
  auto& search = *reinterpret_cast<Search*>(lparam);
  if (ClassOf(window) == L"#32770" && IsWindowVisible(window) &&
      GetWindow(window, GW_OWNER) == search.owner) {
    search.found = window;
    // Returning FALSE stops EnumWindows at the first match, so with several boxes the first in
    // enumeration order is found.
    return FALSE;
  }
  return TRUE;
}

bool IsIconStatic(HWND control) {
  // SS_TYPEMASK isolates the static's type bits, so flags such as SS_NOTIFY do not hide SS_ICON.
  return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// Windows leaves the icon's control out of a box without an icon; Wine
// keeps it, empty.
bool ShowsAnIcon(HWND control) {
  return IsIconStatic(control) && SendMessageW(control, STM_GETICON, 0, 0);
}

template <typename Visit>
void ForEachVisibleChild(HWND parent, Visit visit) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) visit(child);
  }
}

}  // namespace

std::wstring TextOf(HWND window) {
  // WM_GETTEXT rather than GetWindowText: only the message reaches the
  // controls of another process.
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // The extra slot holds the terminator WM_GETTEXT writes. The copied count leaves it out, so the
  // resize drops it, and text that grew between the two messages is cut to the first length.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied = SendMessageW(window, WM_GETTEXT, text.size(),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  // A failed GetClassNameW returns 0, giving an empty name that matches no class.
  return std::wstring(name, length > 0 ? length : 0);
}

HWND FindMessageBox(HWND owner) {
  Search search = {owner, nullptr};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForMessageBox(HWND owner, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    if (const HWND box = FindMessageBox(owner)) return box;
    if (GetTickCount64() > deadline) return nullptr;
    Sleep(10);
  }
}

HWND MessageBoxTextControl(HWND box) {
  HWND text = nullptr;
  ForEachVisibleChild(box, [&](HWND child) {
    if (text == nullptr && ClassOf(child) == L"Static" &&
        !IsIconStatic(child) && !TextOf(child).empty()) {
      text = child;
    }
  });
  return text;
}

MessageBoxContents ReadMessageBox(HWND box) {
  MessageBoxContents contents;
  contents.title = TextOf(box);
  if (const HWND text = MessageBoxTextControl(box))
    contents.text = TextOf(text);
  ForEachVisibleChild(box, [&](HWND child) {
    const std::wstring window_class = ClassOf(child);
    if (window_class == L"Button") contents.buttons.push_back(TextOf(child));
    if (window_class == L"Static" && ShowsAnIcon(child)) {
      contents.has_icon = true;
    }
  });
  return contents;
}

void AnswerMessageBox(HWND box) {
  ForEachVisibleChild(box, [&](HWND child) {
    if (box != nullptr && ClassOf(child) == L"Button") {
      PostMessageW(child, BM_CLICK, 0, 0);
      // Clearing box makes the check fail for every later child, so only the first visible button
      // is clicked.
      box = nullptr;
    }
  });
}

}  // namespace coil::ui::testing
