#pragma once
// Text through SDL_ttf, with caches: SDL_ttf renders slowly, so each string is
// rendered once per size and style into a white texture that is tinted when
// drawn, and each laid-out text is kept until it goes unused for a while.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace desktop {

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Opens the regular and bold fonts (TrueType files). False, logged, when
    /// the regular one cannot be opened; a missing bold font falls back to it.
    bool Open(const std::string& regularPath, const std::string& boldPath);
    void Close();
    bool IsOpen() const { return !regularPath_.empty(); }

    /// Measuring in the opened fonts (pixels); rough estimates when closed.
    const TextMeasure& measure() const { return measure_; }

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    /// `text` rendered in white; null when it cannot be drawn (empty, no font).
    const Texture* Render(SDL_Renderer* renderer, std::string_view text, float size, bool bold, bool italic);

    /// The layout cached under `key`, made by `make` when absent.
    const TextLayoutResult& Layout(const std::string& key, const std::function<TextLayoutResult()>& make);

    /// Ends a frame: entries unused for a few seconds are dropped.
    void EndFrame();
    /// Drops every texture (the renderer is going away).
    void DropTextures();

    size_t textureCount() const { return textures_.size(); }
    size_t layoutCount() const { return layouts_.size(); }

private:
    TTF_Font* Font(float size, bool bold, bool italic);
    static int PixelSize(float size);

    std::string regularPath_;
    std::string boldPath_;
    std::map<int, TTF_Font*> fonts_; // key: pixels * 4 + bold * 2 + italic
    std::unordered_map<std::string, Texture> textures_;
    struct CachedLayout {
        TextLayoutResult layout;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::string keyBuffer_;
    TextMeasure measure_;
    uint64_t frame_ = 1;
    bool ttfStarted_ = false;
};

} // namespace desktop
