/*
 * Escapes text for a page: HtmlText swaps each of the five characters that could end an element's
 * text or a quoted attribute for its entity, and JsonString quotes text as a JSON string that
 * cannot close its script element.
 */
#include "ui/web/html_text.h"

namespace coil::web {

std::string HtmlText(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

std::string JsonString(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      // "</script>" must not appear; control characters may not.
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      // Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace coil::web
