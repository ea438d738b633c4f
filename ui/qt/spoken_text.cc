/*
 * Swaps Latin look-alike letters that touch a Cyrillic letter for their Cyrillic twins from
 * kLookAlikes, in one pass over a copy of the text.
 */
#include "ui/qt/spoken_text.h"

#include <array>
#include <utility>

namespace coil::ui {
namespace {

// Latin letters and the Cyrillic letters drawn the same.
constexpr std::array<std::pair<char16_t, char16_t>, 18> kLookAlikes = {{
    {u'A', u'А'},
    {u'B', u'В'},
    {u'C', u'С'},
    {u'E', u'Е'},
    {u'H', u'Н'},
    {u'K', u'К'},
    {u'M', u'М'},
    {u'O', u'О'},
    {u'P', u'Р'},
    {u'T', u'Т'},
    {u'X', u'Х'},
    {u'a', u'а'},
    {u'c', u'с'},
    {u'e', u'е'},
    {u'o', u'о'},
    {u'p', u'р'},
    {u'x', u'х'},
    {u'y', u'у'},
}};

bool IsCyrillicAt(const QString& text, qsizetype index) {
  // An index outside the text counts as not Cyrillic.
  return index >= 0 && index < text.size() &&
         text[index].script() == QChar::Script_Cyrillic;
}

}  // namespace

QString SpokenForm(const QString& shown) {
  QString spoken = shown;
  for (qsizetype i = 0; i < spoken.size(); ++i) {
    // Neighbours are read from shown, not from the copy being changed, so a swap never spreads: in
    // "BBв" only the second B changes.
    if (!IsCyrillicAt(shown, i - 1) && !IsCyrillicAt(shown, i + 1)) continue;
    for (const auto& [latin, cyrillic] : kLookAlikes) {
      if (spoken[i] == QChar(latin)) spoken[i] = QChar(cyrillic);
    }
  }
  return spoken;
}

}  // namespace coil::ui
