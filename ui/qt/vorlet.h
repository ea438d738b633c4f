// The program's one window: the coil's two sizes, the choice of the known
// quantity and its value, and the buttons that calculate and end the program.
// The controls hold all of the program's state.
#ifndef COIL_UI_QT_VORLET_H_
#define COIL_UI_QT_VORLET_H_

#include <QWidget>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace coil::ui {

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
  template <typename Widget>
  Widget* Control(std::string_view name) const;

  void Option1Click();
  void Option2Click();
  void Command1Click();
  void Command2Click();

  void ShowPrompt(std::string_view prompt);

  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLabel* label4_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace coil::ui

#endif  // COIL_UI_QT_VORLET_H_
