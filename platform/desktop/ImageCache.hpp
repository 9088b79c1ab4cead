#pragma once
// Pictures the content provides as PNG files, as textures: <folder>/<key>.png.
// A key without a file is remembered as missing and drawn as a shape.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

class ImageCache {
public:
    ImageCache() = default;
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    /// An empty folder turns real pictures off.
    void SetFolder(std::string folder);
    /// The texture of `key`, or null.
    SDL_Texture* Get(SDL_Renderer* renderer, std::string_view key);
    void Clear();

private:
    std::string folder_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::string keyBuffer_;
};

} // namespace desktop
