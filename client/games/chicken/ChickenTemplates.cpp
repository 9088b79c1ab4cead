/*
 * Assembles the chicken game's objects in code and files them in the catalogue. Each template
 * function returns a prefab whose lambda builds a fresh object under the given parent; enemies and
 * allies go through BuildChicken, the others are put together in place. Tags, layers and trigger
 * colliders set here decide what a tap or an overlap means to the scripts, and the references
 * those scripts need are filled in during the build. RegisterChickenTemplates calls every template
 * and sprite set function once and stores the results under their keys.
 */
#include "client/games/chicken/ChickenTemplates.hpp"

#include "client/games/chicken/ChickenAllyBehaviour.hpp"
#include "client/games/chicken/ChickenBossBehaviour.hpp"
#include "client/games/chicken/ChickenEnemyBehaviour.hpp"
#include "client/games/chicken/ChickenRoller.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleSystemDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIObject.hpp"

namespace chickengame {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Higher numbers are drawn in front: death marks lie under walking chickens, while the giant
// chicken and the roller cover the rest.
enum Order { kOrderDeath = 1, kOrderChicken = 2, kOrderBoss = 3, kOrderEffect = 4, kOrderWumbo = 5, kOrderRoller = 6 };

/// The layer pointer hits pass through.
int IgnoreRaycast() { return physics::LayerMask::NameToLayer("Ignore Raycast"); }
// Slightly inside the drawn size: 0.76 across for a 0.8 sprite here, and 1.5 across for the boss's
// 1.6.
constexpr float kChickenRadius = 0.38f;
constexpr float kBossRadius = 0.75f;

// The position is relative to the parent, so the part follows when the parent moves.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}, bool active = true) {
    GameObject* child = GameObject::Create(name, parent, active);
    child->transform()->localPosition = at;
    return child;
}

/// A flip-book of two walk frames and a fall pose, all named from `stem`.
MatchIdentity SpriteSet(int id, const std::string& stem) {
    // With id 11 and stem "chicken_enemy1" the frames are "chicken_enemy1_walk0" and
    // "chicken_enemy1_walk1", and the fall pose is "chicken_enemy1_fall". Renaming a sprite
    // therefore breaks the set unless the suffixes are kept.
    return {.ID = id, .fishSpriteWalk = {{stem + "_walk0"}, {stem + "_walk1"}}, .fishSpriteJump = {{stem + "_fall"}}};
}

/// The parts enemies and allies share: switched off, on the tap layer, a
/// dynamic body without gravity, a trigger circle, the walk sprite and the death mark.
template <class Behaviour>
Behaviour* BuildChicken(const char* name, const char* tag, Transform* parent, Color color) {
    GameObject* chicken = GameObject::Create(name, parent, false);
    chicken->tag = tag;
    chicken->layer = kLayerActive;
    auto* body = chicken->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    // As a trigger the circle reports overlaps without pushing, so chickens can walk through one
    // another.
    chicken->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kChickenRadius, .isTrigger = true});
    auto* sprite = render::AddSpriteRenderer(chicken, {.color = color, .size = {0.8f, 0.8f}, .sortingOrder = kOrderChicken});
    GameObject* death = Child("Death", chicken->transform(), {}, false);
    // The mark takes the chicken's own colour at 0.6 opacity. No sprite is named here; the
    // renderer is handed to the script as deathSprite.
    auto* deathSprite = render::AddSpriteRenderer(death, {.color = {color.r, color.g, color.b, 0.6f}, .size = {0.8f, 0.5f}, .sortingOrder = kOrderDeath});
    death->AddComponent<DeactiveSelf>()->_duration = 0.6f;
    // The script's references are filled in while the chicken is still switched off, so they are
    // in place before a spawn shows it. A behaviour used with this template must offer all five
    // fields.
    auto* script = chicken->AddComponent<Behaviour>();
    script->rbd = body;
    script->chickenSprite = sprite;
    script->deathSprite = deathSprite;
    script->deathObj = death->transform();
    script->thisTransform = chicken->transform();
    return script;
}

} // namespace

// IDs start at 10 for enemies, so the three types take 10, 11 and 12. An enemy type of 10 would
// collide with the ally's 20.
MatchIdentity EnemySpriteSet(int type) { return SpriteSet(10 + type, "chicken_enemy" + std::to_string(type)); }
MatchIdentity AllySpriteSet() { return SpriteSet(20, "chicken_ally"); }
MatchIdentity JackpotSpriteSet() { return SpriteSet(30, "chicken_jackpot"); }

engine::Prefab EnemyTemplate() {
    return engine::Prefab(KEY_ENEMY, [](Transform* parent) {
        // Layer, body and circle match the ally's, so in an overlap the tag and the script tell
        // the two apart.
        auto* enemy = BuildChicken<ChickenEnemyBehaviour>("ChickenEnemy", CONSTANT_VARIABLE::TAG_HITPLAYER, parent, Color::white());
        // Enemies and bosses carry this goal; the ally template adds none, so an ally has no
        // mission trigger.
        enemy->gameObject()->AddComponent<GameTaskTriggerEvent>()->goalId = GOAL_KILL;
        return enemy->gameObject();
    });
}

engine::Prefab AllyTemplate() {
    return engine::Prefab(KEY_ALLY, [](Transform* parent) {
        return BuildChicken<ChickenAllyBehaviour>("ChickenAlly", CONSTANT_VARIABLE::TAG_HITENEMY, parent,
                                                  Color::FromBytes(250, 245, 235))
            ->gameObject();
    });
}

engine::Prefab BossTemplate() {
    return engine::Prefab(KEY_BOSS, [](Transform* parent) {
        // Built separately from BuildChicken because a boss has two looks, a health bar and a
        // larger circle. It still starts switched off and on the tap layer like the chickens.
        GameObject* boss = GameObject::Create("ChickenBoss", parent, false);
        boss->layer = kLayerActive;
        auto* body = boss->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        boss->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kBossRadius, .isTrigger = true});
        boss->AddComponent<GameTaskTriggerEvent>()->goalId = GOAL_KILL;
        GameObject* look1 = Child("Avatar1", boss->transform());
        render::AddSpriteRenderer(look1, {.sprite = "chicken_boss1", .color = Color::FromBytes(240, 120, 40), .size = {1.6f, 1.6f},
                                          .sortingOrder = kOrderBoss});
        // Both looks sit at the same spot. The second starts hidden, so a new boss shows the first
        // until the script swaps them.
        GameObject* look2 = Child("Avatar2", boss->transform(), {}, false);
        render::AddSpriteRenderer(look2, {.sprite = "chicken_boss2", .color = Color::FromBytes(200, 40, 60), .size = {1.6f, 1.6f},
                                          .sortingOrder = kOrderBoss});
        GameObject* death = Child("Death", boss->transform(), {}, false);
        auto* deathSprite = render::AddSpriteRenderer(death, {.color = Color::FromBytes(120, 60, 40, 160), .size = {1.6f, 1.0f},
                                                              .sortingOrder = kOrderDeath});
        death->AddComponent<DeactiveSelf>()->_duration = 0.8f;
        GameObject* feathers = Child("Feathers", boss->transform());
        // Six feathers a second, each living 0.8 s, keep about five in the air.
        render::AddParticleSystem(feathers, {.startLifetime = {0.8f}, .startSize = {0.15f}, .startColor = Color::FromBytes(255, 250, 240),
                                             .rateOverTime = 6.0f});
        // The bar and the number above it, in world space.
        ui::Canvas* bar = ui::CreateCanvas("HealthCanvas", boss->transform(),
                                           {.renderMode = ui::RenderMode::WorldSpace, .sortingOrder = kOrderEffect, .worldSize = {160, 40}});
        bar->transform()->localPosition = {0.0f, 1.05f, 0.0f};
        // Scales canvas units to world units: 160 by 40 becomes 1.6 by 0.4, as wide as the boss
        // sprite.
        bar->transform()->localScale = {0.01f, 0.01f, 1.0f};
        // Neither image of the bar is a pointer target, so the bar does not catch taps meant for
        // the boss.
        ui::CreateImage("BarBack", bar->transform(), ui::RectSpec::Stretch(), {.color = Color::FromBytes(40, 20, 20), .raycastTarget = false});
        ui::Image* fill = ui::CreateImage("BarFill", bar->transform(), ui::RectSpec::Stretch(4),
                                          {.color = Color::FromBytes(90, 220, 80), .type = ui::ImageType::Filled, .raycastTarget = false});
        // A filled image is shortened through its fill amount, so the health display needs no
        // change to the rectangle.
        fill->fillMethod = ui::FillMethod::Horizontal;
        GameObject* hp = Child("TxtHP", boss->transform(), {0.0f, 1.45f, 0.0f});
        auto* txt = render::AddTextMesh(hp, {.text = "0", .fontSize = 0.35f, .sortingOrder = kOrderEffect});

        auto* script = boss->AddComponent<ChickenBossBehaviour>();
        script->rbd = body;
        script->deathSprite = deathSprite;
        script->deathObj = death->transform();
        script->objAvatar1 = look1;
        script->objAvatar2 = look2;
        script->featherEffect = feathers;
        script->thisTransform = boss->transform();
        script->healthBar = fill;
        script->txtHP = txt;
        // One fall sprite name for each look, since the single death renderer above serves both.
        script->deathBoss1 = "chicken_boss1_fall";
        script->deathBoss2 = "chicken_boss2_fall";
        return boss;
    });
}

engine::Prefab DestroyerTemplate() {
    return engine::Prefab(KEY_DESTROYER, [](Transform* parent) {
        GameObject* destroyer = GamePoolUnit::Create("Destroyer", parent, kDestroyerSeconds)->gameObject();
        // One kill per tap: the chicken it kills switches it off. Out of the
        // pointer's way, so a second tap still reaches a boss under it.
        destroyer->tag = CONSTANT_VARIABLE::TAG_BOX;
        destroyer->layer = IgnoreRaycast();
        destroyer->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        // Radius 0.45 plus a chicken's 0.38 means a tap reaches chickens whose centres lie within
        // 0.83 of it; for a boss, with 0.75, the distance is 1.2.
        destroyer->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.45f, .isTrigger = true});
        render::AddSpriteRenderer(destroyer, {.sprite = "chicken_destroyer", .color = Color::FromBytes(255, 255, 255, 120),
                                              .size = {0.9f, 0.9f}, .sortingOrder = kOrderEffect});
        return destroyer;
    });
}

engine::Prefab BossHitTemplate() {
    return engine::Prefab(KEY_BOSS_HIT, [](Transform* parent) {
        GameObject* hit = GamePoolUnit::Create("BossHit", parent, kBossHitSeconds)->gameObject();
        hit->layer = IgnoreRaycast();
        // A single particle at time zero and no steady rate give one flash. Its lifetime equals
        // the effect's duration, so nothing is left over when the 0.3 s end. The object has no
        // collider and takes no part in hits.
        render::AddParticleSystem(hit, {.duration = kBossHitSeconds, .loop = false, .startLifetime = {kBossHitSeconds},
                                        .startSize = {0.8f}, .startColor = Color::FromBytes(255, 230, 120), .rateOverTime = 0.0f,
                                        .bursts = {{0.0f, 1}}});
        return hit;
    });
}

engine::Prefab GroundTemplate() {
    return engine::Prefab(KEY_GROUND, [](Transform* parent) {
        GameObject* ground = GameObject::Create("Ground", parent);
        ground->tag = CONSTANT_VARIABLE::TAG_GROUND;
        ground->transform()->localPosition = {0.0f, -6.0f, 0.0f};
        // Centred at y -6 and one unit thick, the strip has its top edge at -5.5. It is a trigger,
        // so chickens sink into it and are reported instead of standing on it. At 30 units it
        // reaches well past the 12 unit sprite on both sides.
        ground->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {30.0f, 1.0f}, .isTrigger = true});
        render::AddSpriteRenderer(ground, {.sprite = "chicken_ground", .color = Color::FromBytes(90, 150, 60), .size = {12.0f, 1.0f}});
        return ground;
    });
}

engine::Prefab WumboTemplate() {
    return engine::Prefab(KEY_WUMBO, [](Transform* parent) {
        GameObject* wumbo = GameObject::Create("ChickenWumbo", parent, false);
        wumbo->tag = CONSTANT_VARIABLE::TAG_FOOD;
        wumbo->layer = kLayerActive;
        wumbo->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        // The box matches the sprite's size, so a tap on the drawn body hits the giant chicken.
        // There is no script on it: ChickenGameSingleton's coroutine places, scales, shows and
        // hides it.
        wumbo->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {3.6f, 3.0f}, .isTrigger = true});
        render::AddSpriteRenderer(wumbo, {.sprite = "chicken_wumbo", .color = Color::FromBytes(255, 235, 200), .size = {3.6f, 3.0f},
                                          .sortingOrder = kOrderWumbo});
        return wumbo;
    });
}

engine::Prefab RollerTemplate() {
    return engine::Prefab(KEY_ROLLER, [](Transform* parent) {
        GameObject* roller = GameObject::Create("AbilityRoller", parent, false);
        roller->tag = CONSTANT_VARIABLE::TAG_NAMPAN;
        // Pointer hits pass through the roller, so a chicken beneath it can still be tapped.
        roller->layer = IgnoreRaycast();
        roller->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        // With its centre travelling 2.3 to either side, the 1.4 wide box sweeps x from -3.0 to
        // 3.0, and at height -2.2 it covers y from -2.65 to -1.75.
        roller->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1.4f, 0.9f}, .isTrigger = true});
        render::AddSpriteRenderer(roller, {.sprite = "chicken_roller", .color = Color::FromBytes(140, 100, 70), .size = {1.4f, 0.9f},
                                           .sortingOrder = kOrderRoller});
        // No position is set in this template, because ChickenRoller places the object whenever it
        // is enabled.
        roller->AddComponent<ChickenRoller>();
        return roller;
    });
}

void RegisterChickenTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    // The catalogue key is the prefab's own name, which each template function sets from its KEY
    // constant. A new template has to join this list to be found by key.
    for (engine::Prefab prefab : {EnemyTemplate(), AllyTemplate(), BossTemplate(), DestroyerTemplate(), BossHitTemplate(),
                                  GroundTemplate(), WumboTemplate(), RollerTemplate()})
        catalog.RegisterTemplate(prefab.name(), prefab);
    // The same index goes into the key and the sprite set: type 2 is stored under
    // "matchIdentity_chickenEnemy2" with ID 12.
    for (int type = 0; type < kEnemyTypes; ++type) RegisterMatchIdentity(KEY_SET_ENEMY + std::to_string(type), EnemySpriteSet(type));
    RegisterMatchIdentity(KEY_SET_ALLY, AllySpriteSet());
    RegisterMatchIdentity(KEY_SET_JACKPOT, JackpotSpriteSet());
}

} // namespace chickengame
