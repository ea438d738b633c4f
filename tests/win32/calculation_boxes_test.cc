// What the user gets from «Подсчёт»: the typical request typed from the
// start, its results box and the failure box as Windows shows them, the
// prompts the options write, and fields that a paste fills with a very long
// text or with a broken one.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "tests/win32/keyboard_input.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "ui/win32/wide_text.h"

namespace coil::ui::testing {
namespace {

constexpr wchar_t kTypicalResults[] =
    L"Индуктивность катушки = 4,102564102564102 мкГн\r"
    L"Число витков катушки = 20\r"
    L"Диаметр провода = 1,5 мм";

using CalculationBoxTest = LiveWindowTest;

void ExpectOneOkAndNoIcon(const MessageBoxContents& box) {
  EXPECT_EQ(box.buttons.size(), 1u);
  EXPECT_FALSE(box.has_icon);
}

// The box's text is all in view: at the width the box gave its text
// control, the text wraps to no more lines than the control is tall. (Where
// the lines go is the box's own affair: Windows widens the box to the
// longest line, Wine wraps at a width of its own.)
void ExpectTextInView(HWND box) {
  const HWND text = MessageBoxTextControl(box);
  ASSERT_NE(text, nullptr);
  RECT client;
  GetClientRect(text, &client);
  const std::wstring all = TextOf(text);
  const HDC dc = GetDC(text);
  const HGDIOBJ previous = SelectObject(
      dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  RECT needed = {0, 0, client.right, 0};
  DrawTextW(dc, all.c_str(), static_cast<int>(all.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(text, dc);
  EXPECT_LE(needed.right, client.right) << Utf8(all);
  EXPECT_LE(needed.bottom, client.bottom) << Utf8(all);
}

// The typical request, by keyboard alone from the moment the window shows:
// diameter 2, length 3, the number of turns chosen with the arrow keys, 20
// turns, Enter.
TEST_F(CalculationBoxTest, TypicalRequestTypedFromTheStartGivesTheResults) {
  RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1")) << FocusName();
    TypeKeys("2\t3\t\t");
    PressKey(VK_DOWN);
    PressKey(VK_TAB, {VK_SHIFT});
    TypeKeys("20");
    PressKey(VK_RETURN);

    const HWND box = WaitForMessageBox(window_, 5000);
    ASSERT_NE(box, nullptr) << "no box after Enter in Text3";
    const MessageBoxContents contents = ReadMessageBox(box);
    EXPECT_EQ(contents.title, Wide(ResultsTitle));
    EXPECT_EQ(contents.text, kTypicalResults);
    ExpectOneOkAndNoIcon(contents);
    ExpectTextInView(box);
    // Modal: the window takes no input while the box is up.
    EXPECT_FALSE(IsWindowEnabled(window_));

    AnswerMessageBox(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(WaitForFocus("Text3")) << "back in " << FocusName();
    EXPECT_TRUE(IsWindowEnabled(window_));
    EXPECT_EQ(TextOf(Control("Text1")), L"2");
    EXPECT_EQ(TextOf(Control("Text2")), L"3");
    EXPECT_EQ(TextOf(Control("Text3")), L"20");

    // Typing on after the box: a second run sees the new text.
    PressKey(VK_BACK);
    PressKey(VK_BACK);
    TypeKeys("10");
    PressKey(VK_RETURN);
    const HWND second = WaitForMessageBox(window_, 5000);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(ReadMessageBox(second).text.find(L"Число витков катушки = 10\r"),
              std::wstring::npos)
        << Utf8(ReadMessageBox(second).text);
  });
}

TEST_F(CalculationBoxTest, NothingChosenGivesTheFailureBox) {
  RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    TypeKeys("2");
    PressKey(VK_RETURN);
    const HWND box = WaitForMessageBox(window_, 5000);
    ASSERT_NE(box, nullptr);
    const MessageBoxContents contents = ReadMessageBox(box);
    EXPECT_EQ(contents.title, L"Расчёт");
    EXPECT_EQ(contents.text, L"Неверные данные. Ошибка расчёта.");
    ExpectOneOkAndNoIcon(contents);
    ExpectTextInView(box);
    AnswerMessageBox(box);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(WaitForFocus("Text1")) << "back in " << FocusName();
  });
}

// The prompts are the very strings the calculation compares with: a
// difference of one letter would leave every run without a known quantity.
TEST_F(CalculationBoxTest, OptionClicksWriteTheCalculationsPrompts) {
  const HWND prompt = Control("Label4");
  EXPECT_EQ(TextOf(prompt), L"");
  RunWithUser([&] {
    for (int round = 0; round < 2; ++round) {
      PostMessageW(Control("Option1"), BM_CLICK, 0, 0);
      EXPECT_TRUE(WaitUntil([&] {
        return TextOf(prompt) == Wide(InductancePrompt);
      })) << Utf8(TextOf(prompt));
      PostMessageW(Control("Option2"), BM_CLICK, 0, 0);
      EXPECT_TRUE(WaitUntil([&] {
        return TextOf(prompt) == Wide(TurnsPrompt);
      })) << Utf8(TextOf(prompt));
    }
  });
}

// Puts text on the clipboard, as another program's copy does.
bool SetClipboard(HWND owner, std::wstring_view text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!set) GlobalFree(memory);
  CloseClipboard();
  return set;
}

struct PastedField {
  const char* name;
  const char* field;
  std::wstring pasted;
  friend void PrintTo(const PastedField& param, std::ostream* out) {
    *out << param.name;
  }
};

class PastedFieldTest : public LiveWindowTest,
                        public ::testing::WithParamInterface<PastedField> {};

// The typical request with one field pasted in: the field is read whole
// (a text cut short would read as nothing, and N = 0 fails), and a broken
// UTF-16 text is read up to where it breaks, without a crash or a hang.
TEST_P(PastedFieldTest, IsReadAsTheTypicalRequest) {
  const PastedField& param = GetParam();
  const HWND field = Control(param.field);
  RunWithUser([&] {
    ASSERT_TRUE(WaitForFocus("Text1"));
    ASSERT_TRUE(SetClipboard(window_, param.pasted));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
      if (name == std::string_view(param.field)) {
        PressKey('V', {VK_CONTROL});
      } else {
        TypeKeys(name == std::string_view("Text1")   ? "2"
                 : name == std::string_view("Text2") ? "3"
                                                     : "20");
      }
      PressKey(VK_TAB);
      ASSERT_TRUE(WaitUntil([&] { return Focus() != Control(name); }));
    }
    ASSERT_TRUE(WaitUntil([&] {
      return SendMessageW(field, WM_GETTEXTLENGTH, 0, 0) ==
             static_cast<LRESULT>(param.pasted.size());
    })) << "the field holds "
        << SendMessageW(field, WM_GETTEXTLENGTH, 0, 0) << " characters of "
        << param.pasted.size();
    PostMessageW(Control("Option2"), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil(
        [&] { return TextOf(Control("Label4")) == Wide(TurnsPrompt); }));
    PressKey(VK_RETURN);
    const HWND box = WaitForMessageBox(window_, 10000);
    ASSERT_NE(box, nullptr) << "no box within 10 s";
    EXPECT_EQ(ReadMessageBox(box).text, kTypicalResults);
    AnswerMessageBox(box);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Paste, PastedFieldTest,
    ::testing::Values(
        PastedField{"TurnsAfter199998Spaces", "Text3",
                    std::wstring(199998, L' ') + L"20"},
        PastedField{"DiameterWithALoneHighSurrogate", "Text1", L"2\xD800"},
        PastedField{"DiameterWithALoneLowSurrogate", "Text1", L"2\xDC00z"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coil::ui::testing
