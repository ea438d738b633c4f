// X11 has no tool-window frame that implies "not in the taskbar" as Windows
// does: the window asks for it through its _NET_WM_STATE before it is mapped.
// Qt keeps the states it finds there when it adds its own on show().
//
// Kept apart from the calculation's headers: the X11 headers pulled in with
// xcb must not meet names such as CalculationMode::None.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstring>
#include <memory>

#include "ui/taskbar_hint.h"

namespace coil::ui {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
      connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void KeepOutOfTaskbar(QWidget& window) {
  // Another platform plugin, such as offscreen, may answer as X11 too but
  // has no connection to a display.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const std::array<xcb_atom_t, 2> states = {
      Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
      Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  const xcb_atom_t net_wm_state = Atom(connection, "_NET_WM_STATE");
  if (net_wm_state == XCB_ATOM_NONE || states[0] == XCB_ATOM_NONE ||
      states[1] == XCB_ATOM_NONE) {
    return;
  }
  xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                      static_cast<xcb_window_t>(window.winId()), net_wm_state,
                      XCB_ATOM_ATOM, 32, states.size(), states.data());
  xcb_flush(connection);
}

}  // namespace coil::ui
