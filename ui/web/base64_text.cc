/*
 * Encodes bytes as standard Base64 with '=' padding. Each full group of three bytes becomes four
 * characters of the alphabet. A final one or two bytes become two or three characters, padded to
 * four.
 */
#include "ui/web/base64_text.h"

#include <cstddef>
#include <cstdint>

namespace coil::web {

std::string Base64Text(std::string_view bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // This reserves the exact output length: 4 bytes round up to two groups, giving 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
            << 8 |
        static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t group =
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) {
      group |=
          static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
          << 8;
    }
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    // With one byte left, only 8 bits remain, so the third character is padding too: "M" gives
    // "TQ==" and "Ma" gives "TWE=".
    text += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
    text += '=';
  }
  return text;
}

}  // namespace coil::web
