// The program's one window: the coil's two sizes, the choice of the known
// quantity and its value, and the buttons that calculate and end the program.
// The controls hold all of the program's state.
#ifndef COIL_UI_QT_VORLET_H_
#define COIL_UI_QT_VORLET_H_

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "ui/control_table.h"

namespace coil::ui {

// The widget that stands for each kind of control.
template <ControlKind kind>
using WidgetOf = std::conditional_t<
    kind == ControlKind::kLabel, QLabel,
    std::conditional_t<kind == ControlKind::kTextBox, QLineEdit,
                       std::conditional_t<kind == ControlKind::kOptionButton,
                                          QRadioButton, QPushButton>>>;

class Vorlet : public QWidget {
  Q_OBJECT

 public:
  explicit Vorlet(QWidget* parent = nullptr);

 protected:
  // Keeps a minimized window where the user can find it again.
  void changeEvent(QEvent* event) override;
  // A close through the window manager (it offers no close button of ours)
  // ends the program the same way as the exit button.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // The control in a row of the design table, as the widget of its kind.
  template <std::size_t row>
  WidgetOf<kControls[row].kind>* Control() const {
    return static_cast<WidgetOf<kControls[row].kind>*>(controls_[row]);
  }

  void Option1Click();
  void Option2Click();
  void Command1Click();
  void Command2Click();

  void ShowPrompt(std::string_view prompt);

  std::array<QWidget*, kControls.size()> controls_ = {};
};

}  // namespace coil::ui

#endif  // COIL_UI_QT_VORLET_H_
