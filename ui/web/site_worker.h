// The site's service worker: its script with the files it keeps filled in.
#ifndef COIL_UI_WEB_SITE_WORKER_H_
#define COIL_UI_WEB_SITE_WORKER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coil::web {

struct KeptFile {
  std::string_view path;  // relative to the worker
  std::string_view bytes;
};

// The worker's script `script` (service_worker.js) keeping `files`, whose
// first is the page, which the site's own address stands for. Nothing
// where the script has no place for them.
std::optional<std::string> WorkerScript(std::string_view script,
                                        const std::vector<KeptFile>& files);

}  // namespace coil::web

#endif  // COIL_UI_WEB_SITE_WORKER_H_
