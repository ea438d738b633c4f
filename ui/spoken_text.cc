#include "ui/spoken_text.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace coil::ui {
namespace {

// Latin letters and the Cyrillic letters drawn the same (UTF-8).
constexpr std::array<std::pair<char, std::string_view>, 18> kLookAlikes = {{
    {'A', "А"},
    {'B', "В"},
    {'C', "С"},
    {'E', "Е"},
    {'H', "Н"},
    {'K', "К"},
    {'M', "М"},
    {'O', "О"},
    {'P', "Р"},
    {'T', "Т"},
    {'X', "Х"},
    {'a', "а"},
    {'c', "с"},
    {'e', "е"},
    {'o', "о"},
    {'p', "р"},
    {'x', "х"},
    {'y', "у"},
}};

struct Character {
  std::string_view bytes;
  bool cyrillic = false;
};

// The Cyrillic blocks (U+0400 to U+052F) take two bytes in UTF-8, lead bytes
// 0xD0 to 0xD4; the supplements further up hold no letter a prompt uses.
std::vector<Character> Split(std::string_view text) {
  std::vector<Character> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
    }
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
    }
    characters.push_back(
        {text.substr(i, length), length == 2 && lead >= 0xD0 && lead <= 0xD4});
    i += length;
  }
  return characters;
}

}  // namespace

std::string SpokenForm(std::string_view shown) {
  const std::vector<Character> characters = Split(shown);
  std::string spoken;
  spoken.reserve(shown.size() + 8);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const bool beside_cyrillic =
        (i > 0 && characters[i - 1].cyrillic) ||
        (i + 1 < characters.size() && characters[i + 1].cyrillic);
    std::string_view out = characters[i].bytes;
    if (beside_cyrillic && out.size() == 1) {
      for (const auto& [latin, cyrillic] : kLookAlikes) {
        if (out[0] == latin) out = cyrillic;
      }
    }
    spoken.append(out);
  }
  return spoken;
}

}  // namespace coil::ui
