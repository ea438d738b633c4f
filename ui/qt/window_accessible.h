// Qt gives a top-level window of a QWidget class of its own the role of a
// client area, which AT-SPI calls a filler: a screen reader then finds no
// window around the controls. Orca 48 takes such a filler for a group around
// them, and says its name, the window's caption, before an option that comes
// without a group label. The window reads as a frame instead, as a
// QMainWindow does, and Qt tells of its activation as a window's.
#ifndef COIL_UI_QT_WINDOW_ACCESSIBLE_H_
#define COIL_UI_QT_WINDOW_ACCESSIBLE_H_

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace coil::ui {

// For QAccessible::installFactory: a frame for a top-level window whose class
// derives from QWidget directly. Dialogs, message boxes and main windows keep
// the roles Qt gives them.
QAccessibleInterface* WindowAccessibleFactory(const QString& class_name,
                                              QObject* object);

}  // namespace coil::ui

#endif  // COIL_UI_QT_WINDOW_ACCESSIBLE_H_
