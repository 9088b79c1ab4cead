/*
 * Draws one frame: world sprites and texts are merged by layer and order and interleaved with the
 * canvases, each of which is walked as a tree of rectangles. Draw resets the frame's lists and
 * cursors, and DrawWorldUpTo moves the cursors forward so a world item is drawn once. DrawCanvas
 * must set canvasMap_ before its tree is walked, because the helpers below it use that map to
 * reach window pixels. Sprites and images without a texture become palette-coloured shapes. Texts
 * are laid out under string keys that leave out the widget's colour, which is applied when the
 * runs are drawn.
 */
#include "platform/desktop/SceneDrawer.hpp"

#include "platform/engine/SortingLayers.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/desktop/ImageCache.hpp"
#include "platform/desktop/SpritePalette.hpp"
#include "platform/desktop/TextRenderer.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace desktop {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Rich text is parsed against this colour so that the runs without a colour
// tag can be told apart: those follow the text's colour as it changes.
constexpr Color kBaseColorMark{-1.0f, -1.0f, -1.0f, -1.0f};

// Positive degrees turn counter-clockwise with y up: (1, 0) by 90 becomes (0, 1). The shortcut for
// zero keeps unrotated corners exact.
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Rounds to quarter units so tiny changes share a key: 12.3 becomes 49 and 12.4 becomes 50. The
// comma keeps neighbouring numbers apart, so 1 then 23 differs from 12 then 3.
void AppendNumber(std::string& key, float value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long>(std::lround(value * 4.0f)));
    key.append(buf, r.ptr);
    key += ',';
}

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Tests the bounding box of the points, so a tilted shape near a window corner may pass although
// none of it shows. Needs at least one point.
bool OffWindow(const Vector2* p, int n, const ViewMapping& m) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return x1 < 0 || y1 < 0 || x0 > static_cast<float>(m.window().width) || y0 > static_cast<float>(m.window().height);
}

// Distance along `dir` from `p` to the border of `r` (p inside or on it).
float RayToRect(Vector2 p, Vector2 dir, const Rect& r) {
    // Takes the nearest of the borders the ray heads for. From (50, 25) in a 100 by 50 rectangle
    // at the origin, direction (0.6, 0.8) gives min(83.3, 31.25) = 31.25.
    float t = 1e30f;
    // Components within 1e-6 count as zero. The float cosine of 90 degrees is slightly negative,
    // and for a pivot on the left border it would otherwise end the ray at once.
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.x - p.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.y - p.y) / dir.y);
    // A direction with no usable component leaves t at its start value and yields 0.
    return t < 1e29f ? std::max(0.0f, t) : 0.0f;
}

// DrawText passes h and v unset, so an alignment value without a case here would leave them so.
void Align(ui::TextAlignment a, HorizontalAlign& h, VerticalAlign& v) {
    using A = ui::TextAlignment;
    switch (a) {
    case A::TopLeft: h = HorizontalAlign::Left; v = VerticalAlign::Top; break;
    case A::Top: h = HorizontalAlign::Center; v = VerticalAlign::Top; break;
    case A::TopRight: h = HorizontalAlign::Right; v = VerticalAlign::Top; break;
    case A::Left: h = HorizontalAlign::Left; v = VerticalAlign::Middle; break;
    case A::Center: h = HorizontalAlign::Center; v = VerticalAlign::Middle; break;
    case A::Right: h = HorizontalAlign::Right; v = VerticalAlign::Middle; break;
    case A::BottomLeft: h = HorizontalAlign::Left; v = VerticalAlign::Bottom; break;
    case A::Bottom: h = HorizontalAlign::Center; v = VerticalAlign::Bottom; break;
    case A::BottomRight: h = HorizontalAlign::Right; v = VerticalAlign::Bottom; break;
    }
}

} // namespace

// The painter and the image cache cannot be copied; they are held by reference and must outlive
// the drawer.
SceneDrawer::SceneDrawer(Painter& painter, TextRenderer& text, ImageCache& images)
    : painter_(painter), text_(text), images_(images) {}

Vector2 SceneDrawer::CanvasMap::ToWindow(const ViewMapping& m, Vector2 p) const {
    // Screen-space units only need the canvas scale: (100, 50) at scale 2 is screen point (200,
    // 100) before the window mapping.
    if (screenSpace) return m.ToWindow(p * scaleFactor);
    return m.ToWindow(canvas->CanvasToScreen(p));
}

// Needs camera_. The callers keep to that: the sprite and text lists stay empty without a camera,
// and effects return early.
Vector2 SceneDrawer::WorldToWindow(Vector3 world) const {
    return mapping_.ToWindow(Vector2(camera_->WorldToScreenPoint(world)));
}

// ---- frame -------------------------------------------------------------------

void SceneDrawer::Draw(const ViewMapping& mapping) {
    mapping_ = mapping;
    stats_ = {};
    // Without a main camera the background is black and only canvases are drawn.
    camera_ = engine::Camera::main();
    painter_.Clear(camera_ ? camera_->backgroundColor : Color::black());
    // orthographicSize is half the visible height in world units: a 720 pixel screen with size 5
    // and a mapping scale of 1.5 gives 720 / 10 * 1.5 = 108 window pixels per unit.
    pixelsPerWorldUnit_ = camera_ && camera_->orthographicSize > 0
                              ? static_cast<float>(engine::Screen::height()) / (2.0f * camera_->orthographicSize) * mapping.scaleY()
                              : 1.0f;

    sprites_.clear();
    textMeshes_.clear();
    if (camera_) {
        render::SpriteRenderer::ActiveInDrawOrder(sprites_);
        textMeshes_ = render::TextMesh::Active();
        // Stable, so texts of equal order keep their relative places from one sort to the next.
        std::stable_sort(textMeshes_.begin(), textMeshes_.end(),
                         [](const render::TextMesh* a, const render::TextMesh* b) { return a->sortingOrder < b->sortingOrder; });
    }
    nextSprite_ = nextTextMesh_ = 0;
    worldEffectsDrawn_ = false;

    // DrawText fills this list and DrawCaret reads it within the same frame.
    textEnds_.clear();
    ui::Canvas::CollectActiveCanvasesInDrawOrder(canvases_);
    for (ui::Canvas* canvas : canvases_) {
        // An overlay canvas lies over the whole world, so all remaining world items and the
        // effects go first. Later calls then find nothing left to draw.
        if (canvas->rootCanvas()->renderMode == ui::RenderMode::ScreenSpaceOverlay)
            DrawWorldUpTo(0, 0, true);
        else
            DrawWorldUpTo(canvas->sortingLayerIndex(), canvas->effectiveSortingOrder(), false);
        DrawCanvas(*canvas);
    }
    // Covers scenes without an overlay canvas; after one, the cursors are at the end and the
    // effects are marked as drawn.
    DrawWorldUpTo(0, 0, true);
    painter_.SetClip(nullptr);
    // Our own batch has to reach SDL before SDL's queue is flushed.
    painter_.Flush();
    // SDL queues the drawing until it must; do it now, inside the frame's draw.
    SDL_RenderFlush(painter_.renderer());
}

// World things whose (layer, order) is below the limit, or all of them; a
// canvas at the same layer and order is drawn first, being further away.
void SceneDrawer::DrawWorldUpTo(int layer, int order, bool everything) {
    // Strictly below: with the limit at layer 2, order 5, items at (1, 9) and (2, 4) pass while
    // (2, 5) waits until after the canvas.
    auto below = [&](int l, int o) { return everything || l < layer || (l == layer && o < order); };
    for (;;) {
        // A merge of two sorted lists that looks only at their heads. An item out of order would
        // hold back those behind it, which is why both lists must arrive sorted.
        const bool haveSprite = nextSprite_ < sprites_.size() &&
                                below(sprites_[nextSprite_]->sortingLayerID(), sprites_[nextSprite_]->sortingOrder);
        // World texts draw on the Default layer.
        const int textLayer = engine::SortingLayers::DrawIndexOf("Default");
        const bool haveText = nextTextMesh_ < textMeshes_.size() && below(textLayer, textMeshes_[nextTextMesh_]->sortingOrder);
        if (!haveSprite && !haveText) break;
        bool spriteFirst = haveSprite;
        if (haveSprite && haveText) {
            const render::SpriteRenderer* s = sprites_[nextSprite_];
            const int tl = textLayer, to = textMeshes_[nextTextMesh_]->sortingOrder;
            // On a tie the sprite goes first, so the text lies over it.
            spriteFirst = s->sortingLayerID() < tl || (s->sortingLayerID() == tl && s->sortingOrder <= to);
        }
        if (spriteFirst) DrawSprite(*sprites_[nextSprite_++]);
        else DrawTextMesh(*textMeshes_[nextTextMesh_++]);
    }
    if (everything && !worldEffectsDrawn_) {
        // Set before the camera check, so the effects are considered once a frame at most.
        worldEffectsDrawn_ = true;
        if (!camera_) return;
        // Effects go over the world's pictures: they are what the player should see.
        for (render::ParticleSystem* ps : render::ParticleSystem::Active()) DrawParticles(*ps);
        DrawAnimatedEffects();
    }
}

void SceneDrawer::DrawSprite(const render::SpriteRenderer& s) {
    if (s.sprite.empty()) return;
    const engine::Transform* t = s.transform();
    const Vector3 p = t->position();
    const Vector3 scale = t->lossyScale();
    const float hx = s.size.x * scale.x * 0.5f, hy = s.size.y * scale.y * 0.5f;
    const float rot = t->rotationZ();
    // Top-left, top-right, bottom-right, bottom-left with y up, the order in which the uv pairs
    // below are given. A negative scale swaps the corners and so mirrors the picture.
    const Vector2 local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 w = Rotate(local[i], rot);
        corners[i] = WorldToWindow({p.x + w.x, p.y + w.y, p.z});
    }
    // Culling comes before the image lookup, so a sprite outside the window requests no texture.
    if (OffWindow(corners, 4, mapping_)) return;
    ++stats_.sprites;
    SDL_Texture* texture = images_.Get(painter_.renderer(), s.sprite);
    // Without a texture the key's palette colour stands in for the picture and still takes the
    // sprite's tint.
    const Color color = texture ? s.color : Multiply(SpritePalette::ColorForKey(s.sprite), s.color);
    // Corners 0 and 2 stay opposite after any quarter turn, so their minimum and distance describe
    // the rectangle. Other angles need the quad.
    if (!texture && std::fmod(std::fabs(rot), 90.0f) == 0.0f) {
        // Upright (or turned by quarters): a plain rectangle is much cheaper in software.
        const float x0 = std::min(corners[0].x, corners[2].x), y0 = std::min(corners[0].y, corners[2].y);
        painter_.FillRect(x0, y0, std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y), color);
        return;
    }
    // Flipping swaps the texture coordinates and leaves the corners alone: with flipX the left
    // side samples u = 1 and the right side u = 0.
    const float u0 = s.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const float v0 = s.flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    painter_.FillQuad(corners, color, texture, uv);
}

void SceneDrawer::DrawTextMesh(const render::TextMesh& tm) {
    if (tm.text.empty()) return;
    const engine::Transform* t = tm.transform();
    // The absolute value keeps text upright and its size positive under a mirrored scale.
    const float ppu = pixelsPerWorldUnit_ * std::fabs(t->lossyScale().y);
    const float px = tm.fontSize * ppu;
    if (px < 1.0f) return;
    key_.clear();
    // The first letter separates world texts from the 't' and 'm' keys used for the same layout
    // store. The text comes last, after a separator, so its digits cannot run into the numbers.
    key_ += 'w';
    AppendNumber(key_, px);
    key_ += '\x1f';
    key_ += tm.text;
    const TextLayoutResult& layout = text_.Layout(key_, [&] {
        ui::RichText::Style base;
        base.color = kBaseColorMark;
        base.size = tm.fontSize;
        ui::RichText::Parse(tm.text, base, uiRuns_);
        // Turns font sizes into window pixels, so the layout's width and height are in pixels too.
        ToRuns(uiRuns_, ppu, false);
        TextLayoutDef def;
        def.wrap = false;
        def.horizontal = HorizontalAlign::Center;
        return LayoutText(runs_, def, text_.measure());
    });
    const Vector2 center = WorldToWindow(t->position());
    const Vector2 topLeft{center.x - layout.width * 0.5f, center.y - layout.height * 0.5f};
    ++stats_.texts;
    // World angles grow counter-clockwise while the painter turns clockwise, hence the minus sign.
    DrawRuns(layout, topLeft, tm.color, tm.color, -t->rotationZ(), center);
}

void SceneDrawer::DrawParticles(const render::ParticleSystem& ps) {
    for (const render::Particle& p : ps.particles()) {
        const Vector2 c = WorldToWindow(p.position);
        // At least one pixel, so distant or tiny particles do not vanish.
        const float r = std::max(1.0f, p.startSize * 0.5f * pixelsPerWorldUnit_);
        if (c.x + r < 0 || c.y + r < 0 || c.x - r > mapping_.window().width || c.y - r > mapping_.window().height) continue;
        Color color = p.startColor;
        // Fade out over the last third of the life.
        const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0.0f;
        // life falls from 1 to 0: with half of it left the factor is 1.5, clamped to 1, and with a
        // fifth left it is 0.6. A zero lifetime draws nothing.
        color.a *= std::clamp(life * 3.0f, 0.0f, 1.0f);
        painter_.FillCircle(c, r, color);
        ++stats_.particles;
    }
}

// An animated object with no picture of its own (an explosion, a dust puff)
// shows as a ring that grows and fades over its clip.
void SceneDrawer::DrawAnimatedEffects() {
    // Objects below a canvas count as having a look, since the canvas walk is what draws them.
    auto hasLook = [](const engine::GameObject* go) {
        return go->GetComponentInChildren<render::SpriteRenderer>() || go->GetComponentInChildren<render::TextMesh>() ||
               go->GetComponentInChildren<render::ParticleSystem>() || go->GetComponentInParent<ui::Canvas>();
    };
    auto ring = [&](const engine::GameObject* go, const std::string& clip, float progress) {
        // The cheap range test comes first and spares finished effects the component searches.
        if (progress < 0 || progress >= 1 || hasLook(go)) return;
        const engine::Transform* t = go->transform();
        const Vector2 c = WorldToWindow(t->position());
        // Grows from a quarter of a world unit to one. Halfway, at 108 pixels per unit, the radius
        // is 0.625 * 108 = 67.5, the band 13.5 and the alpha 0.5.
        const float radius = (0.25f + 0.75f * progress) * pixelsPerWorldUnit_ * std::fabs(t->lossyScale().x);
        Color color = SpritePalette::ColorForKey(clip);
        color.a = 1.0f - progress;
        painter_.Ring(c, radius, std::max(2.0f, radius * 0.2f), color);
    };
    for (render::Animation* a : engine::GameObject::FindObjectsOfType<render::Animation>()) {
        if (!a->isPlaying()) continue;
        const render::AnimationClip* clip = a->GetClip(a->playingClip());
        float progress = a->normalizedTime();
        // Looping clips restart their ring: 2.3 becomes 0.3. Others pass 1 and stop showing.
        if (clip && clip->loop) progress = progress - std::floor(progress);
        ring(a->gameObject(), a->playingClip(), progress);
    }
    for (render::Animator* a : engine::GameObject::FindObjectsOfType<render::Animator>()) {
        if (a->currentStateName().empty() || a->currentClipLength() <= 0) continue;
        // The time is passed unwrapped here, so a value of 1 or more shows no ring.
        ring(a->gameObject(), a->currentClipName(), a->normalizedTime());
    }
}

// ---- canvases ------------------------------------------------------------------

void SceneDrawer::DrawCanvas(const ui::Canvas& canvas) {
    const ui::Canvas* root = canvas.rootCanvas();
    // A nested canvas takes mode and scale from its root, because its frames are laid out in the
    // root's units.
    canvasMap_.canvas = root;
    canvasMap_.screenSpace = root->renderMode != ui::RenderMode::WorldSpace;
    canvasMap_.scaleFactor = root->scaleFactor();
    ++stats_.canvases;
    Node node;
    if (&canvas == root) {
        node.frame = canvas.RootFrame();
    } else {
        node.frame = ui::RectTransform::FrameOf(canvas.transform());
        // Adds up the angles from the nested canvas to just below the root, as the walk would have
        // done: 10 under 20 starts at 30. The root's own angle is left out, as it is for a root
        // canvas.
        for (const engine::Transform* t = canvas.transform(); t && t != root->transform(); t = t->parent())
            node.rotation += t->localEulerAngles.z;
    }
    // Each canvas starts unclipped, so one with its own sorting is not cut by masks on the objects
    // above it.
    clips_.clear();
    painter_.SetClip(nullptr);
    DrawTree(*canvas.transform(), node, true);
    if (!clips_.empty()) {
        clips_.clear();
        painter_.SetClip(nullptr);
    }
}

// Draws an object's own graphics, then its children in order, so children cover their parent and
// later siblings cover earlier ones. Inactive objects and those about to be destroyed are skipped
// with everything below them.
void SceneDrawer::DrawTree(const engine::Transform& t, const Node& node, bool isCanvasRoot) {
    const engine::GameObject* go = t.gameObject();
    if (!go->activeInHierarchy() || go->isDestroyPending()) return;
    // The starting object is exempt: a canvas with its own sorting would otherwise return here
    // when its own turn comes.
    if (!isCanvasRoot)
        for (const auto& owned : go->components())
            if (const auto* canvas = dynamic_cast<const ui::Canvas*>(owned.get()))
                // A nested canvas with its own sorting is drawn in its own place.
                if (canvas->enabled() && canvas->overrideSorting) return;
    bool masked = false;
    // Roles found among the components are only noted; the edge, the clip and the caret have to
    // wait until the graphics are down.
    const ui::Selectable* pressed = nullptr;
    const ui::InputField* focused = nullptr;
    for (const auto& owned : go->components()) {
        const engine::Component* c = owned.get();
        if (c->isDestroyPending() || !c->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const ui::Graphic*>(c)) {
            ++stats_.graphics;
            if (const auto* image = dynamic_cast<const ui::Image*>(graphic)) DrawImage(*image, node);
            else if (const auto* raw = dynamic_cast<const ui::RawImage*>(graphic)) DrawRawImage(*raw, node);
            else if (const auto* text = dynamic_cast<const ui::Text*>(graphic)) DrawText(*text, node);
        } else if (dynamic_cast<const ui::RectMask2D*>(c)) {
            // Set here but applied after the loop, so a mask cuts the children and not its own
            // object's graphics.
            masked = true;
        } else if (const auto* sel = dynamic_cast<const ui::Selectable*>(c)) {
            if (sel->state() == ui::SelectionState::Pressed) pressed = sel;
            if (const auto* field = dynamic_cast<const ui::InputField*>(sel); field && field->isFocused()) focused = field;
        }
    }
    if (pressed) {
        // A pressed widget also gets a dark inset edge, so the press shows
        // even when the tint is hard to see.
        const Rect r = node.frame.ToRect();
        // a is the upper-left corner and b the lower-right, since canvas y grows upward and window
        // y downward.
        const Vector2 a = canvasMap_.ToWindow(mapping_, {r.x, r.yMax()});
        const Vector2 b = canvasMap_.ToWindow(mapping_, {r.xMax(), r.y});
        // A widget of 100 by 40 pixels gets a 98 by 38 outline and a fainter one of 96 by 36
        // inside it.
        painter_.OutlineRect(a.x + 1, a.y + 1, b.x - a.x - 2, b.y - a.y - 2, {0, 0, 0, 0.55f});
        painter_.OutlineRect(a.x + 2, a.y + 2, b.x - a.x - 4, b.y - a.y - 4, {0, 0, 0, 0.35f});
    }
    if (masked) PushClip(node.frame);
    for (const engine::Transform* child : t.children()) {
        const engine::GameObject* cgo = child->gameObject();
        if (!cgo->activeSelf()) continue;
        Node next;
        const ui::RectTransform* rt = ui::RectTransform::Of(cgo);
        // A child without a RectTransform keeps its parent's frame. The rotation is carried
        // separately and summed on the way down.
        next.frame = rt ? node.frame.Child(*rt, {child->localScale.x, child->localScale.y}) : node.frame;
        next.rotation = node.rotation + child->localEulerAngles.z;
        DrawTree(*child, next, false);
    }
    // Lifted before the caret is drawn, so the object's own mask does not cut the caret.
    if (masked) PopClip();
    // Comes after the children because the field's label is often one of them, and its end
    // position is recorded only when it is drawn.
    if (focused) DrawCaret(*focused, node);
}

// The focused input field's caret after its text, blinking twice a second.
void SceneDrawer::DrawCaret(const ui::InputField& field, const Node& node) {
    // Shown in the first half of each second. Unscaled time keeps it blinking while game time is
    // slowed or stopped.
    if (std::fmod(engine::Time::unscaledTime(), 1.0f) >= 0.5f) return;
    const ui::Text* label = field.textComponent.Get();
    Vector2 at;
    float height = 0;
    bool found = false;
    // Matched by the label's address. The entry exists only if the label drew at least one run
    // this frame.
    for (const TextEnd& end : textEnds_)
        if (end.text == label) {
            at = end.at;
            height = end.height;
            found = true;
        }
    if (!found) {
        // Nothing typed yet: at the start of the field.
        Vector2 c[4];
        Corners(node.frame, 0.0f, c);
        // A field 40 pixels high with its top at 100 gives a caret of 24 pixels, starting at 120 -
        // 12 = 108, six pixels in from the left.
        height = std::fabs(c[2].y - c[0].y) * 0.6f;
        at = {std::min(c[0].x, c[2].x) + 6.0f, (c[0].y + c[2].y) * 0.5f - height * 0.5f};
    }
    const Color color = label ? label->DrawColor() : Color::black();
    // The width is 6% of the height but at least 1.5 pixels, which a 24 pixel caret falls back to.
    painter_.FillRect(at.x + 1.0f, at.y, std::max(1.5f, height * 0.06f), height, color);
}

// Gives top-left, top-right, bottom-right, bottom-left in window pixels. The turn about the pivot
// happens in canvas units, before the mapping flips y.
void SceneDrawer::Corners(const ui::RectFrame& frame, float rotation, Vector2 out[4]) const {
    const Rect r = frame.ToRect();
    const Vector2 pp = frame.pivotPoint;
    const Vector2 local[4] = {{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = canvasMap_.ToWindow(mapping_, pp + Rotate(local[i] - pp, rotation));
}

// Clips are upright rectangles, so the frame is taken without its rotation. Each call needs one
// PopClip.
void SceneDrawer::PushClip(const ui::RectFrame& frame) {
    Vector2 c[4];
    Corners(frame, 0.0f, c);
    // Edges round outward so that partly covered pixels stay: 10.3 to 20.2 becomes x = 10 with
    // width 11.
    ClipRect clip{static_cast<int>(std::floor(std::min(c[0].x, c[2].x))), static_cast<int>(std::floor(std::min(c[0].y, c[2].y))), 0, 0};
    clip.width = static_cast<int>(std::ceil(std::max(c[0].x, c[2].x))) - clip.x;
    clip.height = static_cast<int>(std::ceil(std::max(c[0].y, c[2].y))) - clip.y;
    if (!clips_.empty()) {
        // Masks nest: only what is inside every one of them shows.
        const ClipRect& outer = clips_.back();
        // The outer clip is already cut by those around it, so one intersection is enough: 0 to
        // 100 with 80 to 150 leaves 80 to 100. Disjoint clips give size zero.
        const int x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        const int x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const int y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // Even an empty clip is pushed, which keeps pushes and pops paired.
    clips_.push_back(clip);
    // SetClip uses the rectangle during the call only, so the address need not survive later
    // growth of the list.
    painter_.SetClip(&clips_.back());
}

void SceneDrawer::PopClip() {
    // Requires a clip on the stack. The next outer one is put back, already intersected.
    clips_.pop_back();
    painter_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

void SceneDrawer::FillArea(const ui::RectFrame& frame, float rotation, Color color, SDL_Texture* texture, const Rect& uv) {
    if (color.a <= 0.0f) return;
    Vector2 c[4];
    Corners(frame, rotation, c);
    if (OffWindow(c, 4, mapping_)) return;
    // World-space canvases may be turned or seen at an angle, so only an upright screen-space area
    // takes the plain rectangle.
    if (!texture && rotation == 0.0f && canvasMap_.screenSpace) {
        const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
        painter_.FillRect(x0, y0, std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y), color);
        return;
    }
    // Texture rows run top-down; the uv rectangle counts from the bottom.
    const float u0 = uv.x, u1 = uv.x + uv.width, vTop = 1.0f - (uv.y + uv.height), vBottom = 1.0f - uv.y;
    // The bottom quarter, y = 0 with height 0.25, becomes vTop = 0.75 and vBottom = 1.
    const Vector2 coords[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    painter_.FillQuad(c, color, texture, coords);
}

void SceneDrawer::DrawImage(const ui::Image& image, const Node& node) {
    Color color = image.DrawColor();
    if (color.a <= 0.0f) return;
    SDL_Texture* texture = images_.Get(painter_.renderer(), image.sprite);
    if (!texture) color = Multiply(SpritePalette::ColorForKey(image.sprite), color);
    ui::RectFrame frame = node.frame;
    if (texture && image.preserveAspect) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Guards the two divisions below against an empty frame or a texture without a size.
        if (tw > 0 && th > 0 && frame.size.x > 0 && frame.size.y > 0) {
            const float aspect = static_cast<float>(tw) / static_cast<float>(th);
            const Vector2 old = frame.size;
            // The side that is too long shrinks: a 200 by 100 frame with a square texture becomes
            // 100 by 100.
            if (old.x / old.y > aspect) frame.size.x = old.y * aspect;
            else frame.size.y = old.x / aspect;
            // Shrunk about the middle of the original rectangle.
            const Vector2 shift{(old.x - frame.size.x) * (0.5f - frame.pivot.x), (old.y - frame.size.y) * (0.5f - frame.pivot.y)};
            // The frame hangs on its pivot, so the pivot moves to keep the middle in place. With
            // the pivot at the left edge, 200 shrunk to 100 shifts by 100 * 0.5 = 50 units times
            // the scale.
            frame.pivotPoint = frame.pivotPoint + Vector2{shift.x * frame.scale.x, shift.y * frame.scale.y};
        }
    }
    if (image.type == ui::ImageType::Filled) {
        Node filled = node;
        // The fill works on the shrunk frame, so its amount is a share of the visible picture.
        filled.frame = frame;
        FillImage(image, filled, color, texture);
        return;
    }
    FillArea(frame, node.rotation, color, texture, {0, 0, 1, 1});
    // A thin darker edge tells overlapping shapes apart.
    if (!texture && !image.sprite.empty() && node.rotation == 0.0f && canvasMap_.screenSpace) {
        Vector2 c[4];
        Corners(frame, 0.0f, c);
        const float w = std::fabs(c[2].x - c[0].x), h = std::fabs(c[2].y - c[0].y);
        // Below 8 pixels the edge would take up too much of the shape.
        if (w >= 8 && h >= 8) painter_.OutlineRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), w, h, Darker(color, 0.6f));
    }
}

void SceneDrawer::FillImage(const ui::Image& image, const Node& node, Color color, SDL_Texture* texture) {
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    const Rect r = node.frame.ToRect();
    points_.clear();
    using FM = ui::FillMethod;
    if (image.fillMethod == FM::Horizontal || image.fillMethod == FM::Vertical) {
        // A width of 200 at amount 0.25 keeps 50 units, from the left or, with origin 1, from x +
        // 150. Vertical fills count from the bottom, or from the top with origin 1.
        Rect part = r;
        if (image.fillMethod == FM::Horizontal) {
            part.width = r.width * amount;
            if (image.fillOrigin == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * amount;
            if (image.fillOrigin == 1) part.y = r.yMax() - part.height;
        }
        points_.insert(points_.end(), {{part.x, part.yMax()}, {part.xMax(), part.yMax()}, {part.xMax(), part.y}, {part.x, part.y}});
    } else {
        // The pivot of the sweep, the direction into the picture, and the arc.
        Vector2 pivot = r.center();
        float inward = 0.0f, arc = 360.0f;
        // Brings any origin into 0 to 3, negatives included: 5 becomes 1 and -1 becomes 3.
        const int o = ((image.fillOrigin % 4) + 4) % 4;
        if (image.fillMethod == FM::Radial360) {
            static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
            // Half the arc is 180 either way, so both sweep directions begin on the same ray, for
            // instance straight down for origin 0.
            inward = kStart[o] + 180.0f; // so that inward - 180 is the start ray
        } else if (image.fillMethod == FM::Radial180) {
            arc = 180.0f;
            static const float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f}; // from bottom, left, top, right
            inward = kInward[o];
            // The sweep turns about the middle of the side it starts from, so half a turn covers
            // the rectangle.
            const Vector2 mid[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            pivot = mid[o];
        } else {
            arc = 90.0f;
            static const float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f}; // from bottom-left, top-left, top-right, bottom-right
            inward = kInward[o];
            const Vector2 corner[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            pivot = corner[o];
        }
        // Clockwise on screen is a falling angle with y up.
        const float dir = image.fillClockwise ? -1.0f : 1.0f;
        // Steps back half the arc from the inward direction. A clockwise quarter from the
        // bottom-left has inward 45, so it starts at 45 + 45 = 90, straight up, and falls to 0.
        const float start = inward - dir * arc * 0.5f;
        const float sweep = arc * std::min(amount, 1.0f);
        auto boundary = [&](float degrees) {
            const Vector2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
            const float t = RayToRect(pivot, d, r);
            return Vector2{pivot.x + d.x * t, pivot.y + d.y * t};
        };
        // The pivot must be the fan's first point. Beyond 180 degrees the outline is no longer
        // convex, yet the triangles from the pivot still stay inside it.
        points_.push_back(pivot);
        points_.push_back(boundary(start));
        // The border between the rays is straight except at the corners: those
        // and the two ends make the exact outline.
        float cornerAt[4];
        int n = 0;
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        for (const Vector2& c : corners) {
            const Vector2 d = c - pivot;
            // A corner that is the pivot itself has no direction.
            if (d.sqrMagnitude() < 1e-6f) continue;
            // The corner's angle past the start, measured along the sweep: clockwise from 90, a
            // corner at 45 gives (45 - 90) * -1 = 45. The lines below bring it into 0 to 360.
            float rel = (std::atan2(d.y, d.x) / kDegToRad - start) * dir;
            rel = std::fmod(rel, 360.0f);
            if (rel < 0) rel += 360.0f;
            // Corners lying on one of the two end rays are left out, since those points are added
            // anyway.
            if (rel > 0.01f && rel < sweep - 0.01f) cornerAt[n++] = rel;
        }
        for (int i = 1; i < n; ++i) // at most four: an insertion sort
            for (int j = i; j > 0 && cornerAt[j - 1] > cornerAt[j]; --j) std::swap(cornerAt[j - 1], cornerAt[j]);
        // The corners must follow the sweep, or the triangles would overlap; that is what the sort
        // is for.
        for (int i = 0; i < n; ++i) points_.push_back(boundary(start + dir * cornerAt[i]));
        points_.push_back(boundary(start + dir * sweep));
        if (sweep >= 360.0f) points_.push_back(boundary(start));
    }
    // Texture coordinates from the place in the picture, then to the window.
    uvs_.clear();
    for (Vector2& p : points_) {
        // The coordinates refer to the whole rectangle, so a part fill uncovers the picture
        // instead of squeezing it: a horizontal half uses u from 0 to 0.5. They are taken before p
        // is overwritten with its window position.
        uvs_.push_back({r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f});
        p = canvasMap_.ToWindow(mapping_, node.frame.pivotPoint + Rotate(p - node.frame.pivotPoint, node.rotation));
    }
    painter_.FillFan(points_.data(), static_cast<int>(points_.size()), color, texture, uvs_.data());
}

void SceneDrawer::DrawRawImage(const ui::RawImage& image, const Node& node) {
    Color color = image.DrawColor();
    SDL_Texture* texture = images_.Get(painter_.renderer(), image.texture);
    if (!texture) color = Multiply(SpritePalette::ColorForKey(image.texture), color);
    // A fully transparent colour is dropped in FillArea.
    FillArea(node.frame, node.rotation, color, texture, image.uvRect);
}

// ---- texts -------------------------------------------------------------------

void SceneDrawer::ToRuns(const std::vector<ui::TextRun>& in, float pixelsPerUnit, bool upperCase) {
    // runs_ is shared scratch: each call replaces what the last one put there.
    runs_.clear();
    for (const ui::TextRun& r : in) {
        TextRun out;
        out.style.size = r.size * pixelsPerUnit;
        out.style.bold = r.bold;
        out.style.italic = r.italic;
        out.style.color = r.color;
        // The base mark has a red of -1, so a red of zero or more means a tag set the colour.
        out.style.ownColor = r.color.r >= 0.0f;
        if (r.lineBreak) {
            out.kind = TextRun::Kind::LineBreak;
        } else if (r.isSprite()) {
            out.kind = TextRun::Kind::Icon;
            out.iconIndex = r.spriteIndex;
        } else {
            out.text = r.text;
            // Touches plain ASCII letters only; the bytes of longer UTF-8 characters are outside a
            // to z and stay intact.
            if (upperCase)
                for (char& ch : out.text)
                    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        }
        runs_.push_back(std::move(out));
    }
}

void SceneDrawer::DrawText(const ui::Text& text, const Node& node) {
    if (text.text.empty()) return;
    const Color drawColor = text.DrawColor();
    if (drawColor.a <= 0.0f) return;
    const Rect r = node.frame.ToRect();
    // Window pixels per canvas unit, at this rectangle's scale.
    const Vector2 o = canvasMap_.ToWindow(mapping_, node.frame.pivotPoint);
    // Mapping two points one unit apart gives the scale for either kind of canvas without asking
    // which one it is.
    const Vector2 up = canvasMap_.ToWindow(mapping_, node.frame.pivotPoint + Vector2{0, 1});
    const float ppu = Vector2::Distance(o, up);
    // The rectangle is already in canvas units, so the box needs ppu alone, while font sizes also
    // take the frame's own scale.
    const float ppuText = ppu * std::fabs(node.frame.scale.y);
    const float boxW = r.width * ppu, boxH = r.height * ppu;
    if (ppuText <= 0 || text.fontSize * ppuText < 1.0f) return;

    HorizontalAlign h;
    VerticalAlign v;
    Align(text.alignment, h, v);
    key_.clear();
    // The key lists the inputs that shape the layout. Colour and alpha stay out, so a fading text
    // keeps its key from frame to frame.
    key_ += 't';
    AppendNumber(key_, ppuText);
    AppendNumber(key_, boxW);
    AppendNumber(key_, boxH);
    AppendNumber(key_, text.fontSize);
    AppendNumber(key_, text.lineSpacing);
    // With auto sizing off both limits are written as -1, so changing them then does not change
    // the key.
    AppendNumber(key_, text.enableAutoSizing ? text.fontSizeMin : -1.0f);
    AppendNumber(key_, text.enableAutoSizing ? text.fontSizeMax : -1.0f);
    key_ += static_cast<char>('A' + static_cast<int>(text.alignment));
    key_ += text.enableWordWrapping ? 'w' : 'n';
    key_ += text.richText ? 'r' : 'p';
    // The low four style bits fit one character, from '0' for none to '?' for 15.
    key_ += static_cast<char>('0' + (text.fontStyle & 0xf));
    key_ += '\x1f';
    key_ += text.text;
    const TextLayoutResult& layout = text_.Layout(key_, [&] {
        ui::RichText::Style base;
        // The layout outlives the current colour, so untagged runs carry the mark and get the
        // colour when drawn.
        base.color = kBaseColorMark;
        base.size = text.fontSize;
        base.bold = (text.fontStyle & ui::FontStyles::Bold) != 0;
        base.italic = (text.fontStyle & ui::FontStyles::Italic) != 0;
        if (text.richText) {
            ui::RichText::Parse(text.text, base, uiRuns_);
        } else {
            uiRuns_.clear();
            ui::TextRun plain;
            plain.text = text.text;
            plain.color = base.color;
            plain.size = base.size;
            plain.bold = base.bold;
            plain.italic = base.italic;
            uiRuns_.push_back(std::move(plain));
        }
        const bool upper = (text.fontStyle & ui::FontStyles::UpperCase) != 0;
        TextLayoutDef def;
        def.boxWidth = boxW;
        def.boxHeight = boxH;
        def.wrap = text.enableWordWrapping;
        def.horizontal = h;
        def.vertical = v;
        // Line spacing is a percentage on top of the normal distance: 20 gives 1.2.
        def.lineSpacing = 1.0f + text.lineSpacing * 0.01f;
        // The size search divides by fontSize, so zero and below take the plain path.
        if (!text.enableAutoSizing || text.fontSize <= 0) {
            ToRuns(uiRuns_, ppuText, upper);
            return LayoutText(runs_, def, text_.measure());
        }
        // Auto size: the largest size within the limits whose layout fits the box.
        float lo = std::max(1.0f, text.fontSizeMin), hi = std::max(lo, text.fontSizeMax);
        auto layoutAt = [&](float size) {
            // Scales the pixels per unit instead of the runs, so sizes set by tags shrink in
            // proportion: size 18 for a font size of 36 halves them all.
            ToRuns(uiRuns_, ppuText * size / text.fontSize, upper);
            return LayoutText(runs_, def, text_.measure());
        };
        // Half a pixel of slack absorbs rounding in the measurements.
        auto fits = [&](const TextLayoutResult& l) { return l.height <= boxH + 0.5f && l.width <= boxW + 0.5f; };
        TextLayoutResult best = layoutAt(lo);
        // Even the smallest size overflows; it is used all the same.
        if (!fits(best)) return best;
        // best is the layout at lo, which fits. The gap halves each time: from 10 to 40 it falls
        // from 30 to 0.47 in six steps.
        for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
            const float mid = (lo + hi) * 0.5f;
            TextLayoutResult l = layoutAt(mid);
            if (fits(l)) {
                lo = mid;
                best = std::move(l);
            } else {
                hi = mid;
            }
        }
        // The search tries midpoints only, so the upper limit itself may still be untested.
        if (TextLayoutResult top = layoutAt(hi); fits(top)) best = std::move(top);
        return best;
    });
    ++stats_.texts;
    // Tag colours keep their own hue but take the widget's tint, its colour's
    // alpha and the groups' alpha.
    Color tint = text.rendererColor;
    tint.a *= text.color.a * ui::CanvasGroup::EffectiveAlpha(text.gameObject());
    const bool clip = text.overflow != ui::TextOverflow::Overflow;
    // Cuts within any mask already active. Nothing may return between this and the matching
    // PopClip.
    if (clip) PushClip(node.frame);
    const Vector2 topLeft = canvasMap_.ToWindow(mapping_, {r.x, r.yMax()});
    // The rotation turns clockwise in the painter, so the sign flips. o is the frame's pivot in
    // window pixels.
    DrawRuns(layout, topLeft, tint, drawColor, -node.rotation, o);
    if (!layout.runs.empty()) {
        const PlacedRun& last = layout.runs.back();
        // Recorded even when no caret is needed, because the focused field asks for it only after
        // its children are drawn.
        textEnds_.push_back({&text, {topLeft.x + last.x + last.width, topLeft.y + last.y}, last.height});
    }
    if (clip) PopClip();
}

void SceneDrawer::DrawRuns(const TextLayoutResult& layout, Vector2 topLeft, Color tint, Color baseColor, float degrees,
                           Vector2 pivot) {
    for (const PlacedRun& run : layout.runs) {
        const float x = topLeft.x + run.x, y = topLeft.y + run.y;
        if (run.kind == TextRun::Kind::Icon) {
            // Icons keep their palette colours and take only the text's alpha.
            DrawBadge(run.iconIndex, x, y, run.height, baseColor.a);
            continue;
        }
        if (run.kind != TextRun::Kind::Text || run.text.empty()) continue;
        // Skips runs outside the window before Render is asked for their texture.
        if (x > mapping_.window().width || y > mapping_.window().height || x + run.width < 0 || y + run.height < 0) continue;
        // The colour is not part of the request, so one texture can serve the same words in
        // different colours.
        const TextRenderer::Texture* tex = text_.Render(painter_.renderer(), run.text, run.style.size, run.style.bold, run.style.italic);
        Color color = baseColor;
        // A tagged run replaces the text's colour but still fades with it: opaque red under a tint
        // alpha of 0.5 is drawn at 0.5.
        if (run.style.ownColor) color = Multiply(run.style.color, tint);
        else if (run.style.color.a >= 0.0f) color.a *= run.style.color.a; // <alpha=#..> on the text's colour
        // For a run 20 pixels high the bar is 8 pixels high and starts 6 pixels down.
        if (!tex) {
            // No font: a bar where the words would be.
            painter_.FillRect(x, y + run.height * 0.3f, run.width, run.height * 0.4f, color);
            continue;
        }
        // Drawn at the texture's own size, not the run's, so the glyphs are not rescaled.
        painter_.DrawTexture(tex->texture, x, y, static_cast<float>(tex->width), static_cast<float>(tex->height), color, degrees, pivot);
    }
}

// Fits the badge into a square of the given size, painted back to front: edge colour first, then
// the fill over it.
void SceneDrawer::DrawBadge(int index, float x, float y, float size, float alpha) {
    const CurrencyBadge badge = SpritePalette::BadgeForIndex(index);
    Color fill = badge.fill, edge = badge.edge;
    fill.a *= alpha;
    edge.a *= alpha;
    const Vector2 c{x + size * 0.5f, y + size * 0.5f};
    switch (badge.shape) {
    case BadgeShape::Ticket: {
        const float w = size * 0.92f, h = size * 0.62f;
        painter_.FillRect(c.x - w * 0.5f, c.y - h * 0.5f, w, h, edge);
        // Inset by 1.5 pixels on each side, which leaves the first rectangle visible as a border.
        painter_.FillRect(c.x - w * 0.5f + 1.5f, c.y - h * 0.5f + 1.5f, w - 3.0f, h - 3.0f, fill);
        // The tear line of a ticket stub.
        painter_.FillRect(c.x + w * 0.18f, c.y - h * 0.5f + 2.0f, std::max(1.0f, size * 0.05f), h - 4.0f, edge);
        break;
    }
    case BadgeShape::Coin:
        painter_.FillCircle(c, size * 0.46f, edge);
        // The difference in radius is the rim: at size 32 the discs measure 14.72 and 12.16, a rim
        // of 2.56 pixels.
        painter_.FillCircle(c, size * 0.46f - std::max(1.5f, size * 0.08f), fill);
        painter_.FillCircle(c, size * 0.16f, edge);
        break;
    case BadgeShape::AdQuota: {
        painter_.FillCircle(c, size * 0.46f, edge);
        painter_.FillCircle(c, size * 0.46f - std::max(1.5f, size * 0.08f), fill);
        const float s = size * 0.2f;
        // A white triangle pointing right; its colour comes from no palette entry, so alpha is
        // applied here.
        painter_.FillTriangle({c.x - s * 0.7f, c.y - s}, {c.x + s, c.y}, {c.x - s * 0.7f, c.y + s}, {1, 1, 1, alpha});
        break;
    }
    case BadgeShape::Unknown:
        painter_.FillCircle(c, size * 0.4f, fill);
        break;
    }
}

// Measures in the text's own units, not window pixels, and at its plain font size: the auto size
// limits play no part. The 'm' key keeps these layouts apart from the drawn ones, which are
// scaled.
engine::Vector2 SceneDrawer::MeasureText(const ui::Text& text, float maxWidth) {
    key_.clear();
    key_ += 'm';
    AppendNumber(key_, maxWidth);
    AppendNumber(key_, text.fontSize);
    AppendNumber(key_, text.lineSpacing);
    key_ += text.enableWordWrapping ? 'w' : 'n';
    key_ += text.richText ? 'r' : 'p';
    key_ += static_cast<char>('0' + (text.fontStyle & 0xf));
    key_ += '\x1f';
    key_ += text.text;
    const TextLayoutResult& layout = text_.Layout(key_, [&] {
        text.Runs(uiRuns_);
        // A factor of 1 leaves the font sizes unscaled.
        ToRuns(uiRuns_, 1.0f, (text.fontStyle & ui::FontStyles::UpperCase) != 0);
        TextLayoutDef def;
        def.boxWidth = maxWidth;
        // A width of zero or less means no limit, so the text gets its natural width.
        def.wrap = maxWidth > 0 && text.enableWordWrapping;
        def.lineSpacing = 1.0f + text.lineSpacing * 0.01f;
        return LayoutText(runs_, def, text_.measure());
    });
    return {layout.width, layout.height};
}

} // namespace desktop
