#include "platform/desktop/ImageCache.hpp"

#include <SDL.h>

#include <filesystem>

#include "platform/desktop/PngFile.hpp"

namespace desktop {

ImageCache::~ImageCache() { Clear(); }

void ImageCache::SetFolder(std::string folder) {
    Clear();
    folder_ = std::move(folder);
}

void ImageCache::Clear() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* ImageCache::Get(SDL_Renderer* renderer, std::string_view key) {
    if (folder_.empty() || key.empty() || !renderer) return nullptr;
    keyBuffer_.assign(key);
    if (auto it = textures_.find(keyBuffer_); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    // Keys are content names, never paths: anything that could leave the folder is refused.
    const bool plain = keyBuffer_.find('/') == std::string::npos && keyBuffer_.find('\\') == std::string::npos &&
                       keyBuffer_ != "." && keyBuffer_ != "..";
    const std::filesystem::path path = std::filesystem::path(folder_) / (keyBuffer_ + ".png");
    std::error_code ec;
    RgbaImage image;
    if (plain && std::filesystem::is_regular_file(path, ec) && PngFile::Read(path.string(), image)) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    textures_.emplace(keyBuffer_, texture);
    return texture;
}

} // namespace desktop
