// The site's PNG icons, drawn at build time from the program's SVG icon by
// librsvg's rsvg-convert, so that the home screen shows the same coil as
// the desktop's menu.
#ifndef COIL_UI_WEB_SITE_ICONS_H_
#define COIL_UI_WEB_SITE_ICONS_H_

#include <optional>
#include <string>
#include <string_view>

#include "ui/web/site_files.h"

namespace coil::web {

// `icon` as a PNG of its size, drawn from `svg` by the rsvg-convert at
// `renderer`; a maskable one is the icon shrunk into the middle of a square
// of the window's grey. Nothing where rsvg-convert fails.
std::optional<std::string> IconPng(const PngIcon& icon, std::string_view svg,
                                   const char* renderer);

}  // namespace coil::web

#endif  // COIL_UI_WEB_SITE_ICONS_H_
