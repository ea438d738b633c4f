#include "ui/utf16_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace coil::ui {
namespace {

struct Utf16Case {
  std::u16string utf16;
  std::string utf8;
};

// Valid text both ways: ASCII, Cyrillic, the group separators a paste
// brings, a character outside the basic plane.
TEST(Utf16Text, ValidTextRoundTripsExactly) {
  const Utf16Case cases[] = {
      {u"", ""},
      {u"2.5", "2.5"},
      {u"Bведите чило витков катушки:", "Bведите чило витков катушки:"},
      {u"1\u00A0000\u202F000", "1\u00A0000\u202F000"},
      {u"\U0001F600x", "\U0001F600x"},
      {std::u16string(u"\r\n\0z", 4), std::string("\r\n\0z", 4)},
  };
  for (const Utf16Case& c : cases) {
    EXPECT_EQ(Utf8FromUtf16(std::u16string_view(c.utf16)), c.utf8);
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
  }
}

// A paste can carry half of a surrogate pair; each lone half becomes one
// replacement character and the text around it is kept.
TEST(Utf16Text, LoneSurrogatesBecomeReplacementCharacters) {
  const std::u16string high = u"1" + std::u16string(1, char16_t{0xD83D}) + u"2";
  const std::u16string low = u"1" + std::u16string(1, char16_t{0xDE00}) + u"2";
  const std::u16string reversed =
      std::u16string{char16_t{0xDE00}, char16_t{0xD83D}};
  const std::u16string at_end = u"7" + std::u16string(1, char16_t{0xD83D});
  EXPECT_EQ(Utf8FromUtf16(std::u16string_view(high)), "1\uFFFD2");
  EXPECT_EQ(Utf8FromUtf16(std::u16string_view(low)), "1\uFFFD2");
  EXPECT_EQ(Utf8FromUtf16(std::u16string_view(reversed)), "\uFFFD\uFFFD");
  EXPECT_EQ(Utf8FromUtf16(std::u16string_view(at_end)), "7\uFFFD");
}

TEST(Utf16Text, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(Utf16FromUtf8("a\xC0\xAF"), u"a\uFFFD\uFFFD");  // overlong "/"
  EXPECT_EQ(Utf16FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // D800
  EXPECT_EQ(Utf16FromUtf8("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf16FromUtf8("\xD0"), u"\uFFFD");  // cut short
  EXPECT_EQ(Utf16FromUtf8("\xD0\xD0\x9F"), u"\uFFFDП");
}

// A field of 200,000 characters converts whole.
TEST(Utf16Text, LongFieldConvertsWhole) {
  const std::u16string field(200000, u'9');
  EXPECT_EQ(Utf8FromUtf16(std::u16string_view(field)),
            std::string(200000, '9'));
}

}  // namespace
}  // namespace coil::ui
