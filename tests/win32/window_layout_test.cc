// The window as it stands on the screen: its frame, where its controls are
// at the screen's dpi, its font, whether every caption fits, and the order
// of the child windows that screen readers and the keyboard follow.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "tests/win32/live_window.h"
#include "tests/win32/message_box_reader.h"
#include "ui/control_table.h"
#include "ui/win32/screen_dpi.h"
#include "ui/win32/vorlet.h"
#include "ui/win32/wide_text.h"
#include "ui/window_design.h"

namespace coil::ui {

// Places print as X geometry does: 169x19+8+16.
void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << "+" << rect.left << "+"
       << rect.top;
}

namespace testing {
namespace {

using WindowLayoutTest = LiveWindowTest;

TEST_F(WindowLayoutTest, FrameIsASizableToolWindowWithOnlyACaption) {
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  const LONG ex_style = GetWindowLongW(window_, GWL_EXSTYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_THICKFRAME);
  // No system menu means no close box either.
  EXPECT_FALSE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(ex_style & WS_EX_APPWINDOW) << "would put it on the taskbar";
  EXPECT_EQ(TextOf(window_), Wide(kCaption));
  EXPECT_EQ(ClassOf(window_), L"Vorlet");
}

PixelRect PlaceInParent(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect),
                  2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

TEST_F(WindowLayoutTest, ClientAreaAndControlsSitWhereDesignedAtTheDpi) {
  const int dpi = ExpectedDpi();
  ASSERT_EQ(static_cast<int>(WindowDpi(window_)), dpi)
      << "the window is not at the dpi this run set up";

  const PixelRect client = ToPixels(kClientArea, dpi);
  RECT client_rect;
  GetClientRect(window_, &client_rect);
  EXPECT_EQ(client_rect.right, client.width);
  EXPECT_EQ(client_rect.bottom, client.height);
  POINT origin = {0, 0};
  ClientToScreen(window_, &origin);
  EXPECT_EQ(origin.x, client.left);
  EXPECT_EQ(origin.y, client.top);

  for (std::size_t row = 0; row < kControls.size(); ++row) {
    SCOPED_TRACE(kControls[row].name);
    const HWND control = GetDlgItem(window_, ControlId(row));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(IsWindowVisible(control));
    EXPECT_EQ(PlaceInParent(control), ToPixels(kControls[row].rect, dpi));
  }
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD,
                      LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  LOGFONTW wanted = {};
  wanted.lfCharSet = RUSSIAN_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  const HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found),
                      0);
  ReleaseDC(nullptr, dc);
  return found;
}

TEST_F(WindowLayoutTest, EveryControlHasTheBoldCyrillicFontAtTheDpi) {
  // 8.25 points at the dpi, to the nearest pixel: 11 at 96, 17 at 144.
  const int pixels = FontPixels(ExpectedDpi());
  const auto font =
      reinterpret_cast<HFONT>(SendMessageW(Control("Text1"), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  for (const ControlDesign& design : kControls) {
    EXPECT_EQ(SendMessageW(Control(design.name), WM_GETFONT, 0, 0),
              reinterpret_cast<LRESULT>(font))
        << design.name << " has a font of its own";
  }

  LOGFONTW asked = {};
  ASSERT_TRUE(GetObjectW(font, sizeof(asked), &asked));
  const std::wstring face = asked.lfFaceName;
  // The designed face, or where it has no bitmap of the size, its first
  // fallback.
  EXPECT_TRUE(face == Wide(kWindowFont.face) ||
              face == Wide(kWindowFont.fallbacks[0]))
      << Utf8(face);
  EXPECT_EQ(asked.lfHeight, -pixels);
  EXPECT_EQ(asked.lfWeight, FW_BOLD);
  EXPECT_EQ(asked.lfCharSet, RUSSIAN_CHARSET);

  // What the system draws with: the face asked for, not a substitute, at
  // the character height asked for, with Cyrillic letters. Wine has no
  // Microsoft Sans Serif, the face asked for where MS Sans Serif has no
  // bitmap of the size; there any face with Cyrillic letters stands in.
  const HDC dc = GetDC(window_);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  wchar_t drawn_face[LF_FACESIZE] = {};
  GetTextMetricsW(dc, &metrics);
  GetTextFaceW(dc, LF_FACESIZE, drawn_face);
  SelectObject(dc, previous);
  ReleaseDC(window_, dc);
  if (FaceInstalled(face)) {
    EXPECT_EQ(std::wstring(drawn_face), face);
  } else {
    RecordProperty("substitute", Utf8(drawn_face));
  }
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, pixels);
  EXPECT_GE(metrics.tmWeight, FW_BOLD);
  EXPECT_EQ(metrics.tmCharSet, RUSSIAN_CHARSET);
  RecordProperty("face", Utf8(face));
}

// The window's background, and the colours it gives its labels and push
// buttons, painted into a bitmap of the test's own: the design's, the
// system's high-contrast colours being off.
TEST_F(WindowLayoutTest, PaintsTheDesignedColours) {
  const COLORREF background = RGB(
      kBackgroundColour.red, kBackgroundColour.green, kBackgroundColour.blue);
  const COLORREF foreground = RGB(
      kForegroundColour.red, kForegroundColour.green, kForegroundColour.blue);
  auto brush_colour = [](LRESULT brush) {
    LOGBRUSH described = {};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(described), &described);
    return described.lbColor;
  };
  const HDC screen = GetDC(window_);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(window_, screen);
  const HGDIOBJ previous = SelectObject(dc, bitmap);

  SendMessageW(window_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(GetPixel(dc, 4, 4), background);
  for (const ControlDesign& design : kControls) {
    SCOPED_TRACE(design.name);
    const auto control = reinterpret_cast<LPARAM>(Control(design.name));
    if (design.kind == ControlKind::kLabel) {
      const LRESULT brush = SendMessageW(window_, WM_CTLCOLORSTATIC,
                                         reinterpret_cast<WPARAM>(dc), control);
      EXPECT_EQ(brush_colour(brush), background);
      EXPECT_EQ(GetTextColor(dc), foreground);
      EXPECT_EQ(GetBkColor(dc), background);
    } else if (design.kind == ControlKind::kPushButton) {
      const LRESULT brush = SendMessageW(window_, WM_CTLCOLORBTN,
                                         reinterpret_cast<WPARAM>(dc), control);
      EXPECT_EQ(brush_colour(brush), background);
    }
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// How much of a control's width its caption may take: the text area that
// the system's own drawing leaves, with a pixel to spare at each dpi.
int TextWidthOf(const ControlDesign& design, int width, int dpi) {
  switch (design.kind) {
    case ControlKind::kPushButton:
      // The edges and the focus rectangle, 4 pixels a side at 96 dpi.
      return width - 8;
    case ControlKind::kOptionButton:
      // The round check box, 13 pixels at 96 dpi, and the gap after it.
      return width - MulDiv(13 + 4, dpi, 96);
    default:
      return width;
  }
}

void ExpectCaptionFits(HWND control, const ControlDesign& design, int dpi) {
  const std::wstring caption = TextOf(control);
  if (caption.empty()) return;
  RECT client;
  GetClientRect(control, &client);
  const int width = TextWidthOf(design, client.right, dpi);
  const HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(
      dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent = {};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()),
                        &extent);
  // Labels wrap at word breaks; the rest are one line.
  RECT wrapped = {0, 0, width, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &wrapped,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  if (design.kind == ControlKind::kLabel) {
    EXPECT_LE(wrapped.right, width) << Utf8(caption);
    EXPECT_LE(wrapped.bottom, client.bottom) << Utf8(caption);
  } else {
    EXPECT_LE(extent.cx, width) << Utf8(caption);
    EXPECT_LE(extent.cy, client.bottom) << Utf8(caption);
  }
}

TEST_F(WindowLayoutTest, EveryCaptionFitsItsControlInItsFont) {
  const int dpi = ExpectedDpi();
  for (const ControlDesign& design : kControls) {
    SCOPED_TRACE(design.name);
    ExpectCaptionFits(Control(design.name), design, dpi);
  }
  // The prompt label holds each prompt in turn.
  for (const char* option : {"Option1", "Option2"}) {
    SendMessageW(Control(option), BM_CLICK, 0, 0);
    SCOPED_TRACE(option);
    ExpectCaptionFits(Control("Label4"), kControls[Row("Label4")], dpi);
  }
}

// Moved to a monitor of another density (or the user changed it), the
// window lays its controls out and makes its font again for the new dpi.
TEST_F(WindowLayoutTest, LaysOutAgainWhenItsDpiChanges) {
  const int dpi = ExpectedDpi() == 144 ? 96 : 144;
  RECT suggested;
  GetWindowRect(window_, &suggested);
  SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    SCOPED_TRACE(kControls[row].name);
    const HWND control = GetDlgItem(window_, ControlId(row));
    EXPECT_EQ(PlaceInParent(control), ToPixels(kControls[row].rect, dpi));
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -FontPixels(dpi));
  }
  // Where the system suggests: the window's new top-left corner.
  RECT frame;
  GetWindowRect(window_, &frame);
  EXPECT_EQ(frame.left, suggested.left);
  EXPECT_EQ(frame.top, suggested.top);
}

// Before a move to a screen of another density Windows asks the size the
// window will take there; WM_DPICHANGED must then give it exactly that.
TEST_F(WindowLayoutTest, SizeAskedBeforeADpiChangeIsTheSizeItTakes) {
  for (const int dpi : {120, 144, 192, 96, ExpectedDpi()}) {
    SCOPED_TRACE(dpi);
    SIZE asked = {};
    ASSERT_TRUE(SendMessageW(window_, WM_GETDPISCALEDSIZE, dpi,
                             reinterpret_cast<LPARAM>(&asked)))
        << "WM_GETDPISCALEDSIZE not answered";
    RECT suggested;
    GetWindowRect(window_, &suggested);
    suggested.right = suggested.left + asked.cx;
    suggested.bottom = suggested.top + asked.cy;
    SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT frame;
    GetWindowRect(window_, &frame);
    EXPECT_EQ(frame.right - frame.left, asked.cx);
    EXPECT_EQ(frame.bottom - frame.top, asked.cy);
  }
  // Back at the screen's own dpi, where the frame's metrics are the ones
  // the size was worked out with, the client area is as designed.
  RECT client;
  GetClientRect(window_, &client);
  const PixelRect designed = ToPixels(kClientArea, ExpectedDpi());
  EXPECT_EQ(client.right, designed.width);
  EXPECT_EQ(client.bottom, designed.height);
}

// Windows 8.1 gives the dpi per monitor only; asked that way, the monitor
// the window is on has the dpi this run set up.
TEST_F(WindowLayoutTest, MonitorDpiIsTheScreensDpi) {
  EXPECT_EQ(static_cast<int>(MonitorDpi(window_)), ExpectedDpi());
}

std::string DesignName(HWND window, HWND child) {
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (GetDlgItem(window, ControlId(row)) == child) {
      return std::string(kControls[row].name);
    }
  }
  return "?";
}

// A screen reader names an edit box, and a group, after the static text
// just before it in the z-order.
TEST_F(WindowLayoutTest, EachFieldComesRightAfterTheLabelThatNamesIt) {
  std::vector<std::string> z_order;
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    z_order.push_back(DesignName(window_, child));
  }
  ASSERT_EQ(z_order.size(), kControls.size());
  // Each label right before the control it names (the group's label before
  // its first option), and the options of the group one after another.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    if (kNamedRows[row] == kNoRow) continue;
    pairs.emplace_back(kControls[row].name, kControls[kNamedRows[row]].name);
  }
  for (std::size_t i = 1; i < kOptions.size(); ++i) {
    pairs.emplace_back(kControls[kOptions[i - 1].row].name,
                       kControls[kOptions[i].row].name);
  }
  ASSERT_EQ(pairs.size(), 5u);
  for (const auto& [before, after] : pairs) {
    auto it = std::find(z_order.begin(), z_order.end(), before);
    ASSERT_NE(it, z_order.end());
    ASSERT_NE(it + 1, z_order.end()) << before << " comes last";
    EXPECT_EQ(*(it + 1), after) << "after " << before;
  }
}

}  // namespace
}  // namespace testing
}  // namespace coil::ui
