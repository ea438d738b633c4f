// Text between the core, which speaks UTF-8, and a windowing system that
// speaks UTF-16 (the Windows API). Both directions are exact for valid text
// and never fail: what a paste can bring that is not valid (a surrogate with
// no partner) becomes U+FFFD, the replacement character, which the number
// reader takes as the end of a number like any other letter.
#ifndef COIL_UI_UTF16_TEXT_H_
#define COIL_UI_UTF16_TEXT_H_

#include <string>
#include <string_view>
#include <type_traits>

namespace coil::ui {

// Appends the UTF-8 form of one Unicode scalar value.
void AppendUtf8(char32_t code_point, std::string& out);

// Unit is char16_t, or wchar_t where that is 16 bits wide (Windows): the
// Windows API's own strings convert without a copy of their own.
template <typename Unit>
std::string Utf8FromUtf16(std::basic_string_view<Unit> text) {
  static_assert(sizeof(Unit) == 2 && std::is_integral_v<Unit>);
  constexpr char32_t kReplacement = 0xFFFD;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = static_cast<char16_t>(text[i]);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
      const char32_t next = static_cast<char16_t>(text[i + 1]);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
        ++i;
        continue;
      }
    }
    const bool lone_surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    AppendUtf8(lone_surrogate ? kReplacement : unit, out);
  }
  return out;
}

// Decodes UTF-8; a byte that does not belong to a well-formed sequence (an
// overlong form, a surrogate, a value past U+10FFFF, a cut sequence) becomes
// one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

}  // namespace coil::ui

#endif  // COIL_UI_UTF16_TEXT_H_
