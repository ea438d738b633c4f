// The character, word, sentence or line that a screen reader asks for around
// an offset of a one-line text: the one at the offset, the one before it or
// the one after it. Each answer is found in one bounded pass over the text,
// whatever the offset, so no request can keep the program busy.
#ifndef COIL_UI_QT_TEXT_SEGMENTS_H_
#define COIL_UI_QT_TEXT_SEGMENTS_H_

#include <QAccessible>
#include <QString>

namespace coil::ui {

// The characters [start, end) of the text; start == end when there is none.
// Both are -1 for an offset outside the text.
struct TextSegment {
  int start = -1;
  int end = -1;
  friend bool operator==(const TextSegment&, const TextSegment&) = default;
};

enum class SegmentPlace { kAt, kBefore, kAfter };

// Words run from the start of one word to the start of the next, so a word
// takes the spaces after it, as screen readers expect of word-start
// boundaries; text before the first word is a segment of its own. Sentences
// run from one sentence start to the next. The text is one line, so the line
// and the paragraph are the whole text. At the end of the text (offset ==
// length) the segment "at" it is the last word, sentence or line, and no
// character.
TextSegment FindSegment(const QString& text,
                        QAccessible::TextBoundaryType boundary, int offset,
                        SegmentPlace place);

}  // namespace coil::ui

#endif  // COIL_UI_QT_TEXT_SEGMENTS_H_
