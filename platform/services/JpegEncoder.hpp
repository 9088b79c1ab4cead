#pragma once
// RGBA pixels to a JPEG file (the cached profile photo), through libjpeg.
// Alpha is dropped; rows are read top to bottom as TexturePixels holds them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/TextureStore.hpp"

namespace services {

class JpegEncoder {
public:
    /// Quality 1 to 100 (held to that range).
    static constexpr int kDefaultQuality = 75;
    /// Encodes `texture` into `out`. False, `error` saying why and `out`
    /// emptied, for an empty or malformed texture or a libjpeg failure.
    static bool Encode(const TexturePixels& texture, std::vector<uint8_t>& out, int quality = kDefaultQuality,
                       std::string* error = nullptr);
};

} // namespace services
