#include "ui/qt/vorlet.h"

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
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/qt/enter_presses_button.h"
#include "ui/qt/frame_hints.h"
#include "ui/qt/line_edit_accessible.h"
#include "ui/qt/option_group_label.h"
#include "ui/qt/spoken_text.h"

namespace coil::ui {
namespace {

constexpr char kCaption[] =
    "Расчёт катушек индуктивности (однослойных, цилиндрических, без "
    "сердечника)";

constexpr QColor kLightGrey(192, 192, 192);

// What a screen reader calls the third text box until an option is chosen:
// the box has no prompt yet, and typing into it means nothing until then.
constexpr char kNoChoiceYetName[] = "Сначала выберите, что известно";

// An option's description says where its prompt goes, then the prompt.
// Orca 48 leaves out a description that reads nearly like the name beside
// it ("Индуктивность катушки" and "Введите индуктивность катушки, мкГн:"),
// taking it for a repeat; with these words before it the prompt is said.
constexpr char kOptionDescriptionLead[] = "Поле ниже: ";

QRect ToPixels(const TwipsRect& rect) {
  return QRect(TwipsToPixels(rect.left), TwipsToPixels(rect.top),
               TwipsToPixels(rect.width), TwipsToPixels(rect.height));
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// MS Sans Serif is rarely installed outside Windows. The fallbacks have
// Cyrillic glyphs and are no wider, so every caption still fits its control.
QFont WindowFont() {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  font.setBold(true);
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
      palette.setColor(QPalette::Button, kLightGrey);
      palette.setColor(QPalette::ButtonText, Qt::black);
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
  // Before any control exists, so that every text box gets our accessible
  // interface; installing it again is harmless.
  QAccessible::installFactory(&LineEditAccessibleFactory);
  setObjectName("Vorlet");
  setWindowTitle(QString::fromUtf8(kCaption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kLightGrey);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setFont(WindowFont());
  setGeometry(ToPixels(kClientArea));

  BuildControls();

  text1_ = Control<QLineEdit>("Text1");
  text2_ = Control<QLineEdit>("Text2");
  text3_ = Control<QLineEdit>("Text3");
  label4_ = Control<QLabel>("Label4");
  option1_ = Control<QRadioButton>("Option1");
  option2_ = Control<QRadioButton>("Option2");
  command1_ = Control<QPushButton>("Command1");
  command2_ = Control<QPushButton>("Command2");

  // Screen readers name a text box after the label that points at it, and
  // the option group after the label that names its first option. Text3
  // follows the prompt, which starts empty, so until the first prompt its
  // name says what to do first.
  for (const ControlDesign& design : kControls) {
    if (design.kind != ControlKind::kLabel || design.names.empty()) continue;
    auto* label = Control<QLabel>(design.name);
    QWidget* named = Control<QWidget>(design.names);
    if (qobject_cast<QRadioButton*>(named) != nullptr) {
      new OptionGroupLabel(label, {option1_, option2_});
    } else {
      label->setBuddy(named);
    }
  }
  text3_->setAccessibleName(QString::fromUtf8(kNoChoiceYetName));
  // Each option describes the prompt it brings up. A screen reader says the
  // description whenever the option gets the focus, by Tab, an arrow key or
  // a click; a click chooses the option as it reaches it, and so do the
  // arrow keys once an option is chosen. The description never changes:
  // Qt 6.4 announces a changed name or description without its text, which
  // Orca cannot say.
  option1_->setAccessibleDescription(QString::fromUtf8(kOptionDescriptionLead) +
                                     SpokenForm(FromUtf8(InductancePrompt)));
  option2_->setAccessibleDescription(QString::fromUtf8(kOptionDescriptionLead) +
                                     SpokenForm(FromUtf8(TurnsPrompt)));

  auto* options = new QButtonGroup(this);
  options->addButton(option1_);
  options->addButton(option2_);
  options->setExclusive(true);

  // Toggled rather than clicked: an option set with the arrow keys counts
  // too, and setting the option that is already set changes nothing.
  connect(option1_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) Option1Click();
  });
  connect(option2_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) Option2Click();
  });
  // Enter in a field calculates, as a user of a calculator expects.
  auto* enter_presses = new EnterPressesButton(command1_, this);
  for (QWidget* control : std::initializer_list<QWidget*>{
           command1_, command2_, text1_, text2_, text3_}) {
    control->installEventFilter(enter_presses);
  }
  connect(command1_, &QPushButton::clicked, this, &Vorlet::Command1Click);
  connect(command2_, &QPushButton::clicked, this, &Vorlet::Command2Click);

  text1_->setFocus();
  ApplyFrameHints(*this);
}

void Vorlet::BuildControls() {
  auto* option_style = new OptionButtonStyle();
  option_style->setParent(this);
  std::vector<std::pair<int, QWidget*>> focus_order;
  for (const ControlDesign& design : kControls) {
    QWidget* control = MakeControl(design, this, option_style);
    control->setObjectName(
        QString::fromLatin1(design.name.data(), design.name.size()));
    control->setGeometry(ToPixels(design.rect));
    if (control->focusPolicy() & Qt::TabFocus) {
      focus_order.emplace_back(design.tab_index, control);
    }
  }
  std::sort(focus_order.begin(), focus_order.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < focus_order.size(); ++i) {
    QWidget::setTabOrder(focus_order[i - 1].second, focus_order[i].second);
  }
}

template <typename Widget>
Widget* Vorlet::Control(std::string_view name) const {
  return findChild<Widget*>(
      QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
      Qt::FindDirectChildrenOnly);
}

void Vorlet::Option1Click() { ShowPrompt(InductancePrompt); }

void Vorlet::Option2Click() { ShowPrompt(TurnsPrompt); }

void Vorlet::ShowPrompt(std::string_view prompt) {
  label4_->setText(FromUtf8(prompt));
  const QString spoken = SpokenForm(label4_->text());
  label4_->setAccessibleName(spoken);
  text3_->setAccessibleName(spoken);
}

void Vorlet::Command1Click() {
  const CalculationOutcome outcome = RunCalculation(
      label4_->text().toStdString(), text1_->text().toStdString(),
      text2_->text().toStdString(), text3_->text().toStdString());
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
