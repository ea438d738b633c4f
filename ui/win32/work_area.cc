#include "ui/win32/work_area.h"

namespace coil::ui {
namespace {

// The start of a span of `length` moved into [low, high); the low edge
// wins where it does not fit.
LONG MovedStart(LONG start, LONG length, LONG low, LONG high) {
  if (start + length > high) start = high - length;
  if (start < low) start = low;
  return start;
}

}  // namespace

RECT MovedInside(const RECT& frame, const RECT& area) {
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  const LONG left = MovedStart(frame.left, width, area.left, area.right);
  const LONG top = MovedStart(frame.top, height, area.top, area.bottom);
  return {left, top, left + width, top + height};
}

RECT MovedIntoWorkArea(const RECT& frame) {
  RECT area;
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return frame;
  return MovedInside(frame, area);
}

}  // namespace coil::ui
