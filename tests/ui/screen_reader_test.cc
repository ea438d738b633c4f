// What a screen reader gets from the window through Qt's accessibility API,
// offscreen: the text boxes answer every text request on every text, their
// attribute runs cover the whole text, editing through the interface edits as
// a user does, the names and descriptions say what the eye reads, and Enter
// presses a focused button.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "tests/ui/box_watch.h"
#include "tests/ui/window_test_base.h"
#include "ui/qt/vorlet.h"

using coil::ui::Vorlet;
using coil::ui::testing::PressAndAnswer;
using coil::ui::testing::SeenBox;

namespace {

const QString kShownInductancePrompt =
    QStringLiteral("Bведите индуктивность катушки, мкГн:");
const QString kShownTurnsPrompt =
    QStringLiteral("Bведите чило витков катушки:");
// The same with a Cyrillic В, as they are to be spoken.
const QString kSpokenInductancePrompt =
    QStringLiteral("Введите индуктивность катушки, мкГн:");
const QString kSpokenTurnsPrompt =
    QStringLiteral("Введите чило витков катушки:");
const QString kNoChoiceYet = QStringLiteral("Сначала выберите, что известно");

// Words, decimal commas as the results box writes them, a comma between
// words, sentences, repeated spaces and a trailing space.
const QString kLongText = QStringLiteral(
                              "Катушка 2,5 см, 20 витков. Провод 1,5 мм!  "
                              "Индуктивность? 4,102564102564102 мкГн ")
                              .repeated(3);

using Requester = QString (QAccessibleTextInterface::*)(
    int, QAccessible::TextBoundaryType, int*, int*) const;

}  // namespace

class ScreenReaderTest : public coil::ui::testing::WindowTestBase {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void TextBoxesAnswerEveryRequest_data();
  void TextBoxesAnswerEveryRequest();
  void AttributeRunCoversTheWholeText_data();
  void AttributeRunCoversTheWholeText();
  void EditingThroughTheInterfaceIsAUserEdit();
  void CharacterRectsMatchTheCaretPositions();
  void NamesReadAsTheEyeReads();
  void GroupLabelOnlyOnTheWayIn();
  void EnterPressesTheFocusedButton_data();
  void EnterPressesTheFocusedButton();

 private:
  static QAccessibleInterface* Node(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
  }
};

void ScreenReaderTest::init() { OpenWindow(); }

void ScreenReaderTest::cleanup() { CloseWindow(); }

void ScreenReaderTest::TextBoxesAnswerEveryRequest_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << "Text1" << QString();
  QTest::newRow("one digit") << "Text2"
                             << "3";
  QTest::newRow("decimal") << "Text3"
                           << "2.5";
  QTest::newRow("decimal comma") << "Text3"
                                 << "2,5";
  QTest::newRow("long") << "Text1" << kLongText;
}

// Qt 6.4's own text box never returned from the word or sentence at the end
// of its text. Every request returns, within the text, and the segments
// before, at and after an offset meet without gap or overlap.
void ScreenReaderTest::TextBoxesAnswerEveryRequest() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  auto* edit = Find<QLineEdit>(qPrintable(field));
  edit->setText(text);
  QAccessibleTextInterface* reader = Node(edit)->textInterface();
  QVERIFY(reader != nullptr);
  const int length = static_cast<int>(text.size());
  QCOMPARE(reader->characterCount(), length);

  for (const auto boundary :
       {QAccessible::CharBoundary, QAccessible::WordBoundary,
        QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
        QAccessible::LineBoundary, QAccessible::NoBoundary}) {
    for (int offset = 0; offset <= length; ++offset) {
      const QString where = QStringLiteral("boundary %1, offset %2")
                                .arg(int(boundary))
                                .arg(offset);
      int start[3], end[3];
      const Requester requests[3] = {
          &QAccessibleTextInterface::textBeforeOffset,
          &QAccessibleTextInterface::textAtOffset,
          &QAccessibleTextInterface::textAfterOffset};
      for (int i = 0; i < 3; ++i) {
        const QString got =
            (reader->*requests[i])(offset, boundary, &start[i], &end[i]);
        QVERIFY2(0 <= start[i] && start[i] <= end[i] && end[i] <= length,
                 qPrintable(where));
        QCOMPARE(got, text.mid(start[i], end[i] - start[i]));
      }
      const bool at_end = offset == length;
      if (length == 0) {
        QCOMPARE(end[1], 0);
      } else if (at_end && boundary == QAccessible::CharBoundary) {
        QVERIFY2(start[1] == length && end[1] == length, qPrintable(where));
        QCOMPARE(end[0], length);
      } else {
        // The segment at the offset holds it (the end belongs to the last).
        QVERIFY2(start[1] <= offset && (offset < end[1] || at_end) &&
                     start[1] < end[1],
                 qPrintable(where));
        if (start[0] != end[0]) QCOMPARE(end[0], start[1]);
        if (start[2] != end[2]) QCOMPARE(start[2], end[1]);
      }
    }
  }
}

void ScreenReaderTest::AttributeRunCoversTheWholeText_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << QString();
  QTest::newRow("one digit") << "3";
  QTest::newRow("two digits") << "20";
  QTest::newRow("long") << kLongText;
}

// Qt 6.4 gave each offset an empty run, after which Orca dropped the last
// character: "20" was read "2", and "3" not at all.
void ScreenReaderTest::AttributeRunCoversTheWholeText() {
  QFETCH(QString, text);
  auto* edit = Find<QLineEdit>("Text2");
  edit->setText(text);
  QAccessibleTextInterface* reader = Node(edit)->textInterface();
  for (int offset = 0; offset <= text.size(); ++offset) {
    int start = -1, end = -1;
    reader->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(text.size()));
  }
}

// A screen reader's edits go through the box as typing does: they can be
// undone, and out-of-range offsets are held to the text.
void ScreenReaderTest::EditingThroughTheInterfaceIsAUserEdit() {
  auto* edit = Find<QLineEdit>("Text3");
  QAccessibleInterface* node = Node(edit);
  QAccessibleEditableTextInterface* editor = node->editableTextInterface();
  QVERIFY(editor != nullptr);
  QVERIFY(node->state().editable);
  QCOMPARE(node->role(), QAccessible::EditableText);

  editor->insertText(0, "2.5");
  QCOMPARE(edit->text(), "2.5");
  edit->undo();
  QCOMPARE(edit->text(), "");
  edit->redo();
  QCOMPARE(edit->text(), "2.5");
  editor->replaceText(1, 3, ",75");
  QCOMPARE(edit->text(), "2,75");
  editor->deleteText(2, 99);
  QCOMPARE(edit->text(), "2,");
  editor->insertText(99, "0");
  QCOMPARE(edit->text(), "2,0");
  QCOMPARE(node->text(QAccessible::Value), "2,0");

  QAccessibleTextInterface* reader = node->textInterface();
  reader->setSelection(0, 0, 1);
  QCOMPARE(edit->selectedText(), "2");
  int start = -1, end = -1;
  QCOMPARE(reader->selectionCount(), 1);
  reader->selection(0, &start, &end);
  QCOMPARE(start, 0);
  QCOMPARE(end, 1);
  reader->removeSelection(0);
  QCOMPARE(reader->selectionCount(), 0);
  reader->setCursorPosition(1);
  QCOMPARE(edit->cursorPosition(), 1);
  QCOMPARE(reader->cursorPosition(), 1);
}

// Each character's rectangle lies inside the box, follows the one before it,
// and points back at that character, also after the box has scrolled.
void ScreenReaderTest::CharacterRectsMatchTheCaretPositions() {
  auto* edit = Find<QLineEdit>("Text1");
  QAccessibleTextInterface* reader = Node(edit)->textInterface();
  for (const int caret : {0, -1}) {  // Unscrolled, and scrolled to the end.
    edit->setText(kLongText.left(60));
    edit->setCursorPosition(caret < 0 ? int(edit->text().size()) : caret);
    const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    int checked = 0;
    for (int offset = 0; offset < edit->text().size(); ++offset) {
      const QRect rect = reader->characterRect(offset);
      QVERIFY(rect.isValid());
      if (!box.contains(rect.center())) continue;  // Scrolled out of sight.
      ++checked;
      QCOMPARE(reader->offsetAtPoint(rect.topLeft() + QPoint(1, 1)), offset);
      if (offset + 1 < edit->text().size()) {
        QCOMPARE(reader->characterRect(offset + 1).left(),
                 rect.left() + rect.width());
      }
    }
    QVERIFY(checked > 10);
  }
  QVERIFY(!reader->characterRect(int(edit->text().size())).isValid());
}

void ScreenReaderTest::NamesReadAsTheEyeReads() {
  // A window, named by its caption: as a client area (Qt's role for a
  // widget of its own class) a screen reader took it for a group.
  QCOMPARE(Node(window_.get())->role(), QAccessible::Window);
  QCOMPARE(Node(window_.get())->text(QAccessible::Name),
           window_->windowTitle());
  auto* label4 = Find<QLabel>("Label4");
  auto* text3 = Node(Find<QLineEdit>("Text3"));
  auto* option1 = Find<QRadioButton>("Option1");
  auto* option2 = Find<QRadioButton>("Option2");
  QCOMPARE(text3->text(QAccessible::Name), kNoChoiceYet);
  // Each option describes the prompt it brings up, from the start, after
  // words that keep a screen reader from taking it for the name again.
  QCOMPARE(Node(option1)->text(QAccessible::Description),
           QStringLiteral("Поле ниже: ") + kSpokenInductancePrompt);
  QCOMPARE(Node(option2)->text(QAccessible::Description),
           QStringLiteral("Поле ниже: ") + kSpokenTurnsPrompt);

  const struct {
    QRadioButton* option;
    QString shown;
    QString spoken;
  } choices[] = {{option2, kShownTurnsPrompt, kSpokenTurnsPrompt},
                 {option1, kShownInductancePrompt, kSpokenInductancePrompt}};
  for (const auto& choice : choices) {
    ClickAt(choice.option);
    QVERIFY(choice.option->isChecked());
    QCOMPARE(label4->text(), choice.shown);  // Shown and calculated with.
    QCOMPARE(Node(label4)->text(QAccessible::Name), choice.spoken);
    QCOMPARE(text3->text(QAccessible::Name), choice.spoken);
  }
}

// The label "Известно:" names an option for a screen reader when the focus
// has just entered the group, and not after an arrow key within it.
void ScreenReaderTest::GroupLabelOnlyOnTheWayIn() {
  auto* label3 = Find<QLabel>("Label3");
  auto labelled_by_label3 = [&](QRadioButton* option) {
    const auto relations = Node(option)->relations(QAccessible::Label);
    for (const auto& [node, relation] : relations) {
      if (node->object() == label3) return true;
    }
    return false;
  };
  auto* option1 = Find<QRadioButton>("Option1");
  auto* option2 = Find<QRadioButton>("Option2");
  Find<QLineEdit>("Text3")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), option1);
  QVERIFY(labelled_by_label3(option1));
  QVERIFY(!labelled_by_label3(option2));
  QTest::keyClick(window_->windowHandle(), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), option2);
  QVERIFY(!labelled_by_label3(option2));
  QVERIFY(!labelled_by_label3(option1));
  ClickAt(Find<QLineEdit>("Text1"));
  ClickAt(option2);
  QVERIFY(labelled_by_label3(option2));
}

void ScreenReaderTest::EnterPressesTheFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter")
      << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Command1 opens the box. Command2 would end the program, which a widget test
// cannot live through: tests/ui/exit_test.cc presses it in a program of its
// own.
void ScreenReaderTest::EnterPressesTheFocusedButton() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  auto* command1 = Find<QPushButton>("Command1");
  command1->setFocus(Qt::TabFocusReason);
  QSignalSpy clicks(command1, &QPushButton::clicked);
  // Down with the key, pressed as it comes up: a screen reader that hears of
  // the key after the program would cut off a box opened on the press.
  QTest::keyPress(window_->windowHandle(), Qt::Key(key),
                  Qt::KeyboardModifiers(modifiers));
  QVERIFY(command1->isDown());
  QCOMPARE(clicks.size(), 0);
  const SeenBox box = PressAndAnswer([&] {
    QTest::keyRelease(window_->windowHandle(), Qt::Key(key),
                      Qt::KeyboardModifiers(modifiers));
  });
  QVERIFY(box.shown);
  QCOMPARE(clicks.size(), 1);
  command1->setFocus(Qt::TabFocusReason);
  // With a modifier Enter is some other command and presses nothing.
  QTest::keyClick(window_->windowHandle(), Qt::Key(key),
                  Qt::KeyboardModifiers(modifiers) | Qt::ControlModifier);
  QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
