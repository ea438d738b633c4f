#include "ui/web/site_icons.h"

#include <emscripten/em_js.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ui/web/node_crypto.h"
#include "ui/web/page_markup.h"

namespace {

// The PNG that `renderer` draws from the SVG at `svg` at `pixels` square,
// in memory the caller frees, its size in `*png_size`; null where the
// renderer fails.
EM_JS(char*, RenderedPng,
      (const char* renderer, const char* svg, std::size_t svg_size, int pixels,
       std::size_t* png_size),
      {
        const size = String(pixels);
        const input = Buffer.from(HEAPU8.buffer, svg, svg_size);
        let png;
        try {
          png =
              require('child_process')
                  .execFileSync(UTF8ToString(renderer),
                                ['--width', size, '--height', size], { input });
        } catch (error) {
          if (error.stderr) process.stderr.write(error.stderr);
          return 0;
        }
        const bytes = _malloc(png.length);
        HEAPU8.set(png, bytes);
        HEAPU32[png_size >> 2] = png.length;
        return bytes;
      });
EM_JS_DEPS(rendered_png, "$UTF8ToString");

// A maskable icon's system may cut it down to the circle in the middle of
// its square whose diameter is four fifths of the side. The icon's own
// square goes whole into that circle, its corners on it: a side of
// 0.8 / sqrt(2) = 0.5657 of the whole, here 226 of 400.
constexpr int kMaskableSide = 400;
constexpr int kIconSide = 226;
static_assert(2 * kIconSide * kIconSide * 100 <=
              64 * kMaskableSide * kMaskableSide);
constexpr int kIconAt = (kMaskableSide - kIconSide) / 2;

std::string MaskableSvg(std::string_view svg) {
  const std::string side = std::to_string(kMaskableSide);
  const std::string at = std::to_string(kIconAt);
  const std::string icon_side = std::to_string(kIconSide);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side +
         "\" height=\"" + side + "\">\n<rect width=\"" + side + "\" height=\"" +
         side + "\" fill=\"" + coil::web::WindowColour() + "\"/>\n<image x=\"" +
         at + "\" y=\"" + at + "\" width=\"" + icon_side + "\" height=\"" +
         icon_side + "\" href=\"data:image/svg+xml;base64," +
         coil::web::Base64Text(svg) + "\"/>\n</svg>\n";
}

}  // namespace

namespace coil::web {

std::optional<std::string> IconPng(const PngIcon& icon, std::string_view svg,
                                   const char* renderer) {
  const std::string drawn = icon.maskable ? MaskableSvg(svg) : std::string(svg);
  std::size_t size = 0;
  const std::unique_ptr<char, decltype(&std::free)> png(
      RenderedPng(renderer, drawn.data(), drawn.size(), icon.pixels, &size),
      &std::free);
  if (!png) return std::nullopt;
  return std::string(png.get(), size);
}

}  // namespace coil::web
