/*
 * Turns shapes into SDL render calls in window pixels. Untextured fans, circles and rings only
 * append to one vertex and index batch, which goes out in a single geometry call when Flush runs.
 * Whatever draws directly or changes the clip flushes first, so shapes land on screen in the order
 * they were asked for. Textured fans use a second pair of buffers because their call is issued at
 * once with its own texture. A renderer must be set before drawing, and Clear starts a frame by
 * dropping the pending batch and zeroing the call count.
 */
#include "platform/desktop/Painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// Clamping first keeps out-of-range channels from wrapping, and the added half rounds to nearest:
// 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Edges per circle grow with the radius: 50 pixels gives 30, anything under about 18 gives 10, and
// from about 107 on it stays at 64.
int Segments(float radius) { return std::clamp(static_cast<int>(radius * 0.6f), 10, 64); }

SDL_Vertex Vertex(engine::Vector2 p, SDL_Color c, engine::Vector2 uv) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {uv.x, uv.y};
    return v;
}

} // namespace

Painter::Painter() = default;
Painter::~Painter() = default;

// The returned index counts from the start of the current batch, so it is meaningless after the
// next Flush.
int Painter::PushVertex(engine::Vector2 p, engine::Color c, engine::Vector2 uv) {
    vertices_.push_back(Vertex(p, ToSdl(c), uv));
    return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Flush() {
    if (vertices_.empty()) return;
    // Geometry without a texture uses the renderer's blend mode, which Clear or an opaque
    // rectangle may have left at none.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Painter::Clear(engine::Color color) {
    // Shapes still pending are dropped, not drawn, since the clear would cover them.
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    const SDL_Color c = ToSdl(color);
    // A clip left from the last frame would otherwise cut the drawing that follows.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::SetClip(const ClipRect* clip) {
    // The batch was gathered under the old clip and has to be drawn under it.
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Counts the draw call on the caller's behalf, so exactly one SDL draw should follow. Opaque
// colours switch blending off, as there is nothing to mix.
void Painter::SetSolidColor(engine::Color color) {
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    ++drawCalls_;
}

void Painter::FillRect(float x, float y, float w, float h, engine::Color color) {
    // Leaving before SetSolidColor also spares the batch a needless flush.
    if (w <= 0 || h <= 0 || color.a <= 0.0f) return;
    SetSolidColor(color);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
}

void Painter::OutlineRect(float x, float y, float w, float h, engine::Color color) {
    if (w <= 2 || h <= 2 || color.a <= 0.0f) return;
    SetSolidColor(color);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderDrawRectF(renderer_, &r);
}

void Painter::FillQuad(const engine::Vector2 corners[4], engine::Color color, SDL_Texture* texture,
                       const engine::Vector2* uv) {
    static const engine::Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    FillFan(corners, 4, color, texture, uv ? uv : kUv);
}

void Painter::FillFan(const engine::Vector2* points, int count, engine::Color color, SDL_Texture* texture,
                      const engine::Vector2* uv) {
    if (count < 3 || color.a <= 0.0f) return;
    if (!texture) {
        const int first = PushVertex(points[0], color);
        for (int i = 1; i < count; ++i) PushVertex(points[i], color);
        // Indices are offset by the fan's place in the batch: five points starting at 8 give
        // (8,9,10), (8,10,11), (8,11,12).
        for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
        return;
    }
    Flush();
    texVertices_.clear();
    texIndices_.clear();
    const SDL_Color c = ToSdl(color);
    // Without uv each point samples the texture's top-left corner.
    for (int i = 0; i < count; ++i) texVertices_.push_back(Vertex(points[i], c, uv ? uv[i] : engine::Vector2{}));
    for (int i = 1; i + 1 < count; ++i) texIndices_.insert(texIndices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, texVertices_.data(), count, texIndices_.data(),
                       static_cast<int>(texIndices_.size()));
    ++drawCalls_;
}

void Painter::FillCircle(engine::Vector2 center, float radius, engine::Color color) {
    if (radius <= 0 || color.a <= 0.0f) return;
    const int n = Segments(radius);
    const int c = PushVertex(center, color);
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        PushVertex({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, color);
        // The modulo joins the last rim point to the first: with n = 10 the last triangle is c, c
        // + 10, c + 1.
        indices_.insert(indices_.end(), {c, c + 1 + i, c + 1 + (i + 1) % n});
    }
}

void Painter::Ring(engine::Vector2 center, float radius, float thickness, engine::Color color) {
    if (radius <= 0 || thickness <= 0 || color.a <= 0.0f) return;
    // A thickness beyond the radius gives a full disc.
    const float inner = std::max(0.0f, radius - thickness);
    const int n = Segments(radius);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float cs = std::cos(a), sn = std::sin(a);
        PushVertex({center.x + cs * radius, center.y + sn * radius}, color);
        PushVertex({center.x + cs * inner, center.y + sn * inner}, color);
        // Outer points sit at even offsets and inner ones at odd; o and p are the outer points of
        // this step and the next, wrapping at the end.
        const int o = base + 2 * i, p = base + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {o, o + 1, p, o + 1, p + 1, p});
    }
}

void Painter::FillTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color) {
    const engine::Vector2 points[3] = {a, b, c};
    FillFan(points, 3, color);
}

void Painter::DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, engine::Color tint, float degrees,
                          engine::Vector2 pivot) {
    if (!texture || tint.a <= 0.0f) return;
    Flush();
    const SDL_Color c = ToSdl(tint);
    // Colour and alpha modulation stay on the texture, so they are set again for each draw.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect dst{x, y, w, h};
    if (degrees == 0.0f) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else {
        // SDL wants the pivot relative to the rectangle: (120, 50) with the corner at (100, 40)
        // becomes (20, 10).
        const SDL_FPoint center{pivot.x - x, pivot.y - y};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, degrees, &center, SDL_FLIP_NONE);
    }
    ++drawCalls_;
}

} // namespace desktop
