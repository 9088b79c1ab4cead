/*
 * Describes the pieces as lists of cell offsets and turns each into a prefab whose builder makes
 * the object tree on demand. A pattern code is an index into the shape table, and the same number
 * ends the template's key. A built piece carries three branches: a touch area for the finger, the
 * visible blocks at tray scale, and a full-size mirror of bare probe points. The clear burst is a
 * prefab of the same kind, and registration files them all in the content catalogue.
 */
#include "client/games/blockpuzzle/BlockPuzzleTemplates.hpp"

#include <algorithm>
#include <string>

#include "client/games/blockpuzzle/BlockBehvaiour.hpp"
#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockScaler.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleSystemDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace blockpuzzle {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

constexpr float kTrayScale = 0.6f;
constexpr float kBlockArt = 0.94f * kCell;
constexpr int kOrderBlock = 5;

// The position in this list is the pattern code that the tuning names, so a shape inserted in the
// middle would shift the meaning of every later code. Each shape needs at least one cell, as
// BuildPiece starts from the first.
const std::vector<std::vector<Vector2>>& Shapes() {
    static const std::vector<std::vector<Vector2>> shapes{
        {{0, 0}},                                              // 0 single
        {{0, 0}, {1, 0}},                                      // 1 domino
        {{-1, 0}, {0, 0}, {1, 0}},                             // 2 line of three
        {{-1, 0}, {0, 0}, {1, 0}, {2, 0}},                     // 3 line of four
        {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}},            // 4 line of five
        {{0, 0}, {1, 0}, {0, 1}},                              // 5 small corner
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},                      // 6 square of four
        {{0, -1}, {0, 0}, {0, 1}, {1, -1}},                    // 7 L
        {{-1, 0}, {0, 0}, {1, 0}, {0, 1}},                     // 8 T
        {{-1, 0}, {0, 0}, {0, 1}, {1, 1}},                     // 9 S
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},              // 10 big corner
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},  // 11 square of nine
    };
    return shapes;
}

GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->localPosition = at;
    return child;
}

// Builds one piece, measuring its shape first. For code 10 the corners are (0, 0) and (2, 2), so
// the centre is (1, 1), the visible blocks shift by -0.3 on both axes and the touch area is 1.2 by
// 1.2.
GameObject* BuildPiece(Transform* parent, int code) {
    const std::vector<Vector2>& shape = PieceShape(code);
    Vector2 low = shape.front(), high = shape.front();
    for (const Vector2 cell : shape) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    const Vector2 centre = (low + high) * 0.5f;

    GameObject* piece = GameObject::Create("Piece" + std::to_string(code), parent, false);
    // Moved by the finger, yet its blocks must meet the static cells.
    piece->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    piece->AddComponent<BlockBehvaiourGroup>();

    // The finger's target in the tray: the whole shape with a margin, not only its small blocks.
    GameObject* touch = Child("touchArea", piece->transform());
    touch->layer = kLayerTouch;
    // Offsets are cell centres, so one cell is added to cover the outer halves: a domino spans 2
    // by 1 cells, or 0.6 by 0.3 at tray scale, before the margin of 0.3.
    const Vector2 span = (high - low + Vector2{1, 1}) * (kCell * kTrayScale);
    touch->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = span + Vector2{0.3f, 0.3f}, .isTrigger = true});

    // The shape is centred on the tray point while it sits there.
    GameObject* real = Child("realBlocks", piece->transform(), {-centre.x * kCell * kTrayScale, -centre.y * kCell * kTrayScale, 0});
    real->transform()->localScale = {kTrayScale, kTrayScale, 1};
    // Neither shrunk nor centred: the probes keep the board's pitch of 0.5 from the pivot,
    // whatever the scale of the visible blocks. They are created in the same order as the blocks,
    // so equal child indices mean the same cell.
    GameObject* mirror = Child("mirrorBlocks", piece->transform());
    for (const Vector2 cell : shape) {
        const engine::Vector3 at{cell.x * kCell, cell.y * kCell, 0};
        GameObject* block = Child("block", real->transform(), at);
        block->layer = kLayerBlock;
        // At full size 0.375 here and 0.1 for a cell make 0.475, below the pitch of 0.5. The scale
        // of realBlocks shrinks the collider too, to 0.225 in the tray.
        block->AddComponent<physics::BoxCollider2D>(
            physics::BoxColliderDef{.size = {kBlockCollider, kBlockCollider}, .isTrigger = true});
        block->AddComponent<BlockBehvaiour>();
        GameObject* art = Child("art", block->transform());
        render::AddSpriteRenderer(art, {.size = {kBlockArt, kBlockArt}, .sortingOrder = kOrderBlock});
        // It sits on the art child, so its scaling leaves the block's collider alone. It stays off
        // until DoScale has something to animate.
        art->AddComponent<BlockScaler>()->SetEnabled(false);
        Child("probe", mirror->transform(), at);
    }
    return piece;
}

} // namespace

// A code outside the table is clamped rather than refused: -1 gives the single and 12 the square
// of nine. The reference stays valid, as the table is static.
const std::vector<Vector2>& PieceShape(int code) {
    const auto& shapes = Shapes();
    return shapes[static_cast<size_t>(std::clamp(code, 0, static_cast<int>(shapes.size()) - 1))];
}

int PieceTemplateCount() { return static_cast<int>(Shapes().size()); }

// The code is captured by value because the builder runs after this call has returned.
engine::Prefab PieceTemplate(int code) {
    return engine::Prefab(KEY_PIECE + std::to_string(code), [code](Transform* parent) { return BuildPiece(parent, code); });
}

// Filled in code order, so an index into the result is a pattern code.
std::vector<engine::Prefab> PieceTemplates() {
    std::vector<engine::Prefab> out;
    for (int code = 0; code < PieceTemplateCount(); ++code) out.push_back(PieceTemplate(code));
    return out;
}

engine::Prefab BurstTemplate() {
    return engine::Prefab(KEY_BURST, [](Transform* parent) {
        GameObject* burst = GameObject::Create("Burst", parent, false);
        // With a rate of 0, the one particle comes from the burst at time 0; its lifetime of 0.6 s
        // matches the duration, so nothing is left afterwards.
        render::AddParticleSystem(burst, {.duration = 0.6f, .loop = false, .startLifetime = {0.6f}, .startSize = {0.9f},
                                          .startColor = Color::FromBytes(255, 245, 190), .rateOverTime = 0.0f,
                                          .bursts = {{0.0f, 1}}});
        return burst;
    });
}

// Each piece goes in under the name it was built with, which keeps catalogue key and prefab name
// the same.
void RegisterBlockPuzzleTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    for (engine::Prefab& piece : PieceTemplates()) catalog.RegisterTemplate(piece.name(), piece);
    catalog.RegisterTemplate(KEY_BURST, BurstTemplate());
}

} // namespace blockpuzzle
