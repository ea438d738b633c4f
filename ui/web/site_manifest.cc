#include "ui/web/site_manifest.h"

#include <string>

#include "ui/web/html_text.h"
#include "ui/web/page_markup.h"
#include "ui/web/site_files.h"
#include "ui/window_design.h"

namespace coil::web {

std::string ManifestJson() {
  std::string icons = "{\"src\":" + JsonString(kSvgIcon) +
                      ",\"sizes\":\"any\",\"type\":\"image/svg+xml\"}";
  for (const PngIcon& icon : kPngIcons) {
    const std::string size = std::to_string(icon.pixels);
    icons += ",\n{\"src\":" + JsonString(icon.file) + ",\"sizes\":\"" + size +
             "x" + size + "\",\"type\":\"image/png\"" +
             (icon.maskable ? ",\"purpose\":\"maskable\"" : "") + "}";
  }
  // The site is wherever its folder is put: the start, the scope and the id
  // are that folder, relative to the manifest beside the page.
  return "{\"name\":" + JsonString(ui::kCaption) +
         ",\n\"short_name\":" + JsonString(ui::kShortName) +
         ",\n\"lang\":\"ru\",\n\"dir\":\"ltr\",\n\"id\":\"./\",\n"
         "\"start_url\":\"./\",\n\"scope\":\"./\",\n"
         "\"display\":\"standalone\",\n\"background_color\":" +
         JsonString(WindowColour()) +
         ",\n\"theme_color\":" + JsonString(WindowColour()) +
         ",\n\"icons\":[\n" + icons + "]}\n";
}

}  // namespace coil::web
