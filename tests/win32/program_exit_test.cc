// The program itself, started as a user starts it: where the keyboard is
// when its window appears, whatever show command its shortcut passes, and
// its exit status when Alt+F4, «Выход» or another program's close ends it,
// a close while the results box is up included.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/win32/keyboard_input.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "tests/win32/started_program.h"

namespace coil::ui::testing {
namespace {

class ProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(ProgramTest, StartsWithTheKeyboardInText1AndAltF4EndsItWith0) {
  EXPECT_TRUE(WaitUntil([&] { return Focus() == Control("Text1"); }))
      << "no click, and yet the keyboard is not in Text1";
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }))
      << "the window is not in front";
  TypeKeys("2");
  ASSERT_TRUE(WaitUntil([&] { return TextOf(Control("Text1")) == L"2"; }));
  PressKey(VK_F4, {VK_MENU});
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(ProgramTest, ExitButtonEndsItWith0) {
  PostMessageW(Control("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(ExitStatus(), 0);
}

// For the program's runs while it lives: its heap fills freed memory with a
// pattern and checks block ends, as Windows' heap checks (gflags) do, so
// that a touch of a freed object fails at once rather than by chance.
class FreedMemoryFilled {
 public:
  FreedMemoryFilled() {
    constexpr DWORD kTailAndFreeCheck = 0x10 | 0x20;
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"GlobalFlag", REG_DWORD,
                    &kTailAndFreeCheck, sizeof(kTailAndFreeCheck));
  }
  ~FreedMemoryFilled() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey); }
  FreedMemoryFilled(const FreedMemoryFilled&) = delete;
  FreedMemoryFilled& operator=(const FreedMemoryFilled&) = delete;

 private:
  static constexpr wchar_t kKey[] =
      L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Image File "
      L"Execution Options\\coil-calculator.exe";
};

// Another program's close (Task Manager's "End task", say) reaches the
// window inside the results box's modal loop: the window goes, and the
// handler that showed the box returns into a window that is gone.
class CloseDuringBoxTest : public StartedProgramTest {
 protected:
  void SetUp() override { Start(); }
  FreedMemoryFilled checked_heap_;
};

TEST_F(CloseDuringBoxTest, CloseWhileTheResultsBoxIsUpEndsItWith0) {
  for (const auto& [field, text] :
       {std::pair{"Text1", L"2"}, std::pair{"Text2", L"3"},
        std::pair{"Text3", L"20"}}) {
    SendMessageW(Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }
  PostMessageW(Control("Option2"), BM_CLICK, 0, 0);
  PostMessageW(Control("Command1"), BM_CLICK, 0, 0);
  const HWND box = WaitForMessageBox(window_, 10000);
  ASSERT_NE(box, nullptr) << "no results box";
  ASSERT_EQ(TextOf(box), L"Результаты расчёта: ");
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window_, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 10000,
                      &ignored);
  EXPECT_EQ(ExitStatus(), 0);
}

// The show commands a shortcut can pass; a window shown any of these ways
// would have no way back to normal.
class ShowCommandTest : public StartedProgramTest,
                        public ::testing::WithParamInterface<WORD> {};

TEST_P(ShowCommandTest, WindowStartsNormalWithTheKeyboardInText1) {
  Start(GetParam());
  EXPECT_TRUE(WaitUntil([&] {
    return IsWindowVisible(window_) && !IsIconic(window_) && !IsZoomed(window_);
  })) << "visible "
      << IsWindowVisible(window_) << ", minimized " << IsIconic(window_)
      << ", maximized " << IsZoomed(window_);
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  ASSERT_TRUE(GetWindowPlacement(window_, &placement));
  EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  EXPECT_TRUE(WaitUntil([&] { return Focus() == Control("Text1"); }))
      << "the keyboard is not in Text1";
  PostMessageW(Control("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(ExitStatus(), 0);
}

std::string ShowCommandName(const ::testing::TestParamInfo<WORD>& info) {
  switch (info.param) {
    case SW_SHOWMAXIMIZED:
      return "Maximized";
    case SW_SHOWMINIMIZED:
      return "Minimized";
    case SW_HIDE:
      return "Hidden";
    case SW_SHOWMINNOACTIVE:
      return "MinimizedNotActive";
    default:
      return "Other";
  }
}

INSTANTIATE_TEST_SUITE_P(Shortcut, ShowCommandTest,
                         ::testing::Values(SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED,
                                           SW_HIDE, SW_SHOWMINNOACTIVE),
                         ShowCommandName);

}  // namespace
}  // namespace coil::ui::testing
