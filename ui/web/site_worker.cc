#include "ui/web/site_worker.h"

#include "ui/web/html_text.h"
#include "ui/web/node_crypto.h"

namespace coil::web {

std::optional<std::string> WorkerScript(std::string_view script,
                                        const std::vector<KeptFile>& files) {
  constexpr std::string_view kPlaceholder = "KEPT_FILES";
  const std::size_t at = script.find(kPlaceholder);
  if (at == std::string_view::npos || files.empty()) return std::nullopt;
  std::string list;
  std::string contents;
  for (const KeptFile& file : files) {
    // The page is asked for by the folder's own address, as a visitor asks
    // for it: some hosts send its file's name on to that address.
    const std::string_view path = &file == &files.front() ? "./" : file.path;
    const std::string integrity = Sha256Source(file.bytes);
    list += std::string(list.empty() ? "" : ",\n  ") +
            "{\"path\":" + JsonString(path) +
            ",\"integrity\":" + JsonString(integrity) + "}";
    contents += std::string(file.path) + " " + integrity + "\n";
  }
  // The version changes with any file's contents or the worker's own code,
  // and with nothing else: a new worker never fills, or on failure deletes,
  // the copy that the worker before it answers from.
  contents += script;
  const std::string site =
      "{\"version\":" + JsonString(Sha256Hex(contents).substr(0, 16)) +
      ",\"page\":" + JsonString(files.front().path) + ",\"files\":[\n  " +
      list + "]}";
  return std::string(script.substr(0, at)) + site +
         std::string(script.substr(at + kPlaceholder.size()));
}

}  // namespace coil::web
