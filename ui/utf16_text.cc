/*
 * Converts text between UTF-8 and UTF-16. Utf16FromUtf8 calls DecodeOne at each position.
 * AppendUtf16 re-encodes a well-formed sequence. A rejected byte yields one U+FFFD, and decoding
 * goes on at the next byte. AppendUtf8 is the encoder that the header's Utf8FromUtf16 relies on.
 */
#include "ui/utf16_text.h"

namespace coil::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence that starts at text[i], and its
// value; 0 where none starts there.
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& value) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    value = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only start overlong forms. Lead bytes from 0xF5 up would pass U+10FFFF.
  // Both fall through to the rejection.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // minimum rejects overlong forms: E0 80 80 decodes to 0, but a three-byte form must reach 0x800.
  if (value < minimum || value > 0x10FFFF || surrogate) return 0;
  return length;
}

// The UTF-16 form of one Unicode scalar value.
void AppendUtf16(char32_t c, std::u16string& out) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // For U+1F600 the remainder is 0xF600, giving 0xD83D then 0xDE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

}  // namespace

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  // UTF-16 never needs more units than the UTF-8 input has bytes.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t value = 0;
    const std::size_t length = DecodeOne(text, i, value);
    AppendUtf16(length == 0 ? kReplacement : value, out);
    // Consuming only one byte after a rejection lets a following valid byte decode: C3 41 gives
    // U+FFFD, then A.
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace coil::ui
