// The form in which a text is given to screen readers. The prompts begin with
// a Latin capital B that looks like the Cyrillic В; the eye reads "Введите",
// but a speech synthesiser reads a Latin letter as English. The shown text
// and the text the calculation compares stay as designed; only what is
// spoken changes.
#ifndef COIL_UI_QT_SPOKEN_TEXT_H_
#define COIL_UI_QT_SPOKEN_TEXT_H_

#include <QString>

namespace coil::ui {

// Replaces each Latin letter that has a Cyrillic twin of the same look and
// stands next to a Cyrillic letter with that twin.
QString SpokenForm(const QString& shown);

}  // namespace coil::ui

#endif  // COIL_UI_QT_SPOKEN_TEXT_H_
