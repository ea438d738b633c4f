// The window's process runs in the user's locale (Qt sets it from the
// environment at start), and a Russian one writes the decimal point as a
// comma. The fuzz targets run in such a locale where the machine has one, so
// that any locale-dependent reading or writing shows up as a mismatch.
#ifndef COIL_FUZZ_COMMA_LOCALE_H_
#define COIL_FUZZ_COMMA_LOCALE_H_

#include <clocale>

namespace coil::fuzzing {

inline void UseCommaDecimalLocale() {
  for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) return;
  }
}

}  // namespace coil::fuzzing

#endif  // COIL_FUZZ_COMMA_LOCALE_H_
