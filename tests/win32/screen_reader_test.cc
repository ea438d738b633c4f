// What a screen reader on Windows is told of every control, read from
// another process through Active Accessibility as a screen reader reads it:
// before any choice, after each option, after a calculation; and the event
// that tells it Text3's name has changed.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "tests/win32/accessible_reader.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "tests/win32/started_program.h"
#include "ui/control_table.h"
#include "ui/win32/wide_text.h"

namespace coil::ui::testing {
namespace {

constexpr long kRoleText = 42;  // ROLE_SYSTEM_TEXT

// The names and descriptions a screen reader must hear where they differ
// from what Windows' standard object would say; the prompts' first letter
// is the Cyrillic В here, where the label shows a Latin B.
struct Heard {
  std::map<std::string, std::wstring> names;
  std::map<std::string, std::wstring> descriptions;
};

const std::map<std::string, std::wstring> kOptionDescriptions = {
    {"Option1", L"Известно: Введите индуктивность катушки, мкГн:"},
    {"Option2", L"Известно: Введите чило витков катушки:"}};

class ScreenReaderTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    com_ = true;
    Start();
  }
  void TearDown() override {
    StartedProgramTest::TearDown();
    if (com_) CoUninitialize();
  }

  // Every control: the overridden texts as `heard` says, the fields named
  // by their labels, and all the rest (role, state, value, the other names
  // and descriptions) as Windows' standard object gives it.
  void ExpectHeard(const Heard& heard) {
    for (const ControlDesign& design : kControls) {
      const std::string name(design.name);
      SCOPED_TRACE(name);
      const HWND control = Control(name);
      const std::optional<AccessibleFacts> facts = ReadAccessible(control);
      ASSERT_TRUE(facts.has_value()) << "no accessible object";
      std::optional<AccessibleFacts> expected = ReadStandardAccessible(control);
      ASSERT_TRUE(expected.has_value());
      if (auto it = heard.names.find(name); it != heard.names.end()) {
        expected->name = it->second;
      }
      if (auto it = heard.descriptions.find(name);
          it != heard.descriptions.end()) {
        expected->description = it->second;
      }
      if (design.kind == ControlKind::kTextBox) {
        EXPECT_EQ(facts->role, kRoleText);
      }
      EXPECT_EQ(*facts, *expected)
          << "heard:    " << Utf8(Describe(facts))
          << "\nexpected: " << Utf8(Describe(expected));
    }
  }

  bool com_ = false;
};

Heard Before() {
  return {{{"Text1", L"Диаметр катушки, см"},
           {"Text2", L"Длина намотки катушки, см"},
           {"Text3", L"Сначала выберите, что известно"}},
          kOptionDescriptions};
}

Heard AfterChoosing(const std::wstring& spoken_prompt) {
  Heard heard = Before();
  heard.names["Text3"] = spoken_prompt;
  heard.names["Label4"] = spoken_prompt;
  return heard;
}

TEST_F(ScreenReaderTest, EveryControlBeforeAChoiceAfterEachAndAfterARun) {
  {
    SCOPED_TRACE("before a choice");
    ExpectHeard(Before());
  }
  const std::wstring inductance = L"Введите индуктивность катушки, мкГн:";
  const std::wstring turns = L"Введите чило витков катушки:";
  SendMessageW(Control("Option1"), BM_CLICK, 0, 0);
  {
    SCOPED_TRACE("after Option1");
    ExpectHeard(AfterChoosing(inductance));
    // What the label shows stays as designed, with the Latin B.
    EXPECT_EQ(TextOf(Control("Label4")), L"B" + inductance.substr(1));
  }
  SendMessageW(Control("Option2"), BM_CLICK, 0, 0);
  {
    SCOPED_TRACE("after Option2");
    ExpectHeard(AfterChoosing(turns));
    EXPECT_EQ(TextOf(Control("Label4")), L"B" + turns.substr(1));
  }
  for (const auto& [field, text] :
       {std::pair{"Text1", L"2"}, std::pair{"Text2", L"3"},
        std::pair{"Text3", L"20"}}) {
    SendMessageW(Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }
  PostMessageW(Control("Command1"), BM_CLICK, 0, 0);
  const HWND box = WaitForMessageBox(window_, 10000);
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  {
    SCOPED_TRACE("after a calculation");
    ExpectHeard(AfterChoosing(turns));
    const std::optional<AccessibleFacts> text3 =
        ReadAccessible(Control("Text3"));
    ASSERT_TRUE(text3.has_value());
    EXPECT_EQ(text3->value, std::optional<std::wstring>(L"20"));
  }
  PostMessageW(Control("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(ExitStatus(), 0);
}

// A listener out of the program's process, as a screen reader runs: each
// event is handed to this thread's message loop.
constexpr UINT kNameChanged = WM_APP + 1;

void CALLBACK OnNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object,
                           LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) {
    PostThreadMessageW(GetCurrentThreadId(), kNameChanged,
                       reinterpret_cast<WPARAM>(window), 0);
  }
}

// Waits, pumping this thread's messages, for a name change of `control`.
bool NameChangeOf(HWND control, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  while (GetTickCount64() < deadline) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == kNameChanged &&
          reinterpret_cast<HWND>(message.wParam) == control) {
        return true;
      }
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  return false;
}

TEST_F(ScreenReaderTest, ChoosingAnOptionTellsTheNewNameOfText3) {
  const HWINEVENTHOOK hook = SetWinEventHook(
      EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange,
      process_.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  const HWND text3 = Control("Text3");
  for (const auto& [option, spoken] :
       {std::pair{"Option2", L"Введите чило витков катушки:"},
        std::pair{"Option1", L"Введите индуктивность катушки, мкГн:"}}) {
    SCOPED_TRACE(option);
    PostMessageW(Control(option), BM_CLICK, 0, 0);
    EXPECT_TRUE(NameChangeOf(text3, 5000)) << "no name change for Text3";
    const std::optional<AccessibleFacts> facts = ReadAccessible(text3);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->name, std::optional<std::wstring>(spoken));
  }
  UnhookWinEvent(hook);
  PostMessageW(Control("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
}  // namespace coil::ui::testing
