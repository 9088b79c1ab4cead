#pragma once
// The drawing primitives of the front-end over an SDL renderer, in window
// pixels (origin top-left): rectangles, textured quads in any orientation,
// circles, rings and convex fans (pie slices of radial fills). Untextured
// shapes are gathered into one geometry batch until something else is drawn,
// and the buffers are reused from frame to frame.
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace desktop {

/// A clip rectangle in window pixels.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(engine::Color color);
    /// Draws what is batched; call before reading the picture.
    void Flush();
    /// Restricts drawing to `clip`; null lifts the restriction.
    void SetClip(const ClipRect* clip);

    /// An axis-aligned rectangle.
    void FillRect(float x, float y, float w, float h, engine::Color color);
    void OutlineRect(float x, float y, float w, float h, engine::Color color);
    /// A quad given by its corners in order around it; with a texture the
    /// corners take `uv` (four pairs, same order), by default the texture's
    /// top-left, top-right, bottom-right and bottom-left.
    void FillQuad(const engine::Vector2 corners[4], engine::Color color, SDL_Texture* texture = nullptr,
                  const engine::Vector2* uv = nullptr);
    /// A convex polygon drawn as a fan from its first point; with a texture,
    /// `uv` gives one pair per point.
    void FillFan(const engine::Vector2* points, int count, engine::Color color, SDL_Texture* texture = nullptr,
                 const engine::Vector2* uv = nullptr);
    void FillCircle(engine::Vector2 center, float radius, engine::Color color);
    /// A ring `thickness` wide inside `radius`.
    void Ring(engine::Vector2 center, float radius, float thickness, engine::Color color);
    void FillTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color);
    /// A texture over the rectangle, tinted; turned by `degrees` (clockwise on
    /// screen) about `pivot` (window pixels).
    void DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, engine::Color tint, float degrees = 0.0f,
                     engine::Vector2 pivot = {});

    /// Draw calls sent to SDL since the last Clear (for the benchmark).
    int drawCalls() const { return drawCalls_; }

private:
    /// Flushes pending geometry and sets an untextured colour for one draw call.
    void SetSolidColor(engine::Color color);
    int PushVertex(engine::Vector2 p, engine::Color c, engine::Vector2 uv = {});

    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> texVertices_;
    std::vector<int> texIndices_;
    int drawCalls_ = 0;
};

/// Channel-wise product (tints).
inline engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace desktop
