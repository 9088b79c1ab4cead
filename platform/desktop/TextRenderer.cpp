/*
 * Opens fonts on demand, one per pixel size and style, and caches rendered strings and finished
 * layouts. After Open, Render and Layout stamp the entries they return with frame_, and EndFrame
 * advances that counter and clears out stale entries. Textures belong to the SDL renderer that
 * made them, so DropTextures has to run before that renderer is destroyed; fonts stay until Close.
 */
#include "platform/desktop/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.hpp"

namespace desktop {
namespace {
// About five seconds at 60 frames per second: a countdown's old digits go,
// the texts of a screen that stays open do not.
constexpr uint64_t kKeepFrames = 300;
// Sweeping only now and then means an entry goes between 301 and 360 frames after its last use.
constexpr uint64_t kSweepEvery = 60;
} // namespace

// The lambdas capture this, which stays valid because the class cannot be copied. They look the
// font up on each call, so they follow a later Open or Close without being set again.
TextRenderer::TextRenderer() {
    measure_.width = [this](const std::string& text, float size, bool bold) -> float {
        if (TTF_Font* f = Font(size, bold, false)) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w);
        }
        // The estimate counts bytes, not characters: 10 bytes at size 20 give 110 pixels.
        return static_cast<float>(text.size()) * size * 0.55f;
    };
    measure_.ascent = [this](float size, bool bold) -> float {
        if (TTF_Font* f = Font(size, bold, false)) return static_cast<float>(TTF_FontAscent(f));
        return size * 0.93f;
    };
    measure_.lineHeight = [this](float size, bool bold) -> float {
        if (TTF_Font* f = Font(size, bold, false)) return static_cast<float>(TTF_FontLineSkip(f));
        return size * 1.17f;
    };
}

TextRenderer::~TextRenderer() { Close(); }

bool TextRenderer::Open(const std::string& regularPath, const std::string& boldPath) {
    Close();
    if (TTF_Init() != 0) { // counted: each Open pairs with one TTF_Quit
        engine::Log::Error(std::string("Text: SDL_ttf does not start: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    // This only tests that the file opens; Font opens the sizes really used. The path is stored
    // after the test, so IsOpen stays false on failure, and ttfStarted_ lets the next Close undo
    // TTF_Init.
    TTF_Font* probe = TTF_OpenFont(regularPath.c_str(), 12);
    if (!probe) {
        engine::Log::Error("Text: cannot open the font " + regularPath + " (package fonts-dejavu-core)");
        return false;
    }
    TTF_CloseFont(probe);
    regularPath_ = regularPath;
    boldPath_ = regularPath;
    if (!boldPath.empty()) {
        if (TTF_Font* bold = TTF_OpenFont(boldPath.c_str(), 12)) {
            TTF_CloseFont(bold);
            boldPath_ = boldPath;
        } else {
            engine::Log::Warning("Text: no bold font at " + boldPath + "; bold text uses the regular font");
        }
    }
    return true;
}

// Fonts must be closed before TTF_Quit shuts the library down. Layouts go too, as they were
// measured with these fonts. A second call finds everything empty and does nothing.
void TextRenderer::Close() {
    DropTextures();
    layouts_.clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    regularPath_.clear();
    boldPath_.clear();
    if (ttfStarted_) {
        TTF_Quit();
        ttfStarted_ = false;
    }
}

// Rounds to whole pixels and limits the range: 13.5 becomes 14 and 0.4 becomes 2.
int TextRenderer::PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 2, 512); }

// The returned font belongs to fonts_ and is valid until Close. Bold at 14 pixels has key 14 * 4 +
// 2 = 58.
TTF_Font* TextRenderer::Font(float size, bool bold, bool italic) {
    if (regularPath_.empty()) return nullptr;
    const int px = PixelSize(size);
    const int key = px * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? boldPath_ : regularPath_;
    TTF_Font* font = TTF_OpenFont(path.c_str(), px);
    if (!font) {
        engine::Log::Warning("Text: cannot open " + path + " at " + std::to_string(px) + " px");
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    // Equal paths mean there is no separate bold file, so SDL_ttf thickens the regular one.
    if (bold && boldPath_ == regularPath_) style |= TTF_STYLE_BOLD;
    if (italic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
    fonts_[key] = font;
    return font;
}

const TextRenderer::Texture* TextRenderer::Render(SDL_Renderer* renderer, std::string_view text, float size, bool bold,
                                                  bool italic) {
    if (text.empty() || !renderer) return nullptr;
    const int px = PixelSize(size);
    keyBuffer_.assign(text);
    // The separator keeps text and style number apart: without it "a1" with 56 and "a" with 156
    // would share the key "a156".
    keyBuffer_ += '\x1f';
    keyBuffer_ += std::to_string(px * 4 + (bold ? 2 : 0) + (italic ? 1 : 0));
    if (auto it = textures_.find(keyBuffer_); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Texture entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(size, bold, italic)) {
        // A string_view need not end in a null byte, which SDL_ttf relies on.
        const std::string s(text);
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A string that cannot be drawn is remembered too, so it is not retried every frame.
    auto [it, inserted] = textures_.emplace(keyBuffer_, entry);
    // The pointer survives later insertions into the map, but not the entry's removal by EndFrame
    // or DropTextures, so it should not be kept across frames.
    return it->second.texture ? &it->second : nullptr;
}

// A hit returns without calling make, so the key has to include everything that affects the
// layout, such as text, box and style.
const TextLayoutResult& TextRenderer::Layout(const std::string& key, const std::function<TextLayoutResult()>& make) {
    auto it = layouts_.find(key);
    if (it == layouts_.end()) it = layouts_.emplace(key, CachedLayout{make(), frame_}).first;
    it->second.lastUsed = frame_;
    return it->second.layout;
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) it = layouts_.erase(it);
        else ++it;
    }
}

// Layouts hold no renderer data and stay valid; Render makes the textures again when next asked.
void TextRenderer::DropTextures() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

} // namespace desktop
