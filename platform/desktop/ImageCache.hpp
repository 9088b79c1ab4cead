#pragma once
// Pictures as SDL textures, by key: first the textures made at run time
// (services::TextureStore, such as downloaded photos), rebuilt when the store's
// copy changes; then the content's PNG files, <folder>/<key>.png. A key
// without either is remembered as missing and drawn as a shape.
#include <cstdint>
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

    /// An empty folder turns the content's pictures off (run-time textures still draw).
    void SetFolder(std::string folder);
    /// The texture of `key`, or null.
    SDL_Texture* Get(SDL_Renderer* renderer, std::string_view key);
    void Clear();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t storeVersion = 0;  // 0: from the folder (or missing)
    };
    SDL_Texture* FromStore(SDL_Renderer* renderer);
    SDL_Texture* FromFolder(SDL_Renderer* renderer);

    std::string folder_;
    std::unordered_map<std::string, Entry> textures_;
    std::string keyBuffer_;
};

} // namespace desktop
