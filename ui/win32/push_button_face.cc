#include "ui/win32/push_button_face.h"

#include <string>

#include "ui/win32/wide_text.h"

namespace coil::ui {
namespace {

void Frame(HDC dc, RECT rect, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

void DrawPushButton(const DRAWITEMSTRUCT& item, const WindowColours& colours,
                    bool is_default) {
  const HDC dc = item.hDC;
  RECT rect = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;

  FillRect(dc, &rect, colours.face_brush());
  if (is_default) {
    Frame(dc, rect, colours.text());
    InflateRect(&rect, -1, -1);
  }
  if (pressed) {
    // A pressed button is flat, its edge the shadow colour, as in classic
    // Windows, and its caption moves down and right by a pixel.
    Frame(dc, rect, GetSysColor(COLOR_BTNSHADOW));
  } else {
    DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
  }

  RECT text_rect = rect;
  if (pressed) OffsetRect(&text_rect, 1, 1);
  const std::wstring caption = WindowText(item.hwndItem);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : colours.text());
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text_rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

  // The focus is always shown, not only once the keyboard has been used:
  // the window starts with the keyboard in a field, ready to type.
  if (focused) {
    RECT focus_rect = rect;
    InflateRect(&focus_rect, -3, -3);
    SetTextColor(dc, colours.text());
    SetBkColor(dc, colours.face());
    DrawFocusRect(dc, &focus_rect);
  }
}

}  // namespace coil::ui
