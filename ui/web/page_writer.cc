// Writes the calculator as one self-contained web page: the window from the
// shared design, the stylesheet, the script and the calculation's
// WebAssembly module, all inside, with a Content-Security-Policy that lets
// the page run exactly its own script and style and reach nothing at all.
// And the same page as a site to put on a web server, which a phone keeps
// as an app that opens with no network: the page, its manifest, its icons
// and the worker that keeps them.
//
// Usage: coil_page_writer MODULE LOADER_JS PAGE_JS PAGE_CSS ICON_SVG
//                         WORKER_JS RSVG_CONVERT PAGE SITE
//   MODULE     the module (.wasm)     LOADER_JS  emscripten's loader for it
//   PAGE_JS    the window's script    PAGE_CSS   the stylesheet's fixed part
//   ICON_SVG   the program's icon     WORKER_JS  the site's worker's script
//   RSVG_CONVERT  librsvg's renderer, which draws the PNG icons
//   PAGE       the page to write      SITE       the site's folder, made
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/web/html_text.h"
#include "ui/web/node_crypto.h"
#include "ui/web/page_markup.h"
#include "ui/web/site_files.h"
#include "ui/web/site_icons.h"
#include "ui/web/site_manifest.h"
#include "ui/web/site_worker.h"
#include "ui/window_design.h"

namespace coil::web {
namespace {

bool ReadFile(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  if (out) return true;
  std::cerr << "cannot write " << path << "\n";
  std::remove(path.c_str());
  return false;
}

// The fixed stylesheet names the narrow viewport by a placeholder, since
// the width comes from the design.
bool FillNarrowWidth(std::string& css) {
  constexpr std::string_view kPlaceholder = "(max-width: NARROW)";
  const std::size_t at = css.find(kPlaceholder);
  if (at == std::string::npos) return false;
  css.replace(at, kPlaceholder.size(),
              "(max-width: " + std::to_string(NarrowWidth()) + "px)");
  return true;
}

struct PageParts {
  std::string style;
  std::string code;
  std::string module;
  std::string icon;
};

enum class PageKind { kOneFile, kSite };

std::string PageHtml(const PageParts& parts, PageKind kind) {
  const bool site = kind == PageKind::kSite;
  // Only the page's own script and style run, WebAssembly is compiled from
  // bytes the page holds, and the one image is the icon the page carries (a
  // browser asks a server for one otherwise); nothing is fetched or sent.
  // The site's page also has its manifest, the manifest's icons and its
  // worker, from its own origin and no other.
  const std::string policy =
      "default-src 'none'; script-src '" + Sha256Source(parts.code) +
      "' 'wasm-unsafe-eval'; style-src '" + Sha256Source(parts.style) +
      "'; img-src data:" +
      (site ? " 'self'; manifest-src 'self'; worker-src 'self'" : "") +
      "; base-uri 'none'; form-action 'none'";

  std::ostringstream page;
  page << "<!DOCTYPE html>\n<html lang=\"ru\"";
  // The page's script registers the worker the page names.
  if (site) page << " data-worker=\"" << HtmlText(kWorkerFile) << "\"";
  page << ">\n<head>\n<meta charset=\"utf-8\">\n"
       << "<meta http-equiv=\"Content-Security-Policy\" content=\"" << policy
       << "\">\n"
       << "<meta name=\"viewport\" content=\"width=device-width, "
          "initial-scale=1\">\n"
       << "<meta name=\"referrer\" content=\"no-referrer\">\n"
       << "<title>" << PageTitle() << "</title>\n"
       << "<link rel=\"icon\" type=\"image/svg+xml\" "
          "href=\"data:image/svg+xml;base64,"
       << Base64Text(parts.icon) << "\">\n";
  if (site) {
    page << "<link rel=\"manifest\" href=\"" << HtmlText(kManifestFile)
         << "\">\n"
         << "<meta name=\"theme-color\" content=\"" << WindowColour() << "\">\n"
         << "<link rel=\"apple-touch-icon\" href=\"" << HtmlText(kTouchIcon)
         << "\">\n"
         << "<meta name=\"apple-mobile-web-app-title\" content=\""
         << HtmlText(ui::kShortName) << "\">\n";
  }
  page << "<style>" << parts.style << "</style>\n</head>\n<body>\n"
       << WindowMarkup() << EndedMarkup() << MessageBoxMarkup()
       << "<script type=\"application/json\" id=\"PageDesign\">"
       << PageDesignJson()
       << "</script>\n"
       // The script comes before the module's bytes, so that its handlers
       // are in place before the long module text is read.
       << "<script>" << parts.code << "</script>\n"
       << "<script type=\"application/wasm-base64\" id=\"CoreModule\">"
       << Base64Text(parts.module) << "</script>\n"
       << "</body>\n</html>\n";
  return page.str();
}

// The site's files, the worker last: it keeps all the others.
bool WriteSite(const PageParts& parts, std::string_view worker_script,
               const char* renderer, const std::string& folder) {
  const std::string page = PageHtml(parts, PageKind::kSite);
  const std::string manifest = ManifestJson();
  std::vector<std::string> pngs;
  for (const PngIcon& icon : kPngIcons) {
    std::optional<std::string> png = IconPng(icon, parts.icon, renderer);
    if (!png) {
      std::cerr << "cannot draw " << icon.file << " with " << renderer << "\n";
      return false;
    }
    pngs.push_back(std::move(*png));
  }
  std::vector<KeptFile> files = {
      {kSitePage, page}, {kManifestFile, manifest}, {kSvgIcon, parts.icon}};
  for (std::size_t i = 0; i < kPngIcons.size(); ++i) {
    files.push_back({kPngIcons[i].file, pngs[i]});
  }
  const std::optional<std::string> worker = WorkerScript(worker_script, files);
  if (!worker) {
    std::cerr << "no KEPT_FILES in the worker's script\n";
    return false;
  }
  files.push_back({kWorkerFile, *worker});
  for (const KeptFile& file : files) {
    if (!WriteFile(folder + "/" + std::string(file.path), file.bytes)) {
      return false;
    }
  }
  return true;
}

int Run(int argc, char** argv) {
  if (argc != 10) {
    std::cerr << "usage: " << argv[0]
              << " MODULE LOADER_JS PAGE_JS PAGE_CSS ICON_SVG WORKER_JS "
                 "RSVG_CONVERT PAGE SITE\n";
    return 2;
  }
  std::string module, loader, script, fixed_style, icon, worker;
  for (auto [path, bytes] :
       {std::pair{argv[1], &module}, std::pair{argv[2], &loader},
        std::pair{argv[3], &script}, std::pair{argv[4], &fixed_style},
        std::pair{argv[5], &icon}, std::pair{argv[6], &worker}}) {
    if (!ReadFile(path, *bytes)) {
      std::cerr << argv[0] << ": cannot read " << path << "\n";
      return 1;
    }
  }
  if (!FillNarrowWidth(fixed_style)) {
    std::cerr << argv[0] << ": no (max-width: NARROW) in " << argv[4] << "\n";
    return 1;
  }
  const PageParts parts = {
      .style = "\n" + DesignStyle() + fixed_style,
      .code = "\n" + loader + "\n" + script,
      .module = std::move(module),
      .icon = std::move(icon),
  };
  if (!WriteFile(argv[8], PageHtml(parts, PageKind::kOneFile)) ||
      !WriteSite(parts, worker, argv[7], argv[9])) {
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace coil::web

int main(int argc, char** argv) { return coil::web::Run(argc, argv); }
