// The window driven as a user drives it: real key and mouse events sent
// through the window system (offscreen), and the boxes read while open.
#include "ui/qt/vorlet.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "tests/ui/box_watch.h"
#include "tests/ui/window_test_base.h"
#include "ui/control_table.h"
#include "ui/spoken_text.h"
#include "ui/window_design.h"

using coil::ui::Vorlet;
using coil::ui::testing::PressAndAnswer;
using coil::ui::testing::SeenBox;

namespace {

const QString kCaption = QStringLiteral(
    "Расчёт катушек индуктивности (однослойных, цилиндрических, без "
    "сердечника)");
const QString kInductancePrompt =
    QStringLiteral("Bведите индуктивность катушки, мкГн:");
const QString kTurnsPrompt = QStringLiteral("Bведите чило витков катушки:");
const QString kResultsTitle = QStringLiteral("Результаты расчёта: ");
const QString kFailureTitle = QStringLiteral("Расчёт");
const QString kFailureText = QStringLiteral("Неверные данные. Ошибка расчёта.");

// Types text through the window system, key by key. A character beyond
// ASCII comes as the text of a key with no code of its own, as a Russian
// layout gives «е».
void KeyClicks(QWindow* window, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(window, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
}

}  // namespace

class VorletTest : public coil::ui::testing::WindowTestBase {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void StartsAsDesigned_data();
  void StartsAsDesigned();
  void FollowsTheSharedDesign();
  void StartStateIsEmptyWithFocusInText1();
  void WindowFrameHasATitleBarAndNoButtons();
  void PaintsTheDesignedColours();
  void ResizingMovesNoControl();
  void TextBoxesHaveNoLengthLimit();
  void OptionsWriteTheirPrompt_data();
  void OptionsWriteTheirPrompt();
  void TypicalRequestShowsResultsBox();
  void BoxShowsNoPictureWhereButtonsUsuallyHaveOne();
  void ErrorBoxUntilAnOptionIsSet_data();
  void ErrorBoxUntilAnOptionIsSet();
  void EnterInATextBoxCalculates_data();
  void EnterInATextBoxCalculates();
  void SameKnownTextIsReadAsTheOtherQuantity();
  void RussianNumberFormsAreRead_data();
  void RussianNumberFormsAreRead();
  void WindowTakesNoInputWhileBoxIsOpen();
  void TabFollowsTheDesignedOrder();
  void EveryCaptionFitsItsControl_data();
  void EveryCaptionFitsItsControl();
  void ScreenReaderNamesTextBoxesByTheirLabels();
  void ScreenReaderReadsTheResultsBox();

 private:
  // Real input through the window system, to whatever the window gives it.
  void Press(Qt::Key key);
  void Type(QLineEdit* field, const QString& text);
  void FillTypicalRequest();
  SeenBox PressCommand1();
};

void VorletTest::init() { OpenWindow(); }

void VorletTest::cleanup() { CloseWindow(); }

void VorletTest::Press(Qt::Key key) { QTest::keyClick(Handle(), key); }

void VorletTest::Type(QLineEdit* field, const QString& text) {
  ClickAt(field);
  QCOMPARE(QApplication::focusWidget(), field);
  KeyClicks(Handle(), text);
  QCOMPARE(field->text(), text);
}

void VorletTest::FillTypicalRequest() {
  Type(Find<QLineEdit>("Text1"), "2");
  Type(Find<QLineEdit>("Text2"), "3");
  ClickAt(Find<QRadioButton>("Option2"));
  Type(Find<QLineEdit>("Text3"), "20");
}

SeenBox VorletTest::PressCommand1() {
  return PressAndAnswer([this] { ClickAt(Find<QPushButton>("Command1")); });
}

void VorletTest::StartsAsDesigned_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QRect>("place");

  // Designed in twips; 15 twips are one pixel.
  QTest::newRow("Label1") << "QLabel"
                          << "Диаметр катушки, см" << QRect(8, 0, 168, 16);
  QTest::newRow("Text1") << "QLineEdit"
                         << "" << QRect(8, 16, 169, 19);
  QTest::newRow("Label2") << "QLabel"
                          << "Длина намотки катушки, см"
                          << QRect(8, 40, 176, 16);
  QTest::newRow("Text2") << "QLineEdit"
                         << "" << QRect(8, 56, 169, 19);
  QTest::newRow("Label3") << "QLabel"
                          << "Известно: " << QRect(192, 0, 96, 16);
  QTest::newRow("Option1") << "QRadioButton"
                           << "Индуктивность катушки"
                           << QRect(192, 16, 169, 13);
  QTest::newRow("Option2") << "QRadioButton"
                           << "Число витков катушки" << QRect(192, 40, 169, 13);
  QTest::newRow("Label4") << "QLabel"
                          << "" << QRect(192, 64, 176, 32);
  QTest::newRow("Text3") << "QLineEdit"
                         << "" << QRect(192, 96, 177, 19);
  QTest::newRow("Command1") << "QPushButton"
                            << "Подсчёт" << QRect(384, 16, 96, 32);
  QTest::newRow("Command2") << "QPushButton"
                            << "Выход" << QRect(384, 56, 96, 32);
}

void VorletTest::StartsAsDesigned() {
  QFETCH(QString, kind);
  QFETCH(QString, text);
  QFETCH(QRect, place);

  auto* control = Find<QWidget>(QTest::currentDataTag());
  QCOMPARE(control->metaObject()->className(), kind);
  QCOMPARE(control->geometry(), place);
  QVERIFY(control->isVisible());
  QCOMPARE(control->property("text").toString(), text);
  const QFontInfo font(control->font());
  QVERIFY(font.bold());
}

QString FromDesign(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect FromDesign(const coil::ui::TwipsRect& twips) {
  const coil::ui::PixelRect rect = coil::ui::ToPixels(twips, 96);
  return QRect(rect.left, rect.top, rect.width, rect.height);
}

QColor FromDesign(const coil::ui::Colour& colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

// Every fact of the shared design, read from it, as this window shows it;
// StartsAsDesigned and the tests after it hold the same window to the
// figures it has always had.
void VorletTest::FollowsTheSharedDesign() {
  using namespace coil::ui;
  QCOMPARE(window_->windowTitle(), FromDesign(coil::ui::kCaption));
  QCOMPARE(window_->geometry(), FromDesign(kClientArea));
  QCOMPARE(window_->palette().color(QPalette::Window),
           FromDesign(kBackgroundColour));
  QCOMPARE(window_->palette().color(QPalette::WindowText),
           FromDesign(kForegroundColour));

  QStringList families = {FromDesign(kWindowFont.face)};
  for (std::string_view fallback : kWindowFont.fallbacks) {
    families << FromDesign(fallback);
  }
  QCOMPARE(window_->font().families(), families);
  QCOMPARE(window_->font().pointSizeF() * 100,
           kWindowFont.hundredths_of_a_point);
  QCOMPARE(window_->font().bold(), kWindowFont.weight == FontWeight::kBold);
  const QString drawn = QFontInfo(window_->font()).family();
  QVERIFY2(families.contains(drawn), qPrintable(drawn));
  QVERIFY2(
      QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Cyrillic),
      qPrintable(drawn + " has no Cyrillic letters"));

  const char* widget_of_kind[] = {"QLabel", "QLineEdit", "QRadioButton",
                                  "QPushButton"};
  for (const ControlDesign& design : kControls) {
    auto* control = Find<QWidget>(design.name.data());
    QCOMPARE(control->metaObject()->className(),
             widget_of_kind[static_cast<int>(design.kind)]);
    QCOMPARE(control->geometry(), FromDesign(design.rect));
    QCOMPARE(control->property("text").toString(),
             FromDesign(design.initial_text));
    QCOMPARE(control->font(), window_->font());
    if (design.kind == ControlKind::kPushButton) {
      QCOMPARE(control->palette().color(QPalette::Button),
               FromDesign(kBackgroundColour));
    }
  }

  // Tab goes from each control to the next of the keyboard order, passing
  // over what takes no focus (the labels, the window itself).
  const auto order = KeyboardOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = Find<QWidget>(kControls[order[i]].name.data());
    do {
      next = next->nextInFocusChain();
    } while (!(next->focusPolicy() & Qt::TabFocus));
    QCOMPARE(next->objectName(), FromDesign(kControls[order[i + 1]].name));
  }

  // Labels name their controls; the group label is the buddy of none
  // until the focus enters the group (tests/ui/screen_reader_test.cc).
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kNamedRows[row] == kNoRow) continue;
    QWidget* buddy = Find<QLabel>(kControls[row].name.data())->buddy();
    if (row == kOptionGroupLabel) {
      QCOMPARE(buddy, nullptr);
    } else {
      QCOMPARE(buddy->objectName(),
               FromDesign(kControls[kNamedRows[row]].name));
    }
  }
  auto name_of = [this](std::size_t row) {
    return QAccessible::queryAccessibleInterface(
               Find<QWidget>(kControls[row].name.data()))
        ->text(QAccessible::Name);
  };
  QCOMPARE(name_of(kKnownValueField), FromDesign(kNoChoiceYetName));
  for (const OptionDesign& option : kOptions) {
    auto* button = Find<QRadioButton>(kControls[option.row].name.data());
    const QString spoken = FromDesign(SpokenForm(option.prompt));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(
                 QAccessible::Description),
             FromDesign(kOptionDescriptionLead) + spoken);
    ClickAt(button);
    QCOMPARE(Find<QLabel>(kControls[kPromptLabel].name.data())->text(),
             FromDesign(option.prompt));
    QCOMPARE(name_of(kPromptLabel), spoken);
    QCOMPARE(name_of(kKnownValueField), spoken);
  }
}

void VorletTest::StartStateIsEmptyWithFocusInText1() {
  QCOMPARE(window_->windowTitle(), kCaption);
  QCOMPARE(window_->geometry(), QRect(28, 52, 492, 125));
  QCOMPARE(window_->findChildren<QWidget*>().size(), 11);
  QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
  QVERIFY(!Find<QRadioButton>("Option2")->isChecked());
  QCOMPARE(Find<QLabel>("Label4")->text(), QString());
  QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>("Text1"));

  const QFontInfo font(window_->font());
  QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"})
               .contains(font.family()),
           qPrintable(font.family()));
  QVERIFY(font.bold());
  QCOMPARE(font.pointSizeF(), 8.25);
}

// A window of its own, not a tool window: desktops take a tool window for a
// palette of some main window, which this program does not have, and then
// neither focus it nor bring it back after a minimize.
void VorletTest::WindowFrameHasATitleBarAndNoButtons() {
  const Qt::WindowFlags flags = window_->windowFlags();
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
  QVERIFY(flags & Qt::WindowTitleHint);
  QVERIFY(flags & Qt::CustomizeWindowHint);  // Only the hints named here.
  QVERIFY(!(flags & Qt::WindowSystemMenuHint));
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
  QCOMPARE(window_->minimumSize(), QSize(0, 0));
  QVERIFY(window_->maximumSize().width() > 492);
}

void VorletTest::PaintsTheDesignedColours() {
  const QImage image = window_->grab().toImage();
  // The colour at a point of the window, in its device-independent pixels:
  // the picture has the screen's, which a scale factor makes more.
  auto colour_at = [&image](int x, int y) {
    return image.pixelColor(
        (QPointF(x, y) * image.devicePixelRatio()).toPoint());
  };
  const QColor grey(192, 192, 192);
  // The window's background, and a label's beyond its text.
  QCOMPARE(colour_at(300, 120), grey);
  QCOMPARE(colour_at(380, 120), grey);
  QCOMPARE(colour_at(283, 8), grey);
  auto* command1 = Find<QPushButton>("Command1");
  QCOMPARE(command1->palette().color(QPalette::Button), grey);
  QCOMPARE(Find<QLabel>("Label1")->palette().color(QPalette::WindowText),
           QColor(Qt::black));
  // Text boxes and option buttons keep the system's colours.
  for (const char* name : {"Text1", "Text2", "Text3", "Option1", "Option2"}) {
    auto* control = Find<QWidget>(name);
    const QPalette system = QApplication::palette(control);
    QCOMPARE(control->palette().color(QPalette::Base),
             system.color(QPalette::Base));
    QCOMPARE(control->palette().color(QPalette::Text),
             system.color(QPalette::Text));
  }
  const QPoint inside_text1 = Find<QLineEdit>("Text1")->geometry().center();
  QCOMPARE(
      colour_at(inside_text1.x() + 60, inside_text1.y()),
      QApplication::palette(Find<QLineEdit>("Text1")).color(QPalette::Base));
}

void VorletTest::ResizingMovesNoControl() {
  QList<QRect> before;
  const QList<QWidget*> controls = window_->findChildren<QWidget*>();
  for (QWidget* control : controls) before << control->geometry();
  for (const QSize size : {QSize(900, 400), QSize(200, 60)}) {
    window_->resize(size);
    QTRY_COMPARE(window_->size(), size);
    for (int i = 0; i < controls.size(); ++i) {
      QCOMPARE(controls[i]->geometry(), before[i]);
    }
  }
}

void VorletTest::TextBoxesHaveNoLengthLimit() {
  // Longer than the 32767 characters a text box takes by default.
  const QString long_text(40000, u'1');
  for (const char* name : {"Text1", "Text2", "Text3"}) {
    auto* field = Find<QLineEdit>(name);
    field->setText(long_text);
    ClickAt(field);
    Press(Qt::Key_End);
    KeyClicks(Handle(), "5");
    QCOMPARE(field->text().size(), 40001);
    QVERIFY(field->text().endsWith(u'5'));
  }
}

void VorletTest::OptionsWriteTheirPrompt_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<QString>("prompt");
  QTest::addColumn<QString>("checked");

  // click1 and click2 are mouse clicks on Option1 and Option2, space1 and
  // space2 the space bar on each, up and down the arrow keys where the focus
  // is at that moment.
  QTest::newRow("mouse, Option1")
      << QStringList{"click1"} << kInductancePrompt << "Option1";
  QTest::newRow("mouse, Option2")
      << QStringList{"click2"} << kTurnsPrompt << "Option2";
  QTest::newRow("mouse, 1 then 2 then 1")
      << QStringList{"click1", "click2", "click1"} << kInductancePrompt
      << "Option1";
  QTest::newRow("mouse, the set option again")
      << QStringList{"click2", "click2"} << kTurnsPrompt << "Option2";
  QTest::newRow("space bar")
      << QStringList{"space2"} << kTurnsPrompt << "Option2";
  QTest::newRow("space bar after mouse")
      << QStringList{"click2", "space1"} << kInductancePrompt << "Option1";
  QTest::newRow("arrow down within the group")
      << QStringList{"click1", "down"} << kTurnsPrompt << "Option2";
  QTest::newRow("arrow up within the group")
      << QStringList{"space2", "up"} << kInductancePrompt << "Option1";
}

void VorletTest::OptionsWriteTheirPrompt() {
  QFETCH(QStringList, actions);
  QFETCH(QString, prompt);
  QFETCH(QString, checked);

  auto* text3 = Find<QLineEdit>("Text3");
  Type(text3, "7,5e");
  auto* option1 = Find<QRadioButton>("Option1");
  auto* option2 = Find<QRadioButton>("Option2");
  for (const QString& action : actions) {
    if (action == "click1") ClickAt(option1);
    if (action == "click2") ClickAt(option2);
    if (action.startsWith("space")) {
      QWidget* option = action.endsWith(u'1') ? option1 : option2;
      option->setFocus(Qt::TabFocusReason);
      QCOMPARE(QApplication::focusWidget(), option);
      Press(Qt::Key_Space);
    }
    if (action == "down") Press(Qt::Key_Down);
    if (action == "up") Press(Qt::Key_Up);
  }

  QCOMPARE(Find<QLabel>("Label4")->text(), prompt);
  QVERIFY(Find<QRadioButton>(qPrintable(checked))->isChecked());
  QCOMPARE(option1->isChecked() + option2->isChecked(), 1);
  QCOMPARE(text3->text(), QStringLiteral("7,5e"));
}

void VorletTest::TypicalRequestShowsResultsBox() {
  FillTypicalRequest();
  const SeenBox box = PressCommand1();

  QVERIFY(box.shown);
  QCOMPARE(box.title, kResultsTitle);
  const QStringList lines = {"Индуктивность катушки = 4,102564102564102 мкГн",
                             "Число витков катушки = 20",
                             "Диаметр провода = 1,5 мм"};
  QCOMPARE(box.label_lines, lines);
  QCOMPARE(box.text_format, Qt::PlainText);
  QVERIFY(box.text_interaction & Qt::TextSelectableByMouse);
  QVERIFY(box.text_interaction & Qt::TextSelectableByKeyboard);
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QVERIFY(box.icon_pixmap_empty);
  QCOMPARE(box.button_texts.size(), 1);
  QVERIFY(!box.a_button_has_an_icon);
  QCOMPARE(box.modality, Qt::ApplicationModal);
  QVERIFY(box.is_active_modal_widget);
  QVERIFY(box.closed_by_enter);
  QVERIFY(box.enter_pressed_ok);

  // Afterwards every field and the prompt are as they were.
  QCOMPARE(Find<QLineEdit>("Text1")->text(), "2");
  QCOMPARE(Find<QLineEdit>("Text2")->text(), "3");
  QCOMPARE(Find<QLineEdit>("Text3")->text(), "20");
  QCOMPARE(Find<QLabel>("Label4")->text(), kTurnsPrompt);
  QVERIFY(Find<QRadioButton>("Option2")->isChecked());
  QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  // And the same request runs again with the same answer.
  const SeenBox again = PressCommand1();
  QCOMPARE(again.label_lines, lines);
}

// Desktops such as the generic X11 one put a glyph on every standard button
// of a box; the offscreen platform does not, so the test asks for them.
class ButtonsWithIconsStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option,
                const QWidget* widget, QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

void VorletTest::BoxShowsNoPictureWhereButtonsUsuallyHaveOne() {
  const QString usual_style = QApplication::style()->name();
  QApplication::setStyle(new ButtonsWithIconsStyle(usual_style));
  FillTypicalRequest();
  const SeenBox box = PressCommand1();
  QApplication::setStyle(usual_style);

  QVERIFY(box.shown);
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.button_texts.size(), 1);
  QVERIFY(!box.a_button_has_an_icon);
}

void VorletTest::ErrorBoxUntilAnOptionIsSet_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::newRow("empty fields") << QStringList{"", "", ""};
  QTest::newRow("a full request") << QStringList{"2", "3", "20"};
}

void VorletTest::ErrorBoxUntilAnOptionIsSet() {
  QFETCH(QStringList, fields);
  const char* names[] = {"Text1", "Text2", "Text3"};
  for (int i = 0; i < 3; ++i) {
    if (!fields[i].isEmpty()) Type(Find<QLineEdit>(names[i]), fields[i]);
  }
  const SeenBox box = PressCommand1();

  QVERIFY(box.shown);
  QCOMPARE(box.title, kFailureTitle);
  QCOMPARE(box.text, kFailureText);
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.button_texts.size(), 1);
  QCOMPARE(box.modality, Qt::ApplicationModal);
  QVERIFY(box.enter_pressed_ok);
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(Find<QLineEdit>(names[i])->text(), fields[i]);
  }
  QCOMPARE(Find<QLabel>("Label4")->text(), QString());
}

void VorletTest::EnterInATextBoxCalculates_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("Text1") << "Text1";
  QTest::newRow("Text2") << "Text2";
  QTest::newRow("Text3") << "Text3";
}

void VorletTest::EnterInATextBoxCalculates() {
  QFETCH(QString, field);
  FillTypicalRequest();
  ClickAt(Find<QLineEdit>(qPrintable(field)));
  const SeenBox box = PressAndAnswer([this] { Press(Qt::Key_Return); });

  QVERIFY(box.shown);
  QCOMPARE(box.title, kResultsTitle);
  QCOMPARE(box.label_lines.value(1), "Число витков катушки = 20");
  QVERIFY(box.enter_pressed_ok);
  QCOMPARE(Find<QLineEdit>("Text3")->text(), "20");
}

void VorletTest::SameKnownTextIsReadAsTheOtherQuantity() {
  Type(Find<QLineEdit>("Text1"), "1");
  Type(Find<QLineEdit>("Text2"), "1");
  ClickAt(Find<QRadioButton>("Option1"));
  Type(Find<QLineEdit>("Text3"), "10");
  const SeenBox as_inductance = PressCommand1();
  QCOMPARE(as_inductance.label_lines,
           QStringList({"Индуктивность катушки = 10 мкГн",
                        "Число витков катушки = 38,07886552931954",
                        "Диаметр провода = 0,2626128657194451 мм"}));

  ClickAt(Find<QRadioButton>("Option2"));
  QCOMPARE(Find<QLineEdit>("Text3")->text(), "10");
  const SeenBox as_turns = PressCommand1();
  QCOMPARE(as_turns.title, kResultsTitle);
  QCOMPARE(as_turns.label_lines.value(1), "Число витков катушки = 10");
  QCOMPARE(as_turns.label_lines.value(2), "Диаметр провода = 1 мм");
}

// The Cyrillic exponent letter typed on the Russian layout, and the minus
// sign U+2212, reach the calculation as typed.
void VorletTest::RussianNumberFormsAreRead_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("diameter");
  QTest::addColumn<QString>("length");
  QTest::addColumn<QString>("known");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("Cyrillic е")
      << "Option2"
      << "2"
      << "3"
      << QString::fromUtf8(
             "2\u0435"
             "1")
      << QStringList({"Индуктивность катушки = 4,102564102564102 мкГн",
                      "Число витков катушки = 20", "Диаметр провода = 1,5 мм"});
  QTest::newRow("minus sign")
      << "Option1"
      << QString::fromUtf8(
             "\u2212"
             "1")
      << "1"
      << "1"
      << QStringList({"Индуктивность катушки = 1 мкГн",
                      "Число витков катушки = -7,416198487095663",
                      "Диаметр провода = -1,348399724926484 мм"});
}

void VorletTest::RussianNumberFormsAreRead() {
  QFETCH(QString, option);
  QFETCH(QString, diameter);
  QFETCH(QString, length);
  QFETCH(QString, known);
  QFETCH(QStringList, lines);
  Type(Find<QLineEdit>("Text1"), diameter);
  Type(Find<QLineEdit>("Text2"), length);
  ClickAt(Find<QRadioButton>(qPrintable(option)));
  Type(Find<QLineEdit>("Text3"), known);
  const SeenBox box = PressCommand1();
  QCOMPARE(box.title, kResultsTitle);
  QCOMPARE(box.label_lines, lines);
}

void VorletTest::WindowTakesNoInputWhileBoxIsOpen() {
  FillTypicalRequest();
  auto* text3 = Find<QLineEdit>("Text3");
  QCOMPARE(QApplication::focusWidget(), text3);
  const SeenBox box =
      PressAndAnswer([this] { ClickAt(Find<QPushButton>("Command1")); },
                     [this](QMessageBox&) {
                       KeyClicks(Handle(), "99");
                       ClickAt(Find<QRadioButton>("Option1"));
                       ClickAt(Find<QLineEdit>("Text1"));
                       KeyClicks(Handle(), "5");
                     });

  QVERIFY(box.shown);
  QVERIFY(box.enter_pressed_ok);
  QCOMPARE(Find<QLineEdit>("Text1")->text(), "2");
  QCOMPARE(text3->text(), "20");
  QVERIFY(Find<QRadioButton>("Option2")->isChecked());
  QCOMPARE(Find<QLabel>("Label4")->text(), kTurnsPrompt);
}

// The option buttons are one stop for Tab, as a group: the keyboard enters it
// at the set option, or at the first while none is set, and the arrow keys
// move within it.
void VorletTest::TabFollowsTheDesignedOrder() {
  auto tab_through = [this](int presses, Qt::Key key = Qt::Key_Tab) {
    QStringList seen;
    for (int i = 0; i < presses; ++i) {
      Press(key);
      seen << QApplication::focusWidget()->objectName();
    }
    return seen;
  };
  QCOMPARE(tab_through(6), QStringList({"Text2", "Text3", "Option1", "Command1",
                                        "Command2", "Text1"}));
  QCOMPARE(tab_through(1, Qt::Key_Backtab), QStringList({"Command2"}));
  // Tabbing only moves the focus: nothing was set on the way.
  QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
  QVERIFY(!Find<QRadioButton>("Option2")->isChecked());
  QCOMPARE(Find<QLabel>("Label4")->text(), QString());

  ClickAt(Find<QRadioButton>("Option2"));
  ClickAt(Find<QLineEdit>("Text2"));
  QCOMPARE(tab_through(4),
           QStringList({"Text3", "Option2", "Command1", "Command2"}));
  QCOMPARE(tab_through(3, Qt::Key_Backtab),
           QStringList({"Command1", "Option2", "Text3"}));
}

void VorletTest::EveryCaptionFitsItsControl_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Label1") << "Label1"
                          << "Диаметр катушки, см";
  QTest::newRow("Label2") << "Label2"
                          << "Длина намотки катушки, см";
  QTest::newRow("Label3") << "Label3"
                          << "Известно: ";
  QTest::newRow("Label4, inductance prompt") << "Label4" << kInductancePrompt;
  QTest::newRow("Label4, turns prompt") << "Label4" << kTurnsPrompt;
  QTest::newRow("Option1") << "Option1"
                           << "Индуктивность катушки";
  QTest::newRow("Option2") << "Option2"
                           << "Число витков катушки";
  QTest::newRow("Command1") << "Command1"
                            << "Подсчёт";
  QTest::newRow("Command2") << "Command2"
                            << "Выход";
}

// What `paint` really paints on a transparent canvas of `size` at the
// widget's device pixel ratio, in the widget's device-independent pixels.
// Blank margins that a style or a font reserves do not count; ink beyond the
// metrics does. A pixel counts, whole, once it is at least half covered: at
// a fractional scale the faint fringe of an antialiased edge may fall a
// device pixel past the control's last one, and no eye finds it missing.
QRect PaintedArea(QWidget* widget, QSize size,
                  const std::function<void(QPainter&)>& paint) {
  const qreal ratio = widget->devicePixelRatioF();
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter);
  painter.end();
  QRect painted;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) >= 128) painted |= QRect(x, y, 1, 1);
    }
  }
  if (painted.isNull()) return painted;
  return QRectF(QPointF(painted.topLeft()) / ratio,
                QPointF(painted.bottomRight() + QPoint(1, 1)) / ratio)
      .toAlignedRect();
}

// Measures with the font the control actually got, in the area its style
// draws the caption in, and with the control's own wrapping; then draws the
// caption there as the styles draw it, at the screen's scale factor, where
// rounding may carry a glyph's ink past the metrics (run again at 1.25 and
// 2, tests/ui/CMakeLists.txt).
void VorletTest::EveryCaptionFitsItsControl() {
  QFETCH(QString, control);
  QFETCH(QString, caption);

  auto* widget = Find<QWidget>(qPrintable(control));
  widget->setProperty("text", caption);
  const QFontMetrics metrics(widget->font());
  QRect area;
  int flags = 0;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    area = label->contentsRect();
    flags =
        int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  } else {
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = caption;
    const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
    area = widget->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
        &option, widget);
    flags = radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    if (radio) {
      const QRect indicator = widget->style()->subElementRect(
          QStyle::SE_RadioButtonIndicator, &option, widget);
      const QRect circle =
          PaintedArea(widget, widget->size() * 2, [&](QPainter& painter) {
            QStyleOptionButton circle_option = option;
            circle_option.rect = indicator;
            widget->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton,
                                           &circle_option, &painter, widget);
          });
      QVERIFY2(widget->rect().contains(circle),
               "the option's circle is cut off");
      QVERIFY(
          !indicator.intersects(metrics.boundingRect(area, flags, caption)));
    }
  }
  const QRect needed = metrics.boundingRect(area, flags, caption);
  QVERIFY2(widget->rect().contains(area) && area.contains(needed),
           qPrintable(QStringLiteral("%1 needs %2x%3 at %4,%5 in %6x%7 at "
                                     "%8,%9 (font %10)")
                          .arg(control)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(needed.x())
                          .arg(needed.y())
                          .arg(area.width())
                          .arg(area.height())
                          .arg(area.x())
                          .arg(area.y())
                          .arg(QFontInfo(widget->font()).family())));
  const QRect inked =
      PaintedArea(widget, widget->size() * 2, [&](QPainter& painter) {
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        painter.drawText(area, flags, caption);
      });
  QVERIFY2(widget->rect().contains(inked),
           qPrintable(QStringLiteral("%1 inks %2x%3 at %4,%5 at scale %6")
                          .arg(control)
                          .arg(inked.width())
                          .arg(inked.height())
                          .arg(inked.x())
                          .arg(inked.y())
                          .arg(widget->devicePixelRatioF())));
  // A prompt too long for one line goes on to the second, not out of sight.
  if (control == "Label4" &&
      metrics.horizontalAdvance(caption) > area.width()) {
    QVERIFY(needed.height() > metrics.height());
  }
}

void VorletTest::ScreenReaderNamesTextBoxesByTheirLabels() {
  auto name = [this](const char* field) {
    QAccessibleInterface* node =
        QAccessible::queryAccessibleInterface(Find<QLineEdit>(field));
    return node != nullptr ? node->text(QAccessible::Name) : QString();
  };
  QCOMPARE(name("Text1"), "Диаметр катушки, см");
  QCOMPARE(name("Text2"), "Длина намотки катушки, см");
  // Until an option is chosen the third box says what to do first; then it
  // is named after the prompt, spoken with a Cyrillic В
  // (tests/ui/screen_reader_test.cc).
  QCOMPARE(name("Text3"), "Сначала выберите, что известно");
  ClickAt(Find<QRadioButton>("Option2"));
  QCOMPARE(name("Text3"), "Введите чило витков катушки:");
  ClickAt(Find<QRadioButton>("Option1"));
  QCOMPARE(name("Text3"), "Введите индуктивность катушки, мкГн:");
}

void VorletTest::ScreenReaderReadsTheResultsBox() {
  FillTypicalRequest();
  const SeenBox box = PressCommand1();
  QVERIFY(box.shown);
  QVERIFY2(box.accessible_text.contains(
               "Индуктивность катушки = 4,102564102564102 мкГн"),
           qPrintable(box.accessible_text));
  QVERIFY(box.accessible_text.contains("Диаметр провода = 1,5 мм"));
}

QTEST_MAIN(VorletTest)
#include "vorlet_test.moc"
