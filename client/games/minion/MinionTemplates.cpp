/*
 * Builds the minion game's objects in code. Each template function returns a prefab made of a key
 * and a builder, and nothing is created until the builder runs with a parent. The builders add
 * bodies, colliders, pictures and scripts and fill in the script fields that the behaviours read;
 * tags and layers decide who reacts to whom. RegisterMinionTemplates publishes the prefabs and the
 * shared animations in the catalogs under their keys, which other code must use to find them.
 */
#include "client/games/minion/MinionTemplates.hpp"

#include <array>

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/minion/MinionFieldBorder.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionPlaneBehaviour.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace miniongame {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// The gap below 0 leaves room for the tornado's eye at kOrderTornado + 1 = -1, still under the
// glows. The plane's nose at kOrderPlane + 1 = 3 shares the destroyer's value.
enum Order { kOrderTornado = -2, kOrderGlow = 0, kOrderMinion = 1, kOrderPlane = 2, kOrderDestroyer = 3, kOrderEffect = 4 };

// Each animation has this many frames, so a normal minion's loop takes 4 * 0.12 = 0.48 seconds.
constexpr int kFrames = 4;
constexpr float kFrameSeconds = 0.12f;
// The radii size the collider as well as the pictures, so changing one alters the tap area and the
// look together.
constexpr float kMinionRadius = 0.42f;
constexpr float kJackpotRadius = 0.55f;

// Indexed by kind. If kNormalKinds grows beyond four, the added entries compile but hold a default
// colour until one is listed here.
const std::array<Color, kNormalKinds> kKindColors{Color::FromBytes(255, 214, 60), Color::FromBytes(120, 190, 255),
                                                   Color::FromBytes(150, 230, 120), Color::FromBytes(240, 140, 200)};

GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->localPosition = at;
    return child;
}

// Frame names are the prefix plus 0 to 3, so kind 2 uses "minion2_0" to "minion2_3". The frames
// form the single state 0, the one MinionNormalBehaviour plays, and the ID decides which pool
// queue the minion returns to.
std::shared_ptr<const ShtAnimationSprite> MakeAnimation(int id, const std::string& framePrefix, float seconds) {
    std::vector<content::SpriteRef> frames;
    for (int f = 0; f < kFrames; ++f) frames.push_back({framePrefix + std::to_string(f)});
    SpriteArray walk(std::move(frames));
    walk.speed = seconds;
    return std::make_shared<const ShtAnimationSprite>(ShtAnimationSprite{.ID = id, .spriteState = {std::move(walk)}});
}

/// The kill splash: left behind where the minion died, it switches itself off.
GameObject* KillEffect(Transform* parent, Color color, float size) {
    // Starts switched off and is shown by the minion's Kill.
    GameObject* splash = GameObject::Create("KillEffect", parent, false);
    render::AddSpriteRenderer(splash, {.sprite = "minion_splash", .color = color, .size = {size, size}, .sortingOrder = kOrderEffect});
    splash->AddComponent<DeactiveSelf>()->_duration = 0.4f;
    return splash;
}

// Shared by the normal kinds and the jackpot; a negative index selects the jackpot's name here and
// its animation and points elsewhere. The object is created switched off and enters play through
// SetVelocity.
GameObject* BuildMinion(Transform* parent, int indexPrefab, Color tint, float radius) {
    const bool jackpot = indexPrefab < 0;
    GameObject* minion =
        GameObject::Create(jackpot ? "MinionJackpot" : "MinionNormal" + std::to_string(indexPrefab), parent, false);
    // The tornado's mask selects this layer, so a minion on another one would no longer be pushed.
    minion->layer = kLayerMinion;
    // Moved by its velocity, yet it must meet the destroyer and the borders: a dynamic body without gravity.
    auto* body = minion->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    // A trigger reports the contact without blocking the crossing.
    minion->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = radius, .isTrigger = true});
    // Added before the script, whose Awake looks this component up on the same object.
    minion->AddComponent<GameTaskTriggerEvent>()->goalId = GOAL_MINION_KILL;

    GameObject* glow = Child("Glow", minion->transform());
    // No sprite is named for the glow or the front, because the script sets both from the
    // animation at launch. With radius 0.42 the glow is 1.05 wide and the front 0.84, which leaves
    // a faint rim of about 0.1 around the minion.
    auto* glowRenderer = render::AddSpriteRenderer(
        glow, {.color = Color{tint.r, tint.g, tint.b, 0.35f}, .size = {2.5f * radius, 2.5f * radius}, .sortingOrder = kOrderGlow});
    GameObject* front = Child("Front", minion->transform());
    auto* frontRenderer = render::AddSpriteRenderer(front, {.color = tint, .size = {2.0f * radius, 2.0f * radius}, .sortingOrder = kOrderMinion});

    auto* script = minion->AddComponent<MinionNormalBehaviour>();
    script->indexPrefab = indexPrefab;
    script->thisTransform = minion->transform();
    script->rbd = body;
    script->rendererMinionFront = frontRenderer;
    script->rendererMinionEffect = glowRenderer;
    script->assetSprite = MinionAnimation(indexPrefab);
    // Parented to the minion only until the script's Start detaches it. For a normal minion the
    // splash is 3 * 0.42 = 1.26 units wide.
    script->transEffect = KillEffect(minion->transform(), tint, 3.0f * radius)->transform();
    return minion;
}

/// A pooled effect shown for `seconds` of game time.
GameObject* BuildEffect(const char* name, Transform* parent, const std::string& sprite, Color color, float size, float seconds) {
    GameObject* effect = GamePoolUnit::Create(name, parent, seconds)->gameObject();
    render::AddSpriteRenderer(effect, {.sprite = sprite, .color = color, .size = {size, size}, .sortingOrder = kOrderEffect});
    return effect;
}

} // namespace

// The animations are built on the first call and then shared by all minions of a kind, which is
// possible because they are const and each minion keeps its own frame index. Negative kinds give
// the jackpot's, and a kind of kNormalKinds or more gives null, which leaves a minion without
// frames.
std::shared_ptr<const ShtAnimationSprite> MinionAnimation(int kind) {
    static const auto jackpot = MakeAnimation(ShtAnimationSprite::kJackpotMinionID, "minionJackpot_", 0.1f);
    static const auto normal = [] {
        std::array<std::shared_ptr<const ShtAnimationSprite>, kNormalKinds> kinds;
        for (int k = 0; k < kNormalKinds; ++k) kinds[static_cast<size_t>(k)] = MakeAnimation(k, "minion" + std::to_string(k) + "_", kFrameSeconds);
        return kinds;
    }();
    if (kind < 0) return jackpot;
    return kind < kNormalKinds ? normal[static_cast<size_t>(kind)] : nullptr;
}

engine::Prefab MinionNormalTemplate(int kind) {
    // The kind is captured by value, since the builder runs after this function has returned. The
    // modulo keeps the colour lookup inside the table for a kind that is too large.
    return engine::Prefab(KEY_MINION_NORMAL + std::to_string(kind), [kind](Transform* parent) {
        return BuildMinion(parent, kind, kKindColors[static_cast<size_t>(kind) % kKindColors.size()], kMinionRadius);
    });
}

// The order matters: the position in this list is the kind.
std::vector<engine::Prefab> MinionNormalTemplates() {
    std::vector<engine::Prefab> out;
    for (int k = 0; k < kNormalKinds; ++k) out.push_back(MinionNormalTemplate(k));
    return out;
}

engine::Prefab MinionJackpotTemplate() {
    return engine::Prefab(KEY_MINION_JACKPOT, [](Transform* parent) {
        // The -1 is what marks the jackpot; the script and MinionAnimation test only for a
        // negative index.
        return BuildMinion(parent, -1, Color::FromBytes(255, 190, 20), kJackpotRadius);
    });
}

engine::Prefab PlaneTemplate() {
    return engine::Prefab(KEY_PLANE, [](Transform* parent) {
        GameObject* plane = GameObject::Create("Plane", parent, false);
        plane->layer = kLayerMinion;
        auto* body = plane->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        // The tap area is taller than the 0.35 hull but shorter than the wings, which span 1.0 and
        // so stick out 0.225 on each side. It turns with the plane.
        plane->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1.1f, 0.55f}, .isTrigger = true});
        auto* hull = render::AddSpriteRenderer(
            plane, {.sprite = "minion_plane", .color = Color::FromBytes(220, 225, 235), .size = {1.1f, 0.35f}, .sortingOrder = kOrderPlane});
        // Wings and a red nose: the picture shows its heading.
        render::AddSpriteRenderer(Child("Wings", plane->transform(), {-0.05f, 0.0f, 0.0f}),
                                  {.sprite = "minion_planeWing", .color = Color::FromBytes(180, 190, 210), .size = {0.3f, 1.0f},
                                   .sortingOrder = kOrderPlane});
        // The nose sits on the positive x side because the script's heading of 0 degrees points
        // right. Moving it to another side would make planes seem to fly sideways or backwards.
        render::AddSpriteRenderer(Child("Nose", plane->transform(), {0.5f, 0.0f, 0.0f}),
                                  {.sprite = "minion_planeNose", .color = Color::FromBytes(230, 60, 50), .size = {0.18f, 0.2f},
                                   .sortingOrder = kOrderPlane + 1});
        auto* script = plane->AddComponent<MinionPlaneBehaviour>();
        script->rbd = body;
        script->thisSprite = hull;
        script->thisTransform = plane->transform();
        return plane;
    });
}

engine::Prefab DestroyerTemplate() {
    return engine::Prefab(KEY_DESTROYER, [](Transform* parent) {
        GameObject* destroyer = BuildEffect("Destroyer", parent, "minion_destroyer", Color::FromBytes(255, 255, 255, 110),
                                            2.0f * kDestroyerRadius, kDestroyerSeconds);
        // Minions die on contact with this tag; planes test only for the border's tag and fly
        // through.
        destroyer->tag = CONSTANT_VARIABLE::TAG_BOX;
        destroyer->layer = kLayerField;
        destroyer->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        // The picture is two radii wide, so what the player sees matches the area that kills.
        destroyer->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kDestroyerRadius, .isTrigger = true});
        return destroyer;
    });
}

engine::Prefab ExplodeTemplate() {
    return engine::Prefab(KEY_EXPLODE, [](Transform* parent) {
        // The explosion is 3 units wide and lasts 0.6 seconds. A tapped plane starts it together
        // with the smoke, which is smaller but stays 0.2 seconds longer.
        return BuildEffect("Explode", parent, "minion_explode", Color::FromBytes(255, 140, 40, 200), 3.0f, 0.6f);
    });
}

engine::Prefab SmokeTemplate() {
    return engine::Prefab(KEY_SMOKE, [](Transform* parent) {
        return BuildEffect("Smoke", parent, "minion_smoke", Color::FromBytes(150, 150, 150, 170), 1.4f, 0.8f);
    });
}

engine::Prefab TornadoTemplate() {
    return engine::Prefab(KEY_TORNADO, [](Transform* parent) {
        GameObject* tornado = GameObject::Create("Tornado", parent);
        render::AddSpriteRenderer(tornado, {.sprite = "minion_tornado", .color = Color::FromBytes(200, 230, 255, 90),
                                            .size = {2.0f * kTornadoRadius, 2.0f * kTornadoRadius}, .sortingOrder = kOrderTornado});
        render::AddSpriteRenderer(Child("Eye", tornado->transform()),
                                  {.sprite = "minion_tornadoEye", .color = Color::FromBytes(235, 245, 255, 160),
                                   .size = {0.8f, 0.8f}, .sortingOrder = kOrderTornado + 1});
        auto* push = tornado->AddComponent<physics::PointEffector2D>();
        push->radius = kTornadoRadius;
        push->forceMagnitude = kTornadoForce;
        push->linearDamping = kTornadoDamping;
        // The mask has one bit per layer, so the layer number must be shifted: layer 3 would give
        // 8. Planes are on the minions' layer too and are pushed as well.
        push->colliderMask = 1 << kLayerMinion;
        // Built switched off, so it pushes nothing until it is activated.
        tornado->SetActive(false);
        return tornado;
    });
}

engine::Prefab BorderTemplate() {
    return engine::Prefab(KEY_BORDER, [](Transform* parent) {
        GameObject* border = GameObject::Create("FieldBorder", parent);
        auto* frame = border->AddComponent<MinionFieldBorder>();
        // The order is fixed: the first two are the upright side walls, the last two the flat
        // ones, and the same index fills frame->walls.
        const char* names[4] = {"Left", "Right", "Top", "Bottom"};
        for (size_t i = 0; i < 4; ++i) {
            GameObject* wall = Child(names[i], border->transform());
            // This tag ends a crossing: minions escape on it and planes go back to their queue.
            wall->tag = CONSTANT_VARIABLE::TAG_GROUND;
            wall->layer = kLayerField;
            const bool side = i < 2;
            // The length of 40 reaches 20 units either way from a wall's centre, far beyond the
            // entries at 6.5, so the walls overlap at the corners and leave no gap to slip
            // through.
            const engine::Vector2 size = side ? engine::Vector2{MinionFieldBorder::kThickness, 40.0f}
                                              : engine::Vector2{40.0f, MinionFieldBorder::kThickness};
            wall->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = size, .isTrigger = true});
            frame->walls[i] = wall->transform();
        }
        // Until the geometry is measured: beyond a portrait screen's entries.
        frame->Place(3.3f, 6.5f);
        return border;
    });
}

// Prefabs are registered under their own names, so a template's key is written in one place only.
void RegisterMinionTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    for (engine::Prefab& minion : MinionNormalTemplates()) catalog.RegisterTemplate(minion.name(), minion);
    for (engine::Prefab prefab : {MinionJackpotTemplate(), PlaneTemplate(), DestroyerTemplate(), ExplodeTemplate(), SmokeTemplate(),
                                  TornadoTemplate(), BorderTemplate()})
        catalog.RegisterTemplate(prefab.name(), prefab);
    content::ContentCatalog& assets = content::ContentCatalog::Main();
    // Dereferencing is fine here because kinds below kNormalKinds and negative ones never give
    // null. The keys end in the kind's number, the jackpot's in a word.
    for (int k = 0; k < kNormalKinds; ++k)
        assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIMATION + std::to_string(k), *MinionAnimation(k));
    assets.RegisterDataAsset<ShtAnimationSprite>(std::string(KEY_ANIMATION) + "jackpot", *MinionAnimation(-1));
}

} // namespace miniongame
