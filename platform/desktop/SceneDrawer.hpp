#pragma once
// Draws one frame of the running engine: world sprites, world texts,
// particles and animated effects through the main camera, and every active
// canvas in the UI layer's draw order (camera and world canvases sorted with
// the sprites by sorting layer and order, overlay canvases on top; inside a
// canvas, parent first and later siblings on top).
//
// Pictures are shapes in a colour derived from their sprite key (the
// content's PNG when the image folder has one), tinted by their colour;
// texts go through SDL_ttf with their rich-text tags; `<sprite=N>` is the
// currency's badge.
#include <string>
#include <vector>

#include "platform/desktop/Painter.hpp"
#include "platform/desktop/TextLayout.hpp"
#include "platform/desktop/WindowLayout.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/ui/RectFrame.hpp"
#include "platform/ui/RichText.hpp"

namespace engine {
class Camera;
class Transform;
}
namespace render {
class SpriteRenderer;
class ParticleSystem;
class TextMesh;
}
namespace ui {
class Canvas;
class Image;
class InputField;
class RawImage;
class Text;
}

namespace desktop {

class ImageCache;
class TextRenderer;

class SceneDrawer {
public:
    SceneDrawer(Painter& painter, TextRenderer& text, ImageCache& images);

    /// Clears the window and draws the whole scene.
    void Draw(const ViewMapping& mapping);

    /// The size of a text laid out within `maxWidth` canvas units (<= 0: no
    /// wrapping), in canvas units, measured in the window's fonts.
    engine::Vector2 MeasureText(const ui::Text& text, float maxWidth);

    /// What the last frame drew.
    struct Stats {
        int graphics = 0;
        int sprites = 0;
        int texts = 0;
        int particles = 0;
        int canvases = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    // Canvas units to window pixels for one canvas.
    struct CanvasMap {
        const ui::Canvas* canvas = nullptr;
        bool screenSpace = true;
        float scaleFactor = 1.0f; // screen pixels per canvas unit
        engine::Vector2 ToWindow(const ViewMapping& m, engine::Vector2 canvasPoint) const;
    };
    struct Node {
        ui::RectFrame frame;
        float rotation = 0; // degrees, counter-clockwise
        int clipDepth = 0;
    };

    void DrawWorldUpTo(int layer, int order, bool everything);
    void DrawSprite(const render::SpriteRenderer& sprite);
    void DrawTextMesh(const render::TextMesh& text);
    void DrawParticles(const render::ParticleSystem& system);
    void DrawAnimatedEffects();
    void DrawCanvas(const ui::Canvas& canvas);
    void DrawTree(const engine::Transform& t, const Node& node, bool isCanvasRoot);
    void DrawImage(const ui::Image& image, const Node& node);
    void DrawRawImage(const ui::RawImage& image, const Node& node);
    void DrawText(const ui::Text& text, const Node& node);
    void DrawRuns(const TextLayoutResult& layout, engine::Vector2 topLeft, engine::Color tint, engine::Color baseColor,
                  float degrees, engine::Vector2 pivot);
    void DrawBadge(int index, float x, float y, float size, float alpha);
    void DrawCaret(const ui::InputField& field, const Node& node);
    /// The four corners (window pixels) of a canvas rectangle turned about its pivot.
    void Corners(const ui::RectFrame& frame, float rotation, engine::Vector2 out[4]) const;
    void PushClip(const ui::RectFrame& frame);
    void PopClip();
    void FillArea(const ui::RectFrame& frame, float rotation, engine::Color color, SDL_Texture* texture,
                  const engine::Rect& uv);
    void FillImage(const ui::Image& image, const Node& node, engine::Color color, SDL_Texture* texture);
    void ToRuns(const std::vector<ui::TextRun>& in, float pixelsPerUnit, bool upperCase);
    engine::Vector2 WorldToWindow(engine::Vector3 world) const;

    Painter& painter_;
    TextRenderer& text_;
    ImageCache& images_;
    ViewMapping mapping_;
    CanvasMap canvasMap_;
    const engine::Camera* camera_ = nullptr;
    float pixelsPerWorldUnit_ = 1.0f; // window pixels

    std::vector<render::SpriteRenderer*> sprites_;
    std::vector<render::TextMesh*> textMeshes_;
    size_t nextSprite_ = 0;
    size_t nextTextMesh_ = 0;
    bool worldEffectsDrawn_ = false;
    std::vector<ui::Canvas*> canvases_;
    std::vector<ClipRect> clips_;
    // Where each text drawn this frame ends, for the caret of a focused field.
    struct TextEnd {
        const ui::Text* text = nullptr;
        engine::Vector2 at;
        float height = 0;
    };
    std::vector<TextEnd> textEnds_;
    std::vector<ui::TextRun> uiRuns_;
    std::vector<TextRun> runs_;
    std::string key_;
    std::vector<engine::Vector2> points_;
    std::vector<engine::Vector2> uvs_;
    Stats stats_;
};

} // namespace desktop
