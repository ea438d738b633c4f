#include "ui/win32/vorlet.h"

#include <windows.h>

#include <array>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/spoken_text.h"
#include "ui/win32/accessible_control.h"
#include "ui/win32/push_button_face.h"
#include "ui/win32/screen_dpi.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/window_colours.h"
#include "ui/win32/window_font.h"
#include "ui/win32/work_area.h"
#include "ui/window_design.h"

namespace coil::ui {
namespace {

// A sizable tool-window frame with a caption and nothing else in it: no
// system menu, so no close box, and no minimize or maximize box. A tool
// window stays off the taskbar.
constexpr DWORD kFrameStyle = WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_TOOLWINDOW;

constexpr std::size_t kOption1 = Row("Option1");
constexpr std::size_t kOption2 = Row("Option2");

constexpr auto kCreationOrder = CreationOrder();

struct ControlClass {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
};

// What each kind of control is on Windows. The keyboard's groups: every
// control starts one, but for an option button that follows another, so
// that the arrow keys move between the options.
ControlClass ClassOf(std::size_t position_in_creation) {
  const ControlDesign& design = kControls[kCreationOrder[position_in_creation]];
  const bool follows_option =
      position_in_creation > 0 &&
      kControls[kCreationOrder[position_in_creation - 1]].kind ==
          ControlKind::kOptionButton;
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (design.kind) {
    case ControlKind::kLabel:
      return {L"STATIC", kChild | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::kTextBox:
      return {L"EDIT",
              kChild | WS_GROUP | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
              WS_EX_CLIENTEDGE};
    case ControlKind::kOptionButton:
      return {L"BUTTON",
              kChild | BS_AUTORADIOBUTTON |
                  (follows_option ? 0 : WS_GROUP | WS_TABSTOP),
              0};
    case ControlKind::kPushButton:
      return {L"BUTTON",
              kChild | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0};
  }
  return {L"STATIC", kChild, 0};
}

// The frame around the client area at its designed place and size.
RECT DesignedFrame(UINT dpi) {
  const PixelRect client = ToPixels(kClientArea, static_cast<int>(dpi));
  return FrameAround({client.left, client.top, client.left + client.width,
                      client.top + client.height},
                     kFrameStyle, kFrameExStyle, dpi);
}

class Vorlet {
 public:
  explicit Vorlet(HWND window) : window_(window) {}

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  // A message reaches the window while another is being handled (a close
  // while the results box is up, say): the object stays until the outermost
  // message is done, so the window being destroyed by an inner one leaves
  // the outer handler's object in place.
  void Enter() { ++running_; }
  // True once the window is gone and no message of it runs any more.
  bool Leave(UINT message) {
    if (message == WM_NCDESTROY) window_gone_ = true;
    return --running_ == 0 && window_gone_;
  }

 private:
  void CreateControls();
  void GiveSpokenTexts();
  void LayOut(UINT dpi);
  void Recolour();
  // Moves the window's top-left corner to (left, top), sized as `frame`.
  void Place(int left, int top, const RECT& frame);
  HWND Control(std::size_t row) const { return controls_[row]; }

  void OnCommand(int id, int code);
  void OnActivate(bool active);
  HBRUSH LabelColours(HDC dc);
  int DefaultButtonId() const;

  void Option1Click();
  void Option2Click();
  void Command1Click();
  void Command2Click();
  void ShowPrompt(std::string_view prompt);
  CalculationOutcome Calculate() const;

  HWND window_;
  int running_ = 0;
  bool window_gone_ = false;
  std::array<HWND, kControls.size()> controls_ = {};
  std::unique_ptr<WindowFont> font_;
  WindowColours colours_;
  // Where the keyboard goes back to when the window is active again.
  HWND focus_ = nullptr;
};

void Vorlet::CreateControls() {
  const auto instance =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  for (std::size_t position = 0; position < kCreationOrder.size(); ++position) {
    const std::size_t row = kCreationOrder[position];
    const ControlClass control_class = ClassOf(position);
    controls_[row] = CreateWindowExW(
        control_class.ex_style, control_class.window_class,
        Wide(kControls[row].initial_text).c_str(), control_class.style, 0, 0, 0,
        0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row))), instance,
        nullptr);
    if (kControls[row].kind == ControlKind::kTextBox) {
      // 0 lifts the limit of 30,000 characters to the most an edit holds.
      SendMessageW(controls_[row], EM_SETLIMITTEXT, 0, 0);
    }
  }
  focus_ = Control(kStartField);
  GiveSpokenTexts();
}

// What a screen reader says as on the other desktops: Text3 is named by the
// prompt above it in its spoken form, and until there is a prompt by what
// to do first; each option describes, after the group's label, the prompt
// it brings up.
void Vorlet::GiveSpokenTexts() {
  const HWND label4 = Control(kPromptLabel);
  GiveScreenReaderTexts(Control(kKnownValueField),
                        {[label4] {
                           const std::string prompt = Utf8(WindowText(label4));
                           return Wide(prompt.empty()
                                           ? std::string(kNoChoiceYetName)
                                           : SpokenForm(prompt));
                         },
                         {}});
  GiveScreenReaderTexts(
      label4,
      {[label4] { return Wide(SpokenForm(Utf8(WindowText(label4)))); }, {}});
  const std::string_view group = kControls[kOptionGroupLabel].initial_text;
  for (const OptionDesign& option : kOptions) {
    const std::wstring description =
        Wide(std::string(group) + SpokenForm(option.prompt));
    GiveScreenReaderTexts(Control(option.row),
                          {{}, [description] { return description; }});
  }
}

void Vorlet::LayOut(UINT dpi) {
  auto font = std::make_unique<WindowFont>(dpi);
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    const PixelRect place =
        ToPixels(kControls[row].rect, static_cast<int>(dpi));
    SetWindowPos(controls_[row], nullptr, place.left, place.top, place.width,
                 place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(controls_[row], WM_SETFONT,
                 reinterpret_cast<WPARAM>(font->handle()), TRUE);
  }
  // The old font goes only once no control uses it.
  font_ = std::move(font);
}

void Vorlet::Place(int left, int top, const RECT& frame) {
  SetWindowPos(window_, nullptr, left, top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Vorlet::Recolour() {
  colours_.Refresh();
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

int Vorlet::DefaultButtonId() const {
  // As in a dialog: Enter presses the push button that has the keyboard,
  // and «Подсчёт» from anywhere else.
  const HWND focus = GetFocus();
  for (std::size_t row : {kCalculateButton, kExitButton}) {
    if (focus == Control(row)) return ControlId(row);
  }
  return ControlId(kCalculateButton);
}

void Vorlet::OnCommand(int id, int code) {
  if (id == ControlId(kOption1) && code == BN_CLICKED) {
    Option1Click();
  } else if (id == ControlId(kOption2) && code == BN_CLICKED) {
    Option2Click();
  } else if (id == ControlId(kCalculateButton) && code == BN_CLICKED) {
    Command1Click();
  } else if (id == ControlId(kExitButton) && code == BN_CLICKED) {
    Command2Click();
  } else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
    // Which button is the default follows the keyboard: redraw both.
    InvalidateRect(Control(kCalculateButton), nullptr, FALSE);
    InvalidateRect(Control(kExitButton), nullptr, FALSE);
  }
  // Anything else, IDOK and IDCANCEL from the dialog keys among them, is
  // not ours to act on.
}

void Vorlet::OnActivate(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
    return;
  }
  if (focus_ != nullptr && IsWindow(focus_)) SetFocus(focus_);
}

HBRUSH Vorlet::LabelColours(HDC dc) {
  SetTextColor(dc, colours_.text());
  SetBkColor(dc, colours_.face());
  return colours_.face_brush();
}

void Vorlet::Option1Click() {
  if (SendMessageW(Control(kOption1), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    ShowPrompt(PromptOf(kOption1));
  }
}

void Vorlet::Option2Click() {
  if (SendMessageW(Control(kOption2), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    ShowPrompt(PromptOf(kOption2));
  }
}

void Vorlet::ShowPrompt(std::string_view prompt) {
  SetWindowTextW(Control(kPromptLabel), Wide(prompt).c_str());
  // Text3's name follows the prompt.
  AnnounceNameChange(Control(kKnownValueField));
}

CalculationOutcome Vorlet::Calculate() const {
  try {
    const auto text = [this](std::size_t row) {
      return Utf8(WindowText(Control(row)));
    };
    return RunCalculation(
        text(kCalculationInputs[0]), text(kCalculationInputs[1]),
        text(kCalculationInputs[2]), text(kCalculationInputs[3]));
  } catch (const std::bad_alloc&) {
    // A run without the memory for its texts fails as any run that cannot
    // finish.
    return FailureOutcome();
  }
}

void Vorlet::Command1Click() {
  const CalculationOutcome outcome = Calculate();
  const HWND focus = GetFocus();
  // Owned by the window, which takes no input while the box is up; no icon.
  MessageBoxW(window_, Wide(outcome.text).c_str(), Wide(outcome.title).c_str(),
              MB_OK | MB_APPLMODAL);
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

void Vorlet::Command2Click() { DestroyWindow(window_); }

LRESULT Vorlet::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: {
      CreateControls();
      // The focus is always shown, as on the Qt desktops: the window
      // starts with the keyboard in a field, and Windows would otherwise
      // hide focus rectangles until the first Tab.
      SendMessageW(window_, WM_CHANGEUISTATE,
                   MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      const UINT dpi = WindowDpi(window_);
      LayOut(dpi);
      const RECT frame = DesignedFrame(dpi);
      const RECT start = MovedIntoWorkArea(frame);
      Place(start.left, start.top, frame);
      return 0;
    }
    case WM_GETDPISCALEDSIZE: {
      // Before a move to another dpi: the size the design has there, which
      // WM_DPICHANGED then gives the window.
      const RECT frame = DesignedFrame(static_cast<UINT>(wparam));
      *reinterpret_cast<SIZE*>(lparam) = {frame.right - frame.left,
                                          frame.bottom - frame.top};
      return TRUE;
    }
    case WM_DPICHANGED: {
      // Moved to a screen of another density, or the user changed it: the
      // same design at the new dpi, where Windows suggests putting it.
      const UINT dpi = HIWORD(wparam);
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      LayOut(dpi);
      Place(suggested.left, suggested.top, DesignedFrame(dpi));
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, colours_.face_brush());
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      // Labels take the window's colours; option buttons ask here too, and
      // keep the system's.
      const auto control = reinterpret_cast<HWND>(lparam);
      for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (controls_[row] == control &&
            kControls[row].kind == ControlKind::kLabel) {
          return reinterpret_cast<LRESULT>(
              LabelColours(reinterpret_cast<HDC>(wparam)));
        }
      }
      break;
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(colours_.face_brush());
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType != ODT_BUTTON) break;
      DrawPushButton(item, colours_,
                     static_cast<int>(item.CtlID) == DefaultButtonId());
      return TRUE;
    }
    case DM_GETDEFID:
      return MAKELRESULT(DefaultButtonId(), DC_HASDEFID);
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wparam) != WA_INACTIVE);
      return 0;
    case WM_SETTINGCHANGE:
      if (wparam == SPI_SETHIGHCONTRAST) Recolour();
      break;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      Recolour();
      break;
    case WM_CLOSE:
      // Alt+F4, or a close asked by another program: the same end as
      // «Выход».
      Command2Click();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK VorletProc(HWND window, UINT message, WPARAM wparam,
                            LPARAM lparam) {
  auto* vorlet =
      reinterpret_cast<Vorlet*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    vorlet = new (std::nothrow) Vorlet(window);
    if (vorlet == nullptr) return FALSE;
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(vorlet));
  }
  if (vorlet == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // No message of the window reaches the object after this one.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  vorlet->Enter();
  LRESULT result = 0;
  // An exception must not unwind through Windows' own frames: what the
  // message was doing is given up, and the window goes on.
  try {
    result = vorlet->Handle(message, wparam, lparam);
  } catch (...) {
    result = message == WM_CREATE ? -1 : 0;
  }
  if (vorlet->Leave(message)) delete vorlet;
  return result;
}

}  // namespace

bool RegisterVorletClass(HINSTANCE instance) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = VorletProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kVorletClass;
  return RegisterClassExW(&window_class) != 0 ||
         GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateVorlet(HINSTANCE instance) {
  return CreateWindowExW(kFrameExStyle, kVorletClass, Wide(kCaption).c_str(),
                         kFrameStyle, 0, 0, 0, 0, nullptr, nullptr, instance,
                         nullptr);
}

}  // namespace coil::ui
