// The site's files: the page, and what lets a phone keep it as an app that
// opens with no network. Their names are how the page, the manifest and the
// worker find one another, all in the one folder.
#ifndef COIL_UI_WEB_SITE_FILES_H_
#define COIL_UI_WEB_SITE_FILES_H_

#include <array>
#include <string_view>

namespace coil::web {

inline constexpr std::string_view kSitePage = "index.html";
inline constexpr std::string_view kManifestFile = "manifest.webmanifest";
inline constexpr std::string_view kWorkerFile = "service-worker.js";
// The program's own icon, as it is.
inline constexpr std::string_view kSvgIcon = "icon.svg";

// The icons a phone puts on its home screen, drawn from the SVG at the
// sizes Android asks for. A maskable icon fills its square, so that the
// system may cut any shape out of it.
struct PngIcon {
  std::string_view file;
  int pixels;
  bool maskable;
};
inline constexpr std::array<PngIcon, 3> kPngIcons = {{
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
}};
// An iPhone rounds the corners of whatever it is given and shows black
// where the icon is transparent: it gets the one that fills its square.
inline constexpr std::string_view kTouchIcon = kPngIcons[2].file;

}  // namespace coil::web

#endif  // COIL_UI_WEB_SITE_FILES_H_
