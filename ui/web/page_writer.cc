// Writes the calculator as one self-contained web page: the window from the
// shared design, the stylesheet, the script and the calculation's
// WebAssembly module, all inside, with a Content-Security-Policy that lets
// the page run exactly its own script and style and reach nothing at all.
//
// Usage: coil_page_writer MODULE LOADER_JS PAGE_JS PAGE_CSS ICON_SVG OUTPUT
//   MODULE     the module (.wasm)     LOADER_JS  emscripten's loader for it
//   PAGE_JS    the window's script    PAGE_CSS   the stylesheet's fixed part
//   ICON_SVG   the program's icon     OUTPUT     the page to write
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/web/node_crypto.h"
#include "ui/web/page_markup.h"

namespace {

bool ReadFile(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

std::string CspHash(std::string_view source) {
  return "'" + coil::web::Sha256Source(source) + "'";
}

// The fixed stylesheet names the narrow viewport by a placeholder, since
// the width comes from the design.
bool FillNarrowWidth(std::string& css) {
  constexpr std::string_view kPlaceholder = "(max-width: NARROW)";
  const std::size_t at = css.find(kPlaceholder);
  if (at == std::string::npos) return false;
  css.replace(
      at, kPlaceholder.size(),
      "(max-width: " + std::to_string(coil::web::NarrowWidth()) + "px)");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::cerr << "usage: " << argv[0]
              << " MODULE LOADER_JS PAGE_JS PAGE_CSS ICON_SVG OUTPUT\n";
    return 2;
  }
  const char* output = argv[6];
  std::string module, loader, script, fixed_style, icon;
  for (auto [path, bytes] :
       {std::pair{argv[1], &module}, std::pair{argv[2], &loader},
        std::pair{argv[3], &script}, std::pair{argv[4], &fixed_style},
        std::pair{argv[5], &icon}}) {
    if (!ReadFile(path, *bytes)) {
      std::cerr << argv[0] << ": cannot read " << path << "\n";
      return 1;
    }
  }
  if (!FillNarrowWidth(fixed_style)) {
    std::cerr << argv[0] << ": no (max-width: NARROW) in " << argv[4] << "\n";
    return 1;
  }

  const std::string style = "\n" + coil::web::DesignStyle() + fixed_style;
  const std::string code = "\n" + loader + "\n" + script;
  // Only the page's own script and style run, WebAssembly is compiled from
  // bytes the page holds, and the one image is the icon the page carries (a
  // browser asks a server for one otherwise); nothing is fetched or sent.
  const std::string policy =
      "default-src 'none'; script-src " + CspHash(code) +
      " 'wasm-unsafe-eval'; style-src " + CspHash(style) +
      "; img-src data:; base-uri 'none'; form-action 'none'";

  std::ostringstream page;
  page << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n"
       << "<meta charset=\"utf-8\">\n"
       << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << policy
       << "\">\n"
       << "<meta name=\"viewport\" content=\"width=device-width, "
          "initial-scale=1\">\n"
       << "<meta name=\"referrer\" content=\"no-referrer\">\n"
       << "<title>" << coil::web::PageTitle() << "</title>\n"
       << "<link rel=\"icon\" type=\"image/svg+xml\" "
          "href=\"data:image/svg+xml;base64,"
       << coil::web::Base64Text(icon) << "\">\n"
       << "<style>" << style << "</style>\n</head>\n<body>\n"
       << coil::web::WindowMarkup() << coil::web::EndedMarkup()
       << coil::web::MessageBoxMarkup()
       << "<script type=\"application/json\" id=\"PageDesign\">"
       << coil::web::PageDesignJson()
       << "</script>\n"
       // The script comes before the module's bytes, so that its handlers
       // are in place before the long module text is read.
       << "<script>" << code << "</script>\n"
       << "<script type=\"application/wasm-base64\" id=\"CoreModule\">"
       << coil::web::Base64Text(module) << "</script>\n"
       << "</body>\n</html>\n";

  std::ofstream out(output, std::ios::binary);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << argv[0] << ": cannot write " << output << "\n";
    std::remove(output);
    return 1;
  }
  return 0;
}
