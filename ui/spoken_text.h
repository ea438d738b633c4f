// What a screen reader is given, the same for every front end. The prompts
// begin with a Latin capital B that looks like the Cyrillic В; the eye reads
// "Введите", but a speech synthesiser reads a Latin letter as English. The
// shown text and the text the calculation compares stay as designed; only
// what is spoken changes.
#ifndef COIL_UI_SPOKEN_TEXT_H_
#define COIL_UI_SPOKEN_TEXT_H_

#include <string>
#include <string_view>

namespace coil::ui {

// What a screen reader calls the third text box until an option is chosen:
// the box has no prompt yet, and typing into it means nothing until then.
inline constexpr std::string_view kNoChoiceYetName =
    "Сначала выберите, что известно";

// Replaces each Latin letter that has a Cyrillic twin of the same look and
// stands next to a Cyrillic letter with that twin. UTF-8 in and out; a byte
// that is not part of a well-formed character is kept as it is.
std::string SpokenForm(std::string_view shown);

}  // namespace coil::ui

#endif  // COIL_UI_SPOKEN_TEXT_H_
