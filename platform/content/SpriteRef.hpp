#pragma once
// A picture held by a content asset, named by its key in the catalogue. The
// asset data only names it; drawing code resolves the name.
#include <string>

namespace content {

struct SpriteRef {
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

/// Textures are named the same way.
using TextureRef = SpriteRef;

} // namespace content
