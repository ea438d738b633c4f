// Text put into a page: escaped for HTML's text and attribute values, and
// for a JSON string inside a script element.
#ifndef COIL_UI_WEB_HTML_TEXT_H_
#define COIL_UI_WEB_HTML_TEXT_H_

#include <string>
#include <string_view>

namespace coil::web {

// For an element's text or a quoted attribute value.
std::string HtmlText(std::string_view text);

// A quoted JSON string that also cannot end the script element it is in.
std::string JsonString(std::string_view text);

}  // namespace coil::web

#endif  // COIL_UI_WEB_HTML_TEXT_H_
