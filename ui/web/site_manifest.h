// The site's web app manifest: what a browser needs to offer the page as an
// app, and what the app is called and looks like on a home screen.
#ifndef COIL_UI_WEB_SITE_MANIFEST_H_
#define COIL_UI_WEB_SITE_MANIFEST_H_

#include <string>

namespace coil::web {

std::string ManifestJson();

}  // namespace coil::web

#endif  // COIL_UI_WEB_SITE_MANIFEST_H_
