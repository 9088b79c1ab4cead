#pragma once
// Textures made at run time (decoded downloads such as profile photos), held
// under keys. A `ui::RawImage::texture` naming a key draws that texture; the
// desktop looks here before it looks for a content picture of the same name.
// Each Put raises the key's version, so a drawer knows to rebuild its copy.
// Main-thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace services {

/// 8-bit RGBA pixels, rows top to bottom.
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class TextureStore {
public:
    /// The store of the running application.
    static TextureStore& Main();

    /// Keeps `texture` under `key`, replacing what was there. Empty keys and textures are refused.
    bool Put(std::string key, TexturePixels texture);
    /// The texture under `key`; null when none. Valid until the key's next Put or Remove.
    const TexturePixels* Find(std::string_view key) const;
    /// Raised by each Put of the key, from 1; 0 when the key holds nothing.
    uint64_t Version(std::string_view key) const;
    bool Remove(std::string_view key);
    size_t Count() const { return textures_.size(); }
    void Clear();

private:
    struct Entry {
        TexturePixels pixels;
        uint64_t version = 0;
    };
    const Entry* FindEntry(std::string_view key) const;
    std::unordered_map<std::string, Entry> textures_;
    uint64_t nextVersion_ = 1;
};

} // namespace services
