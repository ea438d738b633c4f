// The window's keyboard, with real key presses through the program's own
// message loop: where the keyboard starts, the order Tab follows, the arrow
// keys in the option group, Enter and Space on the push buttons, Escape,
// and Alt+F4.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "tests/win32/keyboard_input.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "ui/win32/wide_text.h"

namespace coil::ui::testing {
namespace {

using KeyboardTest = LiveWindowTest;

TEST_F(KeyboardTest, StartsInText1AndTabFollowsTheDesignedOrder) {
  const int status = RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"))
        << "the keyboard starts in " << FocusName();
    // The tab indexes: Command1, Command2, Text1, Text2, Text3, then the
    // option group, which takes one stop.
    for (const char* next :
         {"Text2", "Text3", "Option1", "Command1", "Command2", "Text1"}) {
      PressKey(VK_TAB);
      ASSERT_TRUE(WaitForFocus(next))
          << "Tab went to " << FocusName() << ", expected " << next;
    }
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_TRUE(WaitForFocus("Command2"))
        << "Shift+Tab from Text1 went to " << FocusName();
  });
  EXPECT_EQ(status, 0);
}

TEST_F(KeyboardTest, ArrowKeysChooseWithinTheOptionGroup) {
  const HWND option1 = Control("Option1");
  const HWND option2 = Control("Option2");
  const HWND prompt = Control("Label4");
  auto checked = [](HWND option) {
    return SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
  };
  RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    for (int i = 0; i < 3; ++i) PressKey(VK_TAB);
    ASSERT_TRUE(WaitForFocus("Option1")) << FocusName();
    EXPECT_EQ(TextOf(prompt), L"") << "entering the group chose an option";

    PressKey(VK_DOWN);
    ASSERT_TRUE(WaitForFocus("Option2")) << FocusName();
    EXPECT_TRUE(WaitUntil([&] { return TextOf(prompt) == Wide(TurnsPrompt); }))
        << Utf8(TextOf(prompt));
    EXPECT_TRUE(checked(option2));
    EXPECT_FALSE(checked(option1));

    PressKey(VK_UP);
    ASSERT_TRUE(WaitForFocus("Option1")) << FocusName();
    EXPECT_TRUE(WaitUntil([&] {
      return TextOf(prompt) == Wide(InductancePrompt);
    })) << Utf8(TextOf(prompt));
    EXPECT_TRUE(checked(option1));
    EXPECT_FALSE(checked(option2));

    // The group is one stop: Tab leaves it.
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitForFocus("Command1")) << FocusName();
  });
}

TEST_F(KeyboardTest, EscapeDoesNothingWhereverTheKeyboardIs) {
  const HWND text1 = Control("Text1");
  const int status = RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    TypeKeys("1");
    PressKey(VK_ESCAPE);
    // Escape is IDCANCEL to a dialog: on «Выход» above all it must not
    // press the button.
    for (const char* stop :
         {"Text2", "Text3", "Option1", "Command1", "Command2"}) {
      PressKey(VK_TAB);
      ASSERT_TRUE(WaitForFocus(stop)) << FocusName();
      PressKey(VK_ESCAPE);
    }
    // Tab selects the field's text; End keeps it.
    PressKey(VK_TAB);
    PressKey(VK_END);
    TypeKeys("2");
    // Keys arrive in order: once the 2 is in, every Escape was handled.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(text1) == L"12"; }))
        << Utf8(TextOf(text1));
    EXPECT_TRUE(IsWindow(window_));
    EXPECT_EQ(FindMessageBox(window_), nullptr);
  });
  EXPECT_EQ(status, 0);
}

struct ButtonKey {
  const char* button;
  WORD key;
  const char* key_name;
  friend void PrintTo(const ButtonKey& param, std::ostream* out) {
    *out << param.key_name << " on " << param.button;
  }
};

class PushButtonKeyTest : public LiveWindowTest,
                          public ::testing::WithParamInterface<ButtonKey> {};

// Enter and Space press the push button that has the keyboard: «Подсчёт»
// shows its box (the failure box, as nothing is chosen yet) and the
// keyboard is back on it after the box; «Выход» ends the program.
TEST_P(PushButtonKeyTest, PressesTheFocusedButton) {
  const ButtonKey& param = GetParam();
  const bool is_exit = std::string(param.button) == "Command2";
  bool ended_by_key = false;
  const int status = RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    PressKey(VK_TAB, {VK_SHIFT});
    if (!is_exit) PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitForFocus(param.button)) << FocusName();
    PressKey(param.key);
    if (is_exit) {
      ended_by_key = WaitUntil([&] { return !IsWindow(window_); });
      return;
    }
    const HWND box = WaitForMessageBox(window_, 5000);
    ASSERT_NE(box, nullptr) << param.key_name << " did not press the button";
    EXPECT_EQ(ReadMessageBox(box).title, Wide(FailureTitle));
    AnswerMessageBox(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(WaitForFocus(param.button))
        << "after the box the keyboard is in " << FocusName();
  });
  EXPECT_EQ(status, 0);
  if (is_exit) {
    EXPECT_TRUE(ended_by_key) << param.key_name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EnterAndSpace, PushButtonKeyTest,
    ::testing::Values(ButtonKey{"Command1", VK_RETURN, "Enter"},
                      ButtonKey{"Command1", VK_SPACE, "Space"},
                      ButtonKey{"Command2", VK_RETURN, "Enter"},
                      ButtonKey{"Command2", VK_SPACE, "Space"}),
    [](const auto& info) {
      return std::string(info.param.button) + info.param.key_name;
    });

TEST_F(KeyboardTest, AltF4EndsTheLoopWithStatus0) {
  bool ended = false;
  const int status = RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    TypeKeys("2");
    PressKey(VK_F4, {VK_MENU});
    ended = WaitUntil([&] { return !IsWindow(window_); });
  });
  EXPECT_TRUE(ended) << "Alt+F4 left the window up";
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace coil::ui::testing
