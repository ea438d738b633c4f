// X11 has no frame that implies "not in the taskbar" and "no buttons" as a
// Windows tool window does. The window asks for it through _NET_WM_STATE and
// the Motif hints before it is mapped. Qt keeps the states it finds there
// when it adds its own on show(); its own Motif hints name the allowed
// functions only, which some window managers ignore in favour of the
// decorations, so both are written here.
//
// The window is not a utility window: window managers treat one as a palette
// of some main window, which this program does not have, and then neither
// focus it when it maps nor offer it in Alt+Tab nor bring it back after a
// minimize. It is a normal window, or a dialog where the window manager
// leaves a normal window kept off the taskbar out of its focus rules.
//
// In a file of its own: X11 headers define macros such as None, which must
// never meet the calculation's names (CalculationMode::None).
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/qt/frame_hints.h"

namespace coil::ui {
namespace {

enum AtomIndex {
  kWmState,
  kSkipTaskbar,
  kSkipPager,
  kMotifWmHints,
  kWindowType,
  kDialogType,
  kSupportingWmCheck,
  kWmName,
  kUtf8String,
  kAtoms
};

constexpr std::array<const char*, kAtoms> kAtomNames = {
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_MOTIF_WM_HINTS",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_NAME",
    "UTF8_STRING"};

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

// Window managers that neither focus a normal window kept off the taskbar
// when it maps or when a box in front of it closes, nor offer it in Alt+Tab,
// but do all of that for a dialog (openbox 3.6). Elsewhere the window stays
// a normal window: mutter, for one, puts a dialog with no parent back on the
// taskbar.
constexpr std::array<std::string_view, 1> kDialogTypeWindowManagers = {
    "Openbox"};

// The _NET_WM_STATE request's actions, and the source that says the request
// comes from the application itself rather than from a pager.
constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

struct X11Window {
  xcb_connection_t* connection;
  xcb_window_t id;
  xcb_window_t root;
  std::array<xcb_atom_t, kAtoms> atoms;
};

// The window's X11 connection, id, root window and the atoms it needs;
// nothing where the window is not on an X11 display or the server knows no
// such atoms.
std::optional<X11Window> FindX11Window(QWidget& window) {
  // Another platform plugin, such as offscreen, may answer as X11 too but
  // has no connection to a display.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return std::nullopt;
  }
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());

  // All requests first, then all replies: one round trip to the server.
  const xcb_query_tree_cookie_t tree_cookie = xcb_query_tree(connection, id);
  std::array<xcb_intern_atom_cookie_t, kAtoms> cookies;
  for (std::size_t i = 0; i < kAtoms; ++i) {
    cookies[i] = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])),
        kAtomNames[i]);
  }
  ReplyPtr<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, tree_cookie, nullptr), &std::free);
  X11Window found{connection, id, tree ? tree->root : xcb_window_t{0}, {}};
  bool all_known = tree != nullptr;
  for (std::size_t i = 0; i < kAtoms; ++i) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
    found.atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    all_known = all_known && found.atoms[i] != XCB_ATOM_NONE;
  }
  if (!all_known) return std::nullopt;
  return found;
}

ReplyPtr<xcb_get_property_reply_t> GetProperty(const X11Window& x11,
                                               xcb_window_t window,
                                               AtomIndex property,
                                               xcb_atom_t type) {
  constexpr std::uint32_t kLongEnough = 64;  // In 32-bit units.
  return ReplyPtr<xcb_get_property_reply_t>(
      xcb_get_property_reply(
          x11.connection,
          xcb_get_property(x11.connection, 0, window, x11.atoms[property], type,
                           0, kLongEnough),
          nullptr),
      &std::free);
}

// Whether the running window manager is one of kDialogTypeWindowManagers,
// by the name it gives its _NET_SUPPORTING_WM_CHECK window.
bool WindowManagerWantsADialog(const X11Window& x11) {
  const auto check =
      GetProperty(x11, x11.root, kSupportingWmCheck, XCB_ATOM_WINDOW);
  if (!check || check->format != 32 ||
      xcb_get_property_value_length(check.get()) <
          static_cast<int>(sizeof(xcb_window_t))) {
    return false;
  }
  xcb_window_t manager_window;
  std::memcpy(&manager_window, xcb_get_property_value(check.get()),
              sizeof manager_window);
  const auto name =
      GetProperty(x11, manager_window, kWmName, x11.atoms[kUtf8String]);
  if (!name || name->format != 8) return false;
  const std::string_view manager(
      static_cast<const char*>(xcb_get_property_value(name.get())),
      static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
  return std::find(kDialogTypeWindowManagers.begin(),
                   kDialogTypeWindowManagers.end(),
                   manager) != kDialogTypeWindowManagers.end();
}

}  // namespace

void ApplyFrameHints(QWidget& window) {
  const std::optional<X11Window> x11 = FindX11Window(window);
  if (!x11) return;
  const std::array<xcb_atom_t, 2> states = {x11->atoms[kSkipTaskbar],
                                            x11->atoms[kSkipPager]};
  xcb_change_property(x11->connection, XCB_PROP_MODE_APPEND, x11->id,
                      x11->atoms[kWmState], XCB_ATOM_ATOM, 32, states.size(),
                      states.data());
  xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id,
                      x11->atoms[kMotifWmHints], x11->atoms[kMotifWmHints], 32,
                      kMotifHints.size(), kMotifHints.data());
  // Qt writes the type once, when it creates the native window; it keeps
  // this one through show().
  if (WindowManagerWantsADialog(*x11)) {
    xcb_change_property(x11->connection, XCB_PROP_MODE_REPLACE, x11->id,
                        x11->atoms[kWindowType], XCB_ATOM_ATOM, 32, 1,
                        &x11->atoms[kDialogType]);
  }
  xcb_flush(x11->connection);
}

void ListWhileMinimized(QWidget& window, bool minimized) {
  const std::optional<X11Window> x11 = FindX11Window(window);
  if (!x11) return;
  // The window manager owns the states of a window it manages: they change
  // only by a request to the root window, never by writing the property.
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = x11->id;
  request.type = x11->atoms[kWmState];
  request.data.data32[0] = minimized ? kStateRemove : kStateAdd;
  request.data.data32[1] = x11->atoms[kSkipTaskbar];
  request.data.data32[2] = x11->atoms[kSkipPager];
  request.data.data32[3] = kSourceApplication;
  xcb_send_event(
      x11->connection, 0, x11->root,
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
      reinterpret_cast<const char*>(&request));
  xcb_flush(x11->connection);
}

}  // namespace coil::ui
