// The segments a screen reader is given around an offset, on the texts that
// matter: the ends of the text, a space between words, a decimal point or
// comma, a letter built of two code points, and texts with nothing to find.
#include "ui/qt/text_segments.h"

#include <QTest>

using coil::ui::FindSegment;
using coil::ui::SegmentPlace;
using coil::ui::TextSegment;

// Registering the three types as metatypes lets QTest::addColumn and QFETCH carry them through the
// data table.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(SegmentPlace)
Q_DECLARE_METATYPE(TextSegment)

namespace coil::ui {
// How QCOMPARE shows a segment that differs.
char* toString(const TextSegment& segment) {
  // QCOMPARE finds this through argument-dependent lookup, because it sits in TextSegment's
  // namespace. A segment {6, 7} prints as "[6, 7)", which marks the end as exclusive.
  return QTest::toString(
      QStringLiteral("[%1, %2)").arg(segment.start).arg(segment.end));
}
}  // namespace coil::ui

// QTest pairs each slot with the one of the same name ending in _data, and runs FindsTheSegment
// once for every row that FindsTheSegment_data adds.
class TextSegmentsTest : public QObject {
  Q_OBJECT

 private slots:
  void FindsTheSegment_data();
  void FindsTheSegment();
};

void TextSegmentsTest::FindsTheSegment_data() {
  // These columns must keep the order in which each row is streamed in the loop below, and the
  // types that QFETCH reads.
  QTest::addColumn<QString>("text");
  QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
  QTest::addColumn<int>("offset");
  QTest::addColumn<SegmentPlace>("place");
  QTest::addColumn<TextSegment>("expected");

  const auto kChar = QAccessible::CharBoundary;
  const auto kWord = QAccessible::WordBoundary;
  const auto kSentence = QAccessible::SentenceBoundary;
  const auto kLine = QAccessible::LineBoundary;
  const auto kAt = SegmentPlace::kAt;
  const auto kBefore = SegmentPlace::kBefore;
  const auto kAfter = SegmentPlace::kAfter;
  // The space belongs to the first word, so the cases expect "20 " as [0, 3) and "мкГн" as [3, 7).
  const QString units = QStringLiteral("20 мкГн");         // 7 characters.
  const QString sentences = QStringLiteral("Один. Два!");  // 10 characters.
  // The letter и followed by the combining breve U+0306 is one letter of two code units, so a char
  // at offset 0 spans [0, 2).
  const QString combined = QStringLiteral("и\u0306й");     // 3 code units.
  struct Case {
    const char* tag;
    QString text;
    QAccessible::TextBoundaryType boundary;
    int offset;
    SegmentPlace place;
    TextSegment expected;
  };
  // The rows expect an empty segment at the edge the search ran into, for example {7, 7} after the
  // end or {0, 0} before the start. An offset outside [0, length] expects {-1, -1}.
  const Case cases[] = {
      {"char at the start", units, kChar, 0, kAt, {0, 1}},
      {"no char at the end", units, kChar, 7, kAt, {7, 7}},
      {"char before the end", units, kChar, 7, kBefore, {6, 7}},
      {"no char after the end", units, kChar, 7, kAfter, {7, 7}},
      {"no char before the start", units, kChar, 0, kBefore, {0, 0}},
      {"one letter of two code points", combined, kChar, 0, kAt, {0, 2}},
      {"word takes its space", units, kWord, 1, kAt, {0, 3}},
      {"word at its start", units, kWord, 3, kAt, {3, 7}},
      {"word at the end is the last", units, kWord, 7, kAt, {3, 7}},
      {"word before the end", units, kWord, 7, kBefore, {0, 3}},
      {"no word after the last", units, kWord, 7, kAfter, {7, 7}},
      {"word after the first", units, kWord, 0, kAfter, {3, 7}},
      {"no word before the first", units, kWord, 2, kBefore, {0, 0}},
      {"a decimal number is one word", "2.5", kWord, 3, kAt, {0, 3}},
      {"with a comma too", "4,102 мкГн", kWord, 1, kAt, {0, 6}},
      {"one digit at its end", "3", kWord, 1, kAt, {0, 1}},
      {"leading spaces stand alone", "  2.5", kWord, 1, kAt, {0, 2}},
      {"sentence at the start", sentences, kSentence, 0, kAt, {0, 6}},
      {"sentence at the end", sentences, kSentence, 10, kAt, {6, 10}},
      {"sentence after", sentences, kSentence, 2, kAfter, {6, 10}},
      {"line at the end is the text", units, kLine, 7, kAt, {0, 7}},
      {"no line before the one", units, kLine, 3, kBefore, {0, 0}},
      {"no line after the one", units, kLine, 3, kAfter, {7, 7}},
      {"empty text, word", "", kWord, 0, kAt, {0, 0}},
      {"empty text, char after", "", kChar, 0, kAfter, {0, 0}},
      {"past the end", "3", kWord, 2, kAt, {-1, -1}},
      {"before the start", "3", kChar, -3, kBefore, {-1, -1}},
  };
  for (const Case& c : cases) {
    // The tag names the row in a failure message.
    QTest::newRow(c.tag) << c.text << c.boundary << c.offset << c.place
                         << c.expected;
  }
}

void TextSegmentsTest::FindsTheSegment() {
  QFETCH(QString, text);
  QFETCH(QAccessible::TextBoundaryType, boundary);
  QFETCH(int, offset);
  QFETCH(SegmentPlace, place);
  QFETCH(TextSegment, expected);
  // On a mismatch, QCOMPARE prints both segments with toString.
  QCOMPARE(FindSegment(text, boundary, offset, place), expected);
}

// No application object is created.
QTEST_APPLESS_MAIN(TextSegmentsTest)
#include "text_segments_test.moc"
