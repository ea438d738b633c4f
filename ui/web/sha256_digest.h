// The SHA-256 digest of some bytes (FIPS 180-4), which a page's
// Content-Security-Policy names to allow exactly one inline script or style.
#ifndef COIL_UI_WEB_SHA256_DIGEST_H_
#define COIL_UI_WEB_SHA256_DIGEST_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace coil::web {

std::array<std::uint8_t, 32> Sha256Digest(std::string_view bytes);

}  // namespace coil::web

#endif  // COIL_UI_WEB_SHA256_DIGEST_H_
