// Bytes as base64 text (RFC 4648, with padding), the form in which a page
// carries binary data inline and a Content-Security-Policy names a digest.
#ifndef COIL_UI_WEB_BASE64_TEXT_H_
#define COIL_UI_WEB_BASE64_TEXT_H_

#include <string>
#include <string_view>

namespace coil::web {

std::string Base64Text(std::string_view bytes);

}  // namespace coil::web

#endif  // COIL_UI_WEB_BASE64_TEXT_H_
