#include "ui/qt/text_segments.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace coil::ui {
namespace {

// Where each segment of a non-empty text starts, in order, beginning with 0.
std::vector<int> SegmentStarts(const QString& text,
                               QAccessible::TextBoundaryType boundary) {
  std::vector<int> starts = {0};
  QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    default:  // Line, paragraph, none: the text is one line.
      return starts;
  }
  const int length = static_cast<int>(text.size());
  QTextBoundaryFinder finder(type, text);
  // Each step moves strictly forward, and the finder answers -1 past the
  // end; the count bounds the loop even so.
  for (int step = 0; step < length; ++step) {
    const qsizetype position = finder.toNextBoundary();
    if (position <= 0 || position >= length) break;
    if (type == QTextBoundaryFinder::Word &&
        !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
      continue;
    }
    starts.push_back(static_cast<int>(position));
  }
  return starts;
}

}  // namespace

TextSegment FindSegment(const QString& text,
                        QAccessible::TextBoundaryType boundary, int offset,
                        SegmentPlace place) {
  const int length = static_cast<int>(text.size());
  if (offset < 0 || offset > length) return {};
  if (length == 0) return {0, 0};

  const std::vector<int> starts = SegmentStarts(text, boundary);
  const int count = static_cast<int>(starts.size());
  auto segment = [&](int index) {
    return TextSegment{starts[index],
                       index + 1 < count ? starts[index + 1] : length};
  };
  // The segment holding the offset. The end of the text belongs to the last
  // segment, except for characters: there is no character at the end.
  int index =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) -
                       starts.begin()) -
      1;
  if (offset == length && boundary == QAccessible::CharBoundary) index = count;

  switch (place) {
    case SegmentPlace::kAt:
      return index < count ? segment(index) : TextSegment{offset, offset};
    case SegmentPlace::kBefore:
      return index >= 1 ? segment(index - 1) : TextSegment{0, 0};
    case SegmentPlace::kAfter:
      return index + 1 < count ? segment(index + 1)
                               : TextSegment{length, length};
  }
  return {};
}

}  // namespace coil::ui
