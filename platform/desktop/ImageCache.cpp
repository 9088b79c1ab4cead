/*
 * Turns sprite keys into SDL textures and keeps each until its source changes. Get asks the
 * TextureStore for the key's version: nonzero builds from the store's pixels, zero looks for a PNG
 * in the folder. The cache owns the textures, so callers must not destroy them, and Clear has to
 * run before the renderer goes.
 */
#include "platform/desktop/ImageCache.hpp"

#include <SDL.h>

#include <filesystem>

#include "platform/desktop/PngFile.hpp"
#include "platform/services/TextureStore.hpp"

namespace desktop {

ImageCache::~ImageCache() { Clear(); }

void ImageCache::SetFolder(std::string folder) {
    // Old entries, remembered misses included, belong to the previous folder.
    Clear();
    folder_ = std::move(folder);
}

void ImageCache::Clear() {
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

namespace {

// Expects tightly packed rows of four bytes a pixel. Returns null if SDL cannot create the
// texture.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* pixels) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace

SDL_Texture* ImageCache::Get(SDL_Renderer* renderer, std::string_view key) {
    if (key.empty() || !renderer) return nullptr;
    // FromStore and FromFolder read the key from this member, so it must be filled before either
    // runs.
    keyBuffer_.assign(key);
    const uint64_t version = services::TextureStore::Main().Version(keyBuffer_);
    auto it = textures_.find(keyBuffer_);
    if (it != textures_.end() && it->second.storeVersion == version) return it->second.texture;
    if (it != textures_.end()) {
        // The store's copy changed, arrived or went: build the key again.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    SDL_Texture* texture = version ? FromStore(renderer) : FromFolder(renderer);
    // Null results are stored too, so a missing picture is not searched for again on each call. A
    // file added to the folder later is noticed only after Clear, SetFolder or a version change.
    textures_.emplace(keyBuffer_, Entry{texture, version});
    return texture;
}

SDL_Texture* ImageCache::FromStore(SDL_Renderer* renderer) {
    const services::TexturePixels* pixels = services::TextureStore::Main().Find(keyBuffer_);
    return pixels ? MakeTexture(renderer, pixels->width, pixels->height, pixels->pixels.data()) : nullptr;
}

SDL_Texture* ImageCache::FromFolder(SDL_Renderer* renderer) {
    if (folder_.empty()) return nullptr;
    // Keys are content names, never paths: anything that could leave the folder is refused.
    const bool plain = keyBuffer_.find('/') == std::string::npos && keyBuffer_.find('\\') == std::string::npos &&
                       keyBuffer_ != "." && keyBuffer_ != "..";
    const std::filesystem::path path = std::filesystem::path(folder_) / (keyBuffer_ + ".png");
    // With an error code, is_regular_file returns false on failure instead of throwing. `plain` is
    // tested first, so a refused key never reaches the disk.
    std::error_code ec;
    RgbaImage image;
    if (plain && std::filesystem::is_regular_file(path, ec) && PngFile::Read(path.string(), image))
        return MakeTexture(renderer, image.width, image.height, image.pixels.data());
    return nullptr;
}

} // namespace desktop
