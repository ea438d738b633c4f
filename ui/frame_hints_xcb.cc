// X11 has no tool-window frame that implies "not in the taskbar" and "no
// buttons" as Windows does. The window asks for it through _NET_WM_STATE and
// the Motif hints before it is mapped. Qt keeps the states it finds there
// when it adds its own on show(); its own Motif hints name the allowed
// functions only, which some window managers ignore in favour of the
// decorations, so both are written here.
//
// In a file of its own: X11 headers define macros such as None, which must
// never meet the calculation's names (CalculationMode::None).
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/frame_hints.h"

namespace coil::ui {
namespace {

constexpr std::array<const char*, 4> kAtomNames = {
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_MOTIF_WM_HINTS"};

// The Motif hints' layout: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kMotifFunctionsGiven = 1u << 0;
constexpr std::uint32_t kMotifDecorationsGiven = 1u << 1;
constexpr std::uint32_t kMotifFunctionResize = 1u << 1;
constexpr std::uint32_t kMotifFunctionMove = 1u << 2;
constexpr std::uint32_t kMotifDecorationBorder = 1u << 1;
constexpr std::uint32_t kMotifDecorationResizeHandle = 1u << 2;
constexpr std::uint32_t kMotifDecorationTitle = 1u << 3;

// A title bar and a resizable border; no menu, minimize, maximize or close.
constexpr std::array<std::uint32_t, 5> kMotifHints = {
    kMotifFunctionsGiven | kMotifDecorationsGiven,
    kMotifFunctionResize | kMotifFunctionMove,
    kMotifDecorationBorder | kMotifDecorationResizeHandle |
        kMotifDecorationTitle,
    0, 0};

}  // namespace

void ApplyToolFrameHints(QWidget& window) {
  // Another platform plugin, such as offscreen, may answer as X11 too but
  // has no connection to a display.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;

  // All requests first, then all replies: one round trip to the server.
  std::array<xcb_intern_atom_cookie_t, kAtomNames.size()> cookies;
  for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
    cookies[i] = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])),
        kAtomNames[i]);
  }
  std::array<xcb_atom_t, kAtomNames.size()> atoms;
  bool all_known = true;
  for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    all_known = all_known && atoms[i] != XCB_ATOM_NONE;
  }
  if (!all_known) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::array<xcb_atom_t, 2> states = {atoms[1], atoms[2]};
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atoms[0],
                      XCB_ATOM_ATOM, 32, states.size(), states.data());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[3], atoms[3],
                      32, kMotifHints.size(), kMotifHints.data());
  xcb_flush(connection);
}

}  // namespace coil::ui
