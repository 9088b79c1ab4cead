/*
 * Builds the shooter's projectiles, effects, pick-ups and arena as prefabs, each holding a lambda
 * that assembles a new object tree under the parent it is given. Effect, Wall and BuildItem do the
 * shared assembly, and the template functions add what differs, such as layer, collider, script
 * and colour. Only the arena goes into the template catalogue; the other prefabs are returned
 * straight to the caller. Enemy prefabs are not built here: one shared record, empty at first,
 * holds them.
 */
#include "client/games/shooter/ShooterTemplates.hpp"

#include "client/games/shooter/ShtBulletLaser.hpp"
#include "client/games/shooter/ShtBulletMG.hpp"
#include "client/games/shooter/ShtItemHeal.hpp"
#include "client/games/shooter/ShtItemStar.hpp"
#include "client/games/shooter/ShtTypes.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace shootergame {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Values for sortingOrder, rising from the floor to the effects, so a new kind of sprite has to
// pick its number relative to these.
enum Order { kOrderFloor = -10, kOrderWall = -5, kOrderItem = 2, kOrderBullet = 5, kOrderEffect = 6 };

// The effect is created switched off, so its owner has to activate it to show it; size serves as
// both width and height.
GameObject* Effect(const char* name, Transform* parent, Color color, float size, float seconds) {
    GameObject* effect = GameObject::Create(name, parent, false);
    render::AddSpriteRenderer(effect, {.sprite = "shooter_effect", .color = color, .size = {size, size}, .sortingOrder = kOrderEffect});
    effect->AddComponent<DeactiveSelf>()->_duration = seconds;
    return effect;
}

// The one size feeds both collider and sprite, so the drawn wall matches the blocking one. The
// position is the wall's centre, relative to the parent.
void Wall(Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    GameObject* wall = GameObject::Create("Wall", parent);
    wall->layer = kLayerGround;
    wall->tag = TAG_GROUND;
    wall->transform()->localPosition = {at.x, at.y, 0.0f};
    wall->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = size});
    render::AddSpriteRenderer(wall, {.sprite = "shooter_wall", .color = Color::FromBytes(80, 70, 60), .size = size, .sortingOrder = kOrderWall});
}

// Item must have a spriteTransform member that accepts a Transform pointer. The name doubles as
// the sprite's name, so it has to match an existing sprite.
template <class Item>
GameObject* BuildItem(const char* name, Transform* parent, Color color) {
    // On the default layer: projectiles pass through the player, pick-ups must meet it.
    GameObject* item = GameObject::Create(name, parent, false);
    // The trigger is 0.9 across against a picture of 0.7, so a pick-up reacts slightly before the
    // player touches the drawn edge.
    item->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.45f, .isTrigger = true});
    GameObject* picture = GameObject::Create("Picture", item->transform());
    render::AddSpriteRenderer(picture, {.sprite = name, .color = color, .size = {0.7f, 0.7f}, .sortingOrder = kOrderItem});
    // The picture starts at zero scale and stays invisible until something raises it through
    // spriteTransform. Scaling this child rather than the item leaves the trigger's radius alone.
    picture->transform()->localScale = {0.0f, 0.0f, 1.0f};
    auto* script = item->AddComponent<Item>();
    script->spriteTransform = picture->transform();
    return item;
}

} // namespace

// Every call returns the same object, created on the first call, so prefabs must be set through
// the reference; changes to a copy would not reach the code that spawns.
EnemyTemplates& ShooterEnemyTemplates() {
    static EnemyTemplates templates;
    return templates;
}

const ArenaPoints& ShooterArenaPoints() {
    // All points lie inside the walls at 14 and clear of the cover blocks, which fill 4 to 6 on
    // both axes in each quarter. Moving a wall or a block means checking these again.
    static const ArenaPoints points{
        .misile = {{-11.0f, 11.0f}, {11.0f, -11.0f}},
        .tnt = {{-6.0f, -9.0f}, {7.0f, 8.0f}},
        .electric = {{-9.0f, 3.0f}, {9.0f, -3.0f}},
        .chest = {{11.0f, 11.0f}, {-11.0f, -11.0f}},
        .enemy = {{-10.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, -10.0f}},
    };
    return points;
}

engine::Prefab ArenaTemplate() {
    return engine::Prefab(KEY_ARENA, [](Transform* parent) {
        GameObject* arena = GameObject::Create("Arena", parent);
        const float half = kArenaHalfSize;
        render::AddSpriteRenderer(GameObject::Create("Floor", arena->transform()),
                                  {.sprite = "shooter_floor", .color = Color::FromBytes(60, 90, 70), .size = {2 * half, 2 * half},
                                   .sortingOrder = kOrderFloor});
        // Walls are 1 thick and centred half a unit outside the edge, so with half at 14 this one
        // spans y from 14 to 15 and its inner face sits on the arena's limit. Its width of 30 also
        // closes the corners, which the 28 high side walls leave open.
        Wall(arena->transform(), {0.0f, half + 0.5f}, {2 * half + 2, 1.0f});
        Wall(arena->transform(), {0.0f, -half - 0.5f}, {2 * half + 2, 1.0f});
        Wall(arena->transform(), {half + 0.5f, 0.0f}, {1.0f, 2 * half});
        Wall(arena->transform(), {-half - 0.5f, 0.0f}, {1.0f, 2 * half});
        // Cover in the four quarters.
        for (engine::Vector2 at : {engine::Vector2{-5, 5}, engine::Vector2{5, 5}, engine::Vector2{-5, -5}, engine::Vector2{5, -5}})
            Wall(arena->transform(), at, {2.0f, 2.0f});
        return arena;
    });
}

engine::Prefab BulletTemplate(const char* name, float radius) {
    // The lambda copies the pointer, not the text, so name must outlive the prefab; a string
    // literal does.
    return engine::Prefab(name, [name, radius](Transform* parent) {
        GameObject* bullet = GameObject::Create(name, parent, false);
        bullet->layer = kLayerProjectile;
        bullet->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        bullet->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = radius, .isTrigger = true});
        render::AddSpriteRenderer(bullet, {.sprite = name, .color = Color::FromBytes(255, 230, 120), .size = {2 * radius, 2 * radius},
                                           .sortingOrder = kOrderBullet});
        auto* script = bullet->AddComponent<ShtBulletMG>();
        // Each bullet gets its own hit effect as an inactive child, so bullets in flight at the
        // same time do not share one.
        script->hitEffect = Effect("HitEffect", bullet->transform(), Color::FromBytes(255, 160, 60), 0.5f, 0.2f)->transform();
        return bullet;
    });
}

engine::Prefab BeamTemplate() {
    return engine::Prefab("prfShooter_beam", [](Transform* parent) {
        constexpr float kLength = 9.0f;
        GameObject* beam = GameObject::Create("Beam", parent, false);
        beam->layer = kLayerProjectile;
        beam->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.type = physics::RigidbodyType2D::Kinematic});
        // The offset puts the box from 0 to 9 along local x, so the beam's origin is its near end
        // and turning the object swings the beam around that end. The picture is shifted by the
        // same 4.5 to stay on the box.
        beam->AddComponent<physics::BoxCollider2D>(
            physics::BoxColliderDef{.size = {kLength, 0.5f}, .offset = {kLength * 0.5f, 0.0f}, .isTrigger = true});
        GameObject* picture = GameObject::Create("Picture", beam->transform());
        picture->transform()->localPosition = {kLength * 0.5f, 0.0f, 0.0f};
        render::AddSpriteRenderer(picture, {.sprite = "shooter_beam", .color = Color::FromBytes(120, 230, 255, 200),
                                            .size = {kLength, 0.4f}, .sortingOrder = kOrderBullet});
        beam->AddComponent<ShtBulletLaser>();
        return beam;
    });
}

engine::Prefab EffectTemplate(const char* name, float size, float seconds) {
    return engine::Prefab(name, [name, size, seconds](Transform* parent) {
        return Effect(name, parent, Color::FromBytes(255, 255, 255, 200), size, seconds);
    });
}

engine::Prefab HealTemplate() {
    return engine::Prefab("prfShooter_itemHeal", [](Transform* parent) {
        GameObject* item = BuildItem<ShtItemHeal>("shooter_heal", parent, Color::FromBytes(120, 240, 120));
        // BuildItem returns the object rather than its script, so the script is fetched again to
        // receive the one part that only the heal item has.
        item->GetComponent<ShtItemHeal>()->healExplode =
            Effect("HealEffect", item->transform(), Color::FromBytes(120, 255, 160), 1.2f, 0.4f)->transform();
        return item;
    });
}

engine::Prefab StarTemplate() {
    return engine::Prefab("prfShooter_itemStar",
                          [](Transform* parent) { return BuildItem<ShtItemStar>("shooter_star", parent, Color::FromBytes(255, 220, 60)); });
}

void RegisterShooterTemplates() { content::TemplateCatalog::Main().RegisterTemplate(KEY_ARENA, ArenaTemplate()); }

} // namespace shootergame
