#include "ui/qt/vorlet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/qt/enter_presses_button.h"
#include "ui/qt/frame_hints.h"
#include "ui/qt/line_edit_accessible.h"
#include "ui/qt/option_group_label.h"
#include "ui/qt/window_accessible.h"
#include "ui/spoken_text.h"
#include "ui/window_design.h"

namespace coil::ui {
namespace {

// Qt measures in device-independent pixels, 96 to the inch, and scales them
// to the screen itself.
QRect ToQRect(const TwipsRect& rect) {
  const PixelRect pixels = ToPixels(rect, kStandardDpi);
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

constexpr QColor ToQColor(const Colour& colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt takes the first family that is installed, and draws each letter it
// lacks from another face of that letter's script by itself.
QFont WindowFont() {
  QStringList families = {FromUtf8(kWindowFont.face)};
  for (std::string_view fallback : kWindowFont.fallbacks) {
    families << FromUtf8(fallback);
  }
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kWindowFont.hundredths_of_a_point / 100.0);
  font.setBold(kWindowFont.weight == FontWeight::kBold);
  return font;
}

// The option buttons are designed 13 pixels high, the size of the classic
// option circle; the default circle is a pixel taller and would lose its
// bottom edge.
class OptionButtonStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ExclusiveIndicatorWidth ||
        metric == PM_ExclusiveIndicatorHeight) {
      return std::min(13, QProxyStyle::pixelMetric(metric, option, widget));
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QWidget* MakeControl(const ControlDesign& design, QWidget* parent,
                     QStyle* option_style) {
  const QString text = FromUtf8(design.initial_text);
  switch (design.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::kTextBox: {
      auto* box = new QLineEdit(text, parent);
      box->setMaxLength(std::numeric_limits<int>::max());
      return box;
    }
    case ControlKind::kOptionButton: {
      auto* option = new QRadioButton(text, parent);
      option->setStyle(option_style);
      return option;
    }
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, parent);
      QPalette palette = button->palette();
      palette.setColor(QPalette::Button, ToQColor(kBackgroundColour));
      palette.setColor(QPalette::ButtonText, ToQColor(kForegroundColour));
      button->setPalette(palette);
      return button;
    }
  }
  return nullptr;
}

// The outcome's lines are separated by carriage returns alone, which a label
// would not break on. The text stays plain and selectable so the figures can
// be copied.
void ShowOutcomeBox(const CalculationOutcome& outcome, QWidget* parent) {
  QMessageBox box(parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(outcome.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(outcome.text).replace(u'\r', u'\n'));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse |
                              Qt::TextSelectableByKeyboard);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // Some desktops put a glyph on standard buttons; the box shows no picture.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

}  // namespace

Vorlet::Vorlet(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  // Before any control exists, so that every text box and the window get our
  // accessible interfaces; installing them again is harmless.
  QAccessible::installFactory(&LineEditAccessibleFactory);
  QAccessible::installFactory(&WindowAccessibleFactory);
  setObjectName("Vorlet");
  setWindowTitle(FromUtf8(kCaption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(kBackgroundColour));
  palette.setColor(QPalette::WindowText, ToQColor(kForegroundColour));
  setPalette(palette);
  setFont(WindowFont());
  setGeometry(ToQRect(kClientArea));

  BuildControls();

  // Screen readers name a text box after the label that is its buddy, and
  // the option group after the label that OptionGroupLabel makes the buddy
  // of the option where the focus enters. The field after the prompt label
  // has no prompt yet, so until the first one its name says what to do.
  QList<QAbstractButton*> group;
  for (const OptionDesign& option : kOptions) {
    group << static_cast<QAbstractButton*>(controls_[option.row]);
  }
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kNamedRows[row] == kNoRow) continue;
    auto* label = static_cast<QLabel*>(controls_[row]);
    if (row == kOptionGroupLabel) {
      new OptionGroupLabel(label, group);
    } else {
      label->setBuddy(controls_[kNamedRows[row]]);
    }
  }
  Control<kKnownValueField>()->setAccessibleName(FromUtf8(kNoChoiceYetName));
  // Each option describes the prompt it brings up. A screen reader says the
  // description whenever the option gets the focus, by Tab, an arrow key or
  // a click; a click chooses the option as it reaches it, and so do the
  // arrow keys once an option is chosen. The description never changes:
  // Qt 6.4 announces a changed name or description without its text, which
  // Orca cannot say.
  for (const OptionDesign& option : kOptions) {
    controls_[option.row]->setAccessibleDescription(FromUtf8(
        std::string(kOptionDescriptionLead) + SpokenForm(option.prompt)));
  }

  auto* options = new QButtonGroup(this);
  for (QAbstractButton* option : group) options->addButton(option);
  options->setExclusive(true);

  // Toggled rather than clicked: an option set with the arrow keys counts
  // too, and setting the option that is already set changes nothing.
  connect(Control<Row("Option1")>(), &QRadioButton::toggled, this,
          [this](bool checked) {
            if (checked) Option1Click();
          });
  connect(Control<Row("Option2")>(), &QRadioButton::toggled, this,
          [this](bool checked) {
            if (checked) Option2Click();
          });
  QPushButton* command1 = Control<kCalculateButton>();
  QPushButton* command2 = Control<kExitButton>();
  // Enter in a field calculates, as a user of a calculator expects.
  auto* enter_presses = new EnterPressesButton(command1, this);
  for (QWidget* control : std::initializer_list<QWidget*>{
           command1, command2, Control<Row("Text1")>(), Control<Row("Text2")>(),
           Control<Row("Text3")>()}) {
    control->installEventFilter(enter_presses);
  }
  connect(command1, &QPushButton::clicked, this, &Vorlet::Command1Click);
  connect(command2, &QPushButton::clicked, this, &Vorlet::Command2Click);

  Control<kStartField>()->setFocus();
  ApplyFrameHints(*this);
}

void Vorlet::BuildControls() {
  auto* option_style = new OptionButtonStyle();
  option_style->setParent(this);
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    const ControlDesign& design = kControls[row];
    QWidget* control = MakeControl(design, this, option_style);
    control->setObjectName(
        QString::fromLatin1(design.name.data(), design.name.size()));
    control->setGeometry(ToQRect(design.rect));
    controls_[row] = control;
  }
  const auto order = KeyboardOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(controls_[order[i - 1]], controls_[order[i]]);
  }
}

void Vorlet::Option1Click() { ShowPrompt(PromptOf(Row("Option1"))); }

void Vorlet::Option2Click() { ShowPrompt(PromptOf(Row("Option2"))); }

void Vorlet::ShowPrompt(std::string_view prompt) {
  Control<kPromptLabel>()->setText(FromUtf8(prompt));
  const QString spoken = FromUtf8(SpokenForm(prompt));
  Control<kPromptLabel>()->setAccessibleName(spoken);
  Control<kKnownValueField>()->setAccessibleName(spoken);
}

void Vorlet::Command1Click() {
  const CalculationOutcome outcome =
      RunCalculation(Control<kCalculationInputs[0]>()->text().toStdString(),
                     Control<kCalculationInputs[1]>()->text().toStdString(),
                     Control<kCalculationInputs[2]>()->text().toStdString(),
                     Control<kCalculationInputs[3]>()->text().toStdString());
  ShowOutcomeBox(outcome, this);
}

void Vorlet::Command2Click() { QCoreApplication::exit(0); }

void Vorlet::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const bool was_minimized =
        static_cast<QWindowStateChangeEvent*>(event)->oldState() &
        Qt::WindowMinimized;
    if (was_minimized != isMinimized()) {
      ListWhileMinimized(*this, isMinimized());
    }
  }
  QWidget::changeEvent(event);
}

void Vorlet::closeEvent(QCloseEvent* event) {
  event->accept();
  Command2Click();
}

}  // namespace coil::ui
