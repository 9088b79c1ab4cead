/*
 * Builds the shooter's enemies, bosses, traps and their projectiles in code. Each template wraps a
 * builder that takes a parent, assembles the object tree with its colliders, pictures and scripts,
 * and links the scripts to their children by setting fields. Shared helpers make the common parts,
 * such as bodies, health bars and projectiles. DefaultEnemyTemplates gathers the spawnable set,
 * and WithDefaultEnemies lays chosen prefabs over it. BuildShooterEnemyContent fills the settings
 * object and places the spikes, while RegisterShooterEnemyTemplates enters templates and
 * animations in the catalogues.
 */
#include "client/games/shooter/ShooterEnemyTemplates.hpp"

#include <memory>
#include <string>

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/shooter/ShtBulletBomb.hpp"
#include "client/games/shooter/ShtBulletBomerangBurst.hpp"
#include "client/games/shooter/ShtBulletEnemy.hpp"
#include "client/games/shooter/ShtBulletLaserDOT.hpp"
#include "client/games/shooter/ShtBulletMeteor.hpp"
#include "client/games/shooter/ShtEnemyBomerang.hpp"
#include "client/games/shooter/ShtEnemyChest.hpp"
#include "client/games/shooter/ShtEnemyLaser.hpp"
#include "client/games/shooter/ShtEnemyMelee.hpp"
#include "client/games/shooter/ShtEnemyMissile.hpp"
#include "client/games/shooter/ShtEnemyRange.hpp"
#include "client/games/shooter/ShtObstacleBomb.hpp"
#include "client/games/shooter/ShtObstacleElectric.hpp"
#include "client/games/shooter/ShtObstacleSpike.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtTypes.hpp"
#include "client/games/shooter/ShtWeaponMelee.hpp"
#include "client/games/shooter/ShtWeaponStomp.hpp"
#include "client/match/CameraFlasher.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace shootergame {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using render::AnimatorConditionMode;
using render::AnimatorControllerParameterType;

namespace {

// Sorting orders, from the ground up: traps lie under enemies, with bullets, effects and signs
// above them. The builders also use the neighbouring values, such as kOrderEnemy + 1 for weapons
// and health bars and kOrderBullet - 1 for the boomerang's wave, so a new entry must not take
// those.
enum Order { kOrderTrap = -3, kOrderEnemy = 1, kOrderBullet = 5, kOrderEffect = 6, kOrderSign = 7 };

// Keys of the frame animations in the content catalogue. BuildShooterEnemyContent hands the same
// animations to the settings directly, without these keys.
constexpr const char* KEY_ANIM_MELEE = "anim_shtMelee";
constexpr const char* KEY_ANIM_RANGE = "anim_shtRange";
constexpr const char* KEY_ANIM_BOMBER = "anim_shtBomber";
constexpr const char* KEY_ANIM_ELECTRIC = "anim_shtElectric";
constexpr const char* KEY_ANIM_SPIKE = "anim_shtSpike";
constexpr const char* KEY_ANIM_BULLET = "anim_shtBulletEnemy";

// Fixed points of the two spike floors.
constexpr engine::Vector2 kSpikes[] = {{0.0f, 7.5f}, {0.0f, -7.5f}};

// The offset is local to the parent, so a child of a turning pivot swings round with it. An
// inactive child is created switched off rather than switched off afterwards.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}, bool active = true) {
    GameObject* child = GameObject::Create(name, parent, active);
    child->transform()->localPosition = at;
    return child;
}

render::SpriteRenderer* Picture(GameObject* object, const char* sprite, Color color, engine::Vector2 size, int order) {
    return render::AddSpriteRenderer(object, {.sprite = sprite, .color = color, .size = size, .sortingOrder = order});
}

// Created switched off, with the time it is to stay stored in its DeactiveSelf. The caller links
// the returned object to the script that shows it. The size is the full width of the picture, not
// a radius.
GameObject* Effect(const char* name, Transform* parent, Color color, float size, float seconds) {
    GameObject* effect = Child(name, parent, {}, false);
    Picture(effect, "shooter_effect", color, {size, size}, kOrderEffect);
    effect->AddComponent<DeactiveSelf>()->_duration = seconds;
    return effect;
}

/// Frames "<prefix><state>_<i>" for each state, `seconds` a frame.
std::shared_ptr<const ShtAnimationSprite> Animation(int id, const std::string& prefix, int states, int frames, float seconds) {
    ShtAnimationSprite asset{.ID = id, .spriteState = {}};
    for (int s = 0; s < states; ++s) {
        std::vector<content::SpriteRef> refs;
        // The prefix "shtRange" with 2 states and 4 frames gives shtRange0_0 to shtRange0_3, then
        // shtRange1_0 to shtRange1_3. Several templates name such a frame as their starting
        // picture, so a changed prefix has to be changed there too.
        for (int f = 0; f < frames; ++f) refs.push_back({prefix + std::to_string(s) + "_" + std::to_string(f)});
        SpriteArray entry(std::move(refs));
        // Despite its name, speed takes the time of one frame: 0.12 with 4 frames makes a run of
        // 0.48 s.
        entry.speed = seconds;
        asset.spriteState.push_back(std::move(entry));
    }
    return std::make_shared<const ShtAnimationSprite>(std::move(asset));
}

struct Animations {
    std::shared_ptr<const ShtAnimationSprite> melee, range, bomber, electric, spike, bullet;
};

// Built on the first call and kept for the rest of the program, so the settings and the catalogue
// are filled from one set. The bomber's entry serves two objects: the turret starts on its state
// 0, and BombTemplate starts on a frame of its state 1.
const Animations& FrameAnimations() {
    static const Animations animations{
        .melee = Animation(1, "shtMelee", 1, 4, 0.12f),
        .range = Animation(2, "shtRange", 2, 4, 0.12f),
        .bomber = Animation(3, "shtBomber", 2, 4, 0.1f),  // 0 the turret, 1 the bomb
        .electric = Animation(4, "shtElectric", 1, 3, 0.08f),
        .spike = Animation(5, "shtSpike", 1, 2, 0.3f),
        .bullet = Animation(6, "shtBullet", 1, 2, 0.1f),
    };
    return animations;
}

render::AnimatorControllerParameter Trigger(const char* name) { return {.name = name, .type = AnimatorControllerParameterType::Trigger}; }

// The trigger is matched by name, so it has to be listed among the parameters of the same
// controller.
render::AnimatorTransition On(const char* from, const char* to, const char* trigger) {
    return {.from = from, .to = to, .conditions = {{AnimatorConditionMode::If, trigger}}};
}

render::AnimatorTransition AtEnd(const char* from, const char* to) { return {.from = from, .to = to, .exitTime = 1.0f}; }

// The laser boss: the aimed shot charges on the first "trgAttack" and shoots
// on the second; that clip and the meteor clip end in ResetEnemyState.
std::shared_ptr<const render::AnimatorController> LaserBossController() {
    // Charge loops because its length is set by the second "trgAttack", not by the clip. The
    // ResetEnemyState events sit on the last moment of their clips, 0.8 of 0.8 and 1.5 of 1.5, so
    // a shortened clip needs its event moved as well. Event names are plain text, SumonMeteor
    // included: a new spelling here must be matched where the event is handled.
    static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "BossLaser",
        .parameters = {Trigger("trgAttack"), Trigger("trgMeteor")},
        .states = {{.name = "Walk", .clip = {.name = "laserWalk", .length = 0.8f, .loop = true}},
                   {.name = "Charge", .clip = {.name = "laserCharge", .length = 0.5f, .loop = true}},
                   {.name = "Shoot", .clip = {.name = "laserShoot", .length = 0.8f, .events = {{0.8f, "ResetEnemyState"}}}},
                   {.name = "Meteor", .clip = {.name = "laserMeteor", .length = 1.5f,
                                               .events = {{0.4f, "SumonMeteor"}, {1.5f, "ResetEnemyState"}}}}},
        .transitions = {On("Walk", "Charge", "trgAttack"), On("Charge", "Shoot", "trgAttack"), AtEnd("Shoot", "Walk"),
                        On("Walk", "Meteor", "trgMeteor"), AtEnd("Meteor", "Walk")},
    });
    return controller;
}

// Active loops until "trgFinish" is set. Finish then plays its 0.8 s without looping, and no
// transition leads out of it.
std::shared_ptr<const render::AnimatorController> RotateLaserController() {
    static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "RotateLaser",
        .parameters = {Trigger("trgFinish")},
        .states = {{.name = "Active", .clip = {.name = "rotateActive", .length = 0.5f, .loop = true}},
                   {.name = "Finish", .clip = {.name = "rotateFinish", .length = 0.8f}}},
        .transitions = {On("Active", "Finish", "trgFinish")},
    });
    return controller;
}

// The boomerang boss: the throw locks, throws and resets; the stomp crouches,
// jumps and lands on its three "trgStomp", the landing calling StompWave and,
// once the stomp area is off again, ResetEnemyState.
std::shared_ptr<const render::AnimatorController> BomerangBossController() {
    // Crouch and Jump loop, since the next "trgStomp" ends them and not the clip; Throw and Land
    // play once and return to Walk. In Throw the target is locked at 0.2 s and the boomerang
    // leaves at 0.45 s, so the aim is a quarter of a second old by then. "moveSpeed" sets the pace
    // of the Walk clip alone and starts at 1.
    static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "BossBomerang",
        .parameters = {Trigger("trgAttack"), Trigger("trgStomp"),
                       {.name = "moveSpeed", .type = AnimatorControllerParameterType::Float, .defaultFloat = 1.0f}},
        .states = {{.name = "Walk", .clip = {.name = "bomerangWalk", .length = 0.8f, .loop = true}, .speedParameter = "moveSpeed"},
                   {.name = "Throw", .clip = {.name = "bomerangThrow", .length = 0.8f,
                                              .events = {{0.2f, "LockTarget"}, {0.45f, "ThrowBomerang"}, {0.8f, "ResetEnemyState"}}}},
                   {.name = "Crouch", .clip = {.name = "stompCrouch", .length = 0.55f, .loop = true}},
                   {.name = "Jump", .clip = {.name = "stompJump", .length = 0.3f, .loop = true}},
                   {.name = "Land", .clip = {.name = "stompLand", .length = 1.2f,
                                             .events = {{0.05f, "StompWave"}, {1.15f, "ResetEnemyState"}}}}},
        .transitions = {On("Walk", "Throw", "trgAttack"), AtEnd("Throw", "Walk"), On("Walk", "Crouch", "trgStomp"),
                        On("Crouch", "Jump", "trgStomp"), On("Jump", "Land", "trgStomp"), AtEnd("Land", "Walk")},
    });
    return controller;
}

/// A walking or standing enemy's body: tag, layer, a solid circle, the
/// mission trigger of a kill.
GameObject* EnemyBody(const char* name, Transform* parent, float radius, physics::BodyDef body) {
    GameObject* enemy = GameObject::Create(name, parent);
    enemy->tag = TAG_ENEMY;
    enemy->layer = kLayerEnemy;
    enemy->AddComponent<physics::Rigidbody2D>(body);
    // The one solid collider an enemy gets here: weapon areas, beams and boomerangs are triggers
    // on kLayerEnemyProjectile. The radius is 0.45 for the melee and range enemies, 0.55 for the
    // chest, 0.6 for the bomber and 1 for the bosses.
    enemy->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = radius});
    enemy->AddComponent<GameTaskTriggerEvent>()->goalId = GOAL_SHOOTER_KILL;
    return enemy;
}

/// Turrets and chests never move: heavy, so a player walking into them does not push them.
physics::BodyDef Anchored() {
    physics::BodyDef def = physics::BodyDef::ScriptMoved();
    def.mass = 1000.0f;
    // The mass keeps the speed gained from a push small, and the damping removes that speed
    // quickly. With the mass alone, a slow drift would go on.
    def.linearDamping = 50.0f;
    return def;
}

engine::Handle<Transform> HealthBar(GameObject* enemy, float y, float width) {
    GameObject* bar = Child("HealthBar", enemy->transform(), {0.0f, y, 0.0f});
    // The bar's y scale is 0.1 once the character is set up.
    Picture(bar, "shooter_hpBar", Color::FromBytes(230, 60, 60), {width, 1.5f}, kOrderEnemy + 1);
    return bar->transform();
}

/// A trigger on the enemy projectile layer, on its own moved body.
GameObject* EnemyProjectile(const char* name, Transform* parent, physics::BodyDef body) {
    // No collider yet: the caller adds a circle or a box to fit, always as a trigger, so a
    // projectile reports touches without pushing what it meets.
    GameObject* projectile = GameObject::Create(name, parent);
    projectile->layer = kLayerEnemyProjectile;
    projectile->AddComponent<physics::Rigidbody2D>(body);
    return projectile;
}

engine::Prefab MeleeTemplate() {
    return engine::Prefab(KEY_ENEMY_MELEE, [](Transform* parent) {
        GameObject* enemy = EnemyBody("EnemyMelee", parent, 0.45f, physics::BodyDef::ScriptMoved());
        // Added before the enemy script, so it is already on the object when the script joins.
        enemy->AddComponent<services::PathRequester>();
        auto* melee = enemy->AddComponent<ShtEnemyMelee>();
        melee->avatarSprite = Picture(Child("Avatar", enemy->transform()), "shtMelee0_0", Color::FromBytes(230, 90, 90), {1.0f, 1.0f}, kOrderEnemy);
        // An empty pivot at the enemy's centre. The blade lies from 0.25 to 0.75 along its x axis,
        // so turning weaponTransform swings the blade round the enemy.
        GameObject* weapon = Child("Weapon", enemy->transform());
        Picture(Child("Blade", weapon->transform(), {0.5f, 0.0f, 0.0f}), "shooter_blade", Color::FromBytes(220, 220, 230), {0.5f, 0.12f}, kOrderEnemy + 1);
        melee->weaponTransform = weapon->transform();
        // A child of its own, because the layer belongs to the whole object: the body stays on
        // kLayerEnemy while this trigger needs kLayerEnemyProjectile. Its radius of 0.8 reaches
        // 0.35 beyond the body and just covers the tip of the blade at 0.75.
        GameObject* area = Child("HitArea", enemy->transform());
        area->layer = kLayerEnemyProjectile;
        area->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.8f, .isTrigger = true});
        melee->weapon = area->AddComponent<ShtWeaponMelee>();
        melee->healthBar = HealthBar(enemy, 0.75f, 0.9f);
        return enemy;
    });
}

engine::Prefab RangeTemplate() {
    return engine::Prefab(KEY_ENEMY_RANGE, [](Transform* parent) {
        GameObject* enemy = EnemyBody("EnemyRange", parent, 0.45f, physics::BodyDef::ScriptMoved());
        enemy->AddComponent<services::PathRequester>();
        auto* range = enemy->AddComponent<ShtEnemyRange>();
        range->avatarSprite = Picture(Child("Avatar", enemy->transform()), "shtRange0_0", Color::FromBytes(200, 120, 230), {1.0f, 1.0f}, kOrderEnemy);
        GameObject* weapon = Child("Weapon", enemy->transform());
        Picture(Child("Gun", weapon->transform(), {0.35f, 0.0f, 0.0f}), "shooter_enemyGun", Color::FromBytes(90, 90, 100), {0.5f, 0.15f}, kOrderEnemy + 1);
        range->weaponTransform = weapon->transform();
        // Hangs under the weapon, not the enemy, so the muzzle turns with the gun. The gun's
        // picture ends at 0.35 + 0.25 = 0.6, and the point lies just beyond it.
        range->shootPoint = Child("ShootPoint", weapon->transform(), {0.65f, 0.0f, 0.0f})->transform();
        range->healthBar = HealthBar(enemy, 0.75f, 0.9f);
        return enemy;
    });
}

engine::Prefab BomberTemplate() {
    return engine::Prefab(KEY_ENEMY_BOMBER, [](Transform* parent) {
        // Anchored and without a PathRequester, unlike the melee and range enemies: the turret
        // stays where it was placed.
        GameObject* enemy = EnemyBody("EnemyBomber", parent, 0.6f, Anchored());
        auto* bomber = enemy->AddComponent<ShtEnemyMissile>();
        bomber->avatarSprite = Picture(Child("Avatar", enemy->transform()), "shtBomber0_0", Color::FromBytes(120, 130, 140), {1.3f, 1.3f}, kOrderEnemy);
        for (int i = 0; i < 2; ++i)
            bomber->attackWave.emplace_back(Effect("LaunchWave", enemy->transform(), Color::FromBytes(255, 200, 120, 200), 1.6f, 0.3f));
        bomber->healthBar = HealthBar(enemy, 0.95f, 1.2f);
        return enemy;
    });
}

engine::Prefab ChestTemplate() {
    return engine::Prefab(KEY_ENEMY_CHEST, [](Transform* parent) {
        // EnemyBody gives the chest the enemy tag, layer and kill goal as well, so code that looks
        // for enemies by tag or layer finds chests among them. The picture sits on the chest
        // itself, with no Avatar child.
        GameObject* chest = EnemyBody("EnemyChest", parent, 0.55f, Anchored());
        Picture(chest, "shooter_chest", Color::FromBytes(200, 150, 60), {1.1f, 0.9f}, kOrderEnemy);
        auto* script = chest->AddComponent<ShtEnemyChest>();
        script->healthBar = HealthBar(chest, 0.75f, 1.0f);
        return chest;
    });
}

/// The aiming line: a root turned toward the target, its picture stretched along +x.
render::SpriteRenderer* AimLine(Transform* boss, Color color) {
    // Starts at the same height as the boss's ShootPoint, 0.2 above the centre, so the line and
    // the shots share an origin. Both must move together.
    GameObject* line = Child("AimLine", boss, {0.0f, 0.2f, 0.0f}, false);
    // The renderer returned is on the inner child, while the outer object is the one switched off.
    // The line therefore shows only once the parent of this picture is switched on.
    return Picture(Child("Line", line->transform()), "shooter_aimLine", color, {1.0f, 0.08f}, kOrderSign);
}

// Makes the parts both bosses share. The make callback adds the concrete script, which comes back
// through the script reference as its base type; each caller may cast it down because its own
// callback chose the type.
GameObject* BossBody(const char* name, Transform* parent, const std::shared_ptr<const render::AnimatorController>& controller,
                     Color color, ShtEnemyBoss*& script, auto make) {
    GameObject* boss = EnemyBody(name, parent, 1.0f, physics::BodyDef::ScriptMoved());
    boss->AddComponent<services::PathRequester>();
    render::Animator* animator = render::AddAnimator(boss, {.controller = controller});
    script = make(boss);
    script->thieAnime = animator;
    GameObject* avatar = Child("Avatar", boss->transform());
    // The name doubles as the sprite key, so renaming the boss object changes which picture is
    // asked for.
    Picture(avatar, name, color, {2.0f, 2.0f}, kOrderEnemy);
    script->avatarTransform = avatar->transform();
    script->shootPoint = Child("ShootPoint", boss->transform(), {0.0f, 0.2f, 0.0f})->transform();
    script->healthBar = HealthBar(boss, 1.4f, 1.8f);
    return boss;
}

// The offset moves the collider and the picture together along x. A length of 14 with offset 7
// runs from the pivot at 0 out to 14, so the beam points one way; a length of 16 with offset 0
// runs from -8 to 8 and reaches out on both sides of the boss. Being kinematic, the beam is not
// moved by forces or contacts.
GameObject* LaserBeam(Transform* parent, const char* name, float length, float offset) {
    GameObject* beam = EnemyProjectile(name, parent, {.type = physics::RigidbodyType2D::Kinematic});
    beam->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {length, 0.45f}, .offset = {offset, 0.0f}, .isTrigger = true});
    Picture(Child("Picture", beam->transform(), {offset, 0.0f, 0.0f}), "shooter_bossLaser", Color::FromBytes(255, 80, 80, 210), {length, 0.4f}, kOrderBullet);
    return beam;
}

engine::Prefab BossLaserTemplate() {
    return engine::Prefab(KEY_BOSS_LASER, [](Transform* parent) {
        ShtEnemyBoss* script = nullptr;
        GameObject* boss = BossBody("BossLaser", parent, LaserBossController(), Color::FromBytes(240, 80, 60), script,
                                    [](GameObject* object) { return object->AddComponent<ShtEnemyLaser>(); });
        auto* laser = static_cast<ShtEnemyLaser*>(script);
        laser->clipLaser = audio::AudioClip::Create("sfx_shooterBossLaser", 0.6f);
        laser->clipRotate = audio::AudioClip::Create("sfx_shooterBossRotate", 1.0f);
        // Passed on as a template, whereas the beams below are finished children of the boss that
        // are kept switched off.
        laser->objMeteor = MeteorTemplate();
        laser->lineSign = AimLine(boss->transform(), Color::FromBytes(255, 60, 60, 160));
        GameObject* launcher = Child("MeteorLauncher", boss->transform(), {}, false);
        Picture(launcher, "shooter_meteorLauncher", Color::FromBytes(255, 160, 60), {0.8f, 0.8f}, kOrderEnemy + 1);
        laser->meteorTransform = launcher->transform();
        // The aimed beams are built once with the boss and kept in basicLaser. Each has its own
        // 0.5 s DeactiveSelf; the rotating beam has an animator in its place, with a looping state
        // and a finishing one.
        for (int i = 0; i < 3; ++i) {
            GameObject* beam = LaserBeam(boss->transform(), "LaserBeam", 14.0f, 7.0f);
            beam->AddComponent<DeactiveSelf>()->_duration = 0.5f;
            auto* dot = beam->AddComponent<ShtBulletLaserDOT>();
            dot->bulletParent = beam->transform();
            beam->SetActive(false);
            laser->basicLaser.emplace_back(dot);
        }
        GameObject* rotating = LaserBeam(boss->transform(), "RotateLaser", 16.0f, 0.0f);
        render::AddAnimator(rotating, {.controller = RotateLaserController()});
        laser->rotateLaser = rotating->AddComponent<ShtBulletLaserDOT>();
        rotating->SetActive(false);
        return boss;
    });
}

// With special set the object gets the burst class, though the return type is the base, so only a
// caller that passed true may cast the result to ShtBulletBomerangBurst. The picture and the wave
// are separate children so that each can be turned or scaled without the other.
ShtBulletBomerang* Bomerang(Transform* parent, const char* name, bool special, bool backToEnemy) {
    GameObject* object = EnemyProjectile(name, parent, physics::BodyDef::ScriptMoved());
    object->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.45f, .isTrigger = true});
    ShtBulletBomerang* bomerang = special ? object->AddComponent<ShtBulletBomerangBurst>() : object->AddComponent<ShtBulletBomerang>();
    GameObject* picture = Child("Sprite", object->transform());
    Picture(picture, "shooter_bomerang", special ? Color::FromBytes(255, 200, 60) : Color::FromBytes(200, 230, 255), {0.9f, 0.9f}, kOrderBullet);
    GameObject* wave = Child("Wave", object->transform());
    Picture(wave, "shooter_bomerangWave", Color{1, 1, 1, 0.35f}, {1.3f, 1.3f}, kOrderBullet - 1);
    bomerang->spriteTransform = picture->transform();
    bomerang->waveTransform = wave->transform();
    bomerang->backToEnemy = backToEnemy;
    return bomerang;
}

engine::Prefab BossBomerangTemplate() {
    return engine::Prefab(KEY_BOSS_BOMERANG, [](Transform* parent) {
        ShtEnemyBoss* script = nullptr;
        GameObject* boss = BossBody("BossBomerang", parent, BomerangBossController(), Color::FromBytes(80, 170, 240), script,
                                    [](GameObject* object) { return object->AddComponent<ShtEnemyBomerang>(); });
        auto* bomerang = static_cast<ShtEnemyBomerang*>(script);
        bomerang->clipThrow = audio::AudioClip::Create("sfx_shooterThrow", 0.4f);
        bomerang->clipStomp = audio::AudioClip::Create("sfx_shooterStomp", 0.8f);
        bomerang->lineSign = AimLine(boss->transform(), Color::FromBytes(120, 200, 255, 160));

        GameObject* stomp = Child("Stomp", boss->transform());
        stomp->layer = kLayerEnemyProjectile;
        // The radius of 1 matches the sign and the wave, both 2 wide and children of this object.
        // Scaling the stomp object therefore grows the area and its pictures alike.
        auto* area = stomp->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 1.0f, .isTrigger = true});
        auto* weapon = stomp->AddComponent<ShtWeaponStomp>();
        weapon->stompCollider = area;
        GameObject* sign = Child("StompSign", stomp->transform(), {}, false);
        // Just above the traps and below the enemies, so the sign reads as a mark on the ground.
        Picture(sign, "shooter_stompSign", Color::FromBytes(255, 60, 60, 90), {2.0f, 2.0f}, kOrderTrap + 1);
        weapon->stompSign = sign;
        weapon->stompWave = Effect("StompWave", stomp->transform(), Color::FromBytes(255, 240, 200, 160), 2.0f, 0.5f);
        bomerang->stompWeapon = weapon;

        bomerang->bomerangBasic = Bomerang(boss->transform(), "BomerangBasic", false, true);
        auto* special = static_cast<ShtBulletBomerangBurst*>(Bomerang(boss->transform(), "BomerangSpecial", true, false));
        special->clipBoomerang = audio::AudioClip::Create("sfx_shooterBurst", 0.5f);
        GameObject* signs = Child("Signs", special->transform(), {}, false);
        // One arrow and one child boomerang are made in each round, so the two lists stay equal in
        // length. An arrow is 4 long and centred 2.5 out, covering 0.5 to 4.5 from the middle, and
        // turns with its Sign pivot. No angles are set here: all the pairs start out pointing the
        // same way.
        for (int i = 0; i < kSpecialBomerangChildren; ++i) {
            GameObject* arrow = Child("Sign", signs->transform());
            Picture(Child("Arrow", arrow->transform(), {2.5f, 0.0f, 0.0f}), "shooter_burstSign", Color::FromBytes(255, 200, 60, 150), {4.0f, 0.2f}, kOrderSign);
            special->bomerangs.emplace_back(Bomerang(special->transform(), "BomerangChild", false, false));
        }
        special->signParent = signs;
        bomerang->bomerangSpecial = special;
        bomerang->bomerangBasic->gameObject()->SetActive(false);
        special->gameObject()->SetActive(false);
        // The children need switching off themselves. Switching off their parent only hides them
        // along with it, and they would all appear as soon as the special boomerang was switched
        // on.
        for (auto& child : special->bomerangs) child->gameObject()->SetActive(false);
        // Comes last, after the weapon's collider, sign and wave have been linked.
        weapon->SetStomp(false);
        return boss;
    });
}

engine::Prefab TntTemplate() {
    return engine::Prefab(KEY_OBSTACLE_TNT, [](Transform* parent) {
        // Created switched off, as the electric trap is, and not switched on by the builder:
        // whoever spawns it has to do that.
        GameObject* tnt = GameObject::Create("ObstacleTNT", parent, false);
        auto* script = tnt->AddComponent<ShtObstacleBomb>();
        script->thisSprite = Picture(tnt, "shooter_tnt", Color::FromBytes(200, 60, 40), {0.9f, 0.9f}, kOrderTrap);
        script->stayCollider = tnt->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.55f, .isTrigger = true});
        // The second trigger on the same object, disabled at once. Left on, it would report
        // touches up to 3 units away, far outside the 0.9 wide picture; the 0.55 one is the only
        // one active at first.
        auto* blast = tnt->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 3.0f, .isTrigger = true});
        blast->SetEnabled(false);
        script->explodeCollider = blast;
        GameObject* sign = Child("Sign", tnt->transform(), {0.0f, 0.8f, 0.0f});
        Picture(sign, "shooter_warnSign", Color::FromBytes(255, 220, 40), {0.5f, 0.5f}, kOrderSign);
        script->objSign = sign;
        // 6 wide for the blast trigger's radius of 3, so the picture covers the area that counts.
        // A change to one needs the other changed too.
        script->objExplode = Effect("Blast", tnt->transform(), Color::FromBytes(255, 150, 50, 220), 6.0f, 0.8f);
        return tnt;
    });
}

engine::Prefab ElectricTemplate() {
    return engine::Prefab(KEY_OBSTACLE_ELECTRIC, [](Transform* parent) {
        GameObject* trap = GameObject::Create("ObstacleElectric", parent, false);
        auto* script = trap->AddComponent<ShtObstacleElectric>();
        script->screenSprite = Picture(trap, "shooter_electricBase", Color::FromBytes(70, 70, 90), {1.2f, 1.2f}, kOrderTrap);
        trap->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.6f, .isTrigger = true});
        // The trap has two pictures: the still base on the root, kept as screenSprite, and this
        // one a step above it, kept as thisSprite and starting on the first frame of the electric
        // animation.
        script->thisSprite = Picture(Child("Picture", trap->transform()), "shtElectric0_0", Color::FromBytes(120, 220, 255), {1.0f, 1.0f}, kOrderTrap + 1);
        GameObject* sign = Child("Sign", trap->transform(), {0.0f, 0.8f, 0.0f});
        Picture(sign, "shooter_warnSign", Color::FromBytes(120, 220, 255), {0.5f, 0.5f}, kOrderSign);
        script->objSign = sign;
        script->objExplode = Effect("Shock", trap->transform(), Color::FromBytes(160, 230, 255, 220), 1.8f, 0.5f);
        return trap;
    });
}

} // namespace

// Enemies get this bullet through settings.bulletGunEnemy; it has no slot in EnemyTemplates. The
// trigger's radius of 0.15 is half the picture's width of 0.3, so the two agree.
engine::Prefab EnemyBulletTemplate() {
    return engine::Prefab(KEY_BULLET_ENEMY, [](Transform* parent) {
        GameObject* bullet = EnemyProjectile("BulletEnemy", parent, physics::BodyDef::ScriptMoved());
        bullet->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.15f, .isTrigger = true});
        auto* script = bullet->AddComponent<ShtBulletEnemy>();
        script->thisSprite = Picture(bullet, "shtBullet0_0", Color::FromBytes(255, 120, 200), {0.3f, 0.3f}, kOrderBullet);
        return bullet;
    });
}

engine::Prefab BombTemplate() {
    return engine::Prefab(KEY_BULLET_BOMB, [](Transform* parent) {
        GameObject* bomb = EnemyProjectile("BulletBomb", parent, physics::BodyDef::ScriptMoved());
        bomb->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.25f, .isTrigger = true});
        auto* script = bomb->AddComponent<ShtBulletBomb>();
        script->thisSprite = Picture(bomb, "shtBomber1_0", Color::FromBytes(60, 60, 60), {0.5f, 0.5f}, kOrderBullet);
        // As a child, the effect is visible only while the bomb itself is active, so the bomb has
        // to stay switched on for the 0.4 s the effect is to last.
        script->explodeEff = Effect("Explode", bomb->transform(), Color::FromBytes(255, 140, 40, 220), 1.5f, 0.4f)->transform();
        return bomb;
    });
}

engine::Prefab MeteorTemplate() {
    return engine::Prefab(KEY_METEOR, [](Transform* parent) {
        GameObject* meteor = EnemyProjectile("Meteor", parent, {.type = physics::RigidbodyType2D::Kinematic});
        auto* area = meteor->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 1.2f, .isTrigger = true});
        // A disabled collider reports no touches, so the marked circle is harmless until
        // thisCollider is enabled. The marker is 2.4 wide, the full diameter of this area, and so
        // shows exactly the ground it covers.
        area->SetEnabled(false);
        auto* script = meteor->AddComponent<ShtBulletMeteor>();
        script->thisCollider = area;
        Picture(Child("Marker", meteor->transform()), "shooter_meteorMark", Color::FromBytes(255, 60, 40, 90), {2.4f, 2.4f}, kOrderTrap + 1);
        GameObject* ball = Child("Ball", meteor->transform());
        Picture(ball, "shooter_meteor", Color::FromBytes(255, 120, 40), {0.8f, 0.8f}, kOrderBullet);
        script->meteorBall = ball->transform();
        // Built without the Effect helper and so without a DeactiveSelf: nothing on this object
        // switches it off after a time.
        GameObject* explode = Child("Explode", meteor->transform(), {}, false);
        Picture(explode, "shooter_effect", Color::FromBytes(255, 160, 60, 220), {2.6f, 2.6f}, kOrderEffect);
        script->explode = explode;
        return meteor;
    });
}

EnemyTemplates DefaultEnemyTemplates() {
    return {.melee = MeleeTemplate(), .range = RangeTemplate(), .bomber = BomberTemplate(), .chest = ChestTemplate(),
            .bossLaser = BossLaserTemplate(), .bossBomerang = BossBomerangTemplate(), .tnt = TntTemplate(), .electric = ElectricTemplate()};
}

// Starts from the complete default set and replaces a slot only where the choice is valid, so an
// empty choice never removes an enemy. If only melee is chosen, the other seven stay as they were.
// A new field in EnemyTemplates needs its own keep line, or a choice made for it is silently
// ignored.
EnemyTemplates WithDefaultEnemies(const EnemyTemplates& chosen) {
    EnemyTemplates t = DefaultEnemyTemplates();
    auto keep = [](engine::Prefab& slot, const engine::Prefab& choice) {
        if (choice.IsValid()) slot = choice;
    };
    keep(t.melee, chosen.melee);
    keep(t.range, chosen.range);
    keep(t.bomber, chosen.bomber);
    keep(t.chest, chosen.chest);
    keep(t.bossLaser, chosen.bossLaser);
    keep(t.bossBomerang, chosen.bossBomerang);
    keep(t.tnt, chosen.tnt);
    keep(t.electric, chosen.electric);
    return t;
}

void BuildShooterEnemyContent(ShtSingleton& settings, GameObject& camera) {
    physics::LayerMask::SetLayerName(kLayerEnemyProjectile, "EnemyProjectile");
    // Enemy projectiles pass through enemies, through each other and through whatever is on
    // kLayerProjectile. Without the first, a weapon area or beam would keep meeting the body of
    // the enemy that carries it.
    for (int layer : {kLayerEnemy, kLayerEnemyProjectile, kLayerProjectile})
        physics::Physics2D::IgnoreLayerCollision(kLayerEnemyProjectile, layer);
    // A ray along the line of fire stops at walls and at the player: hitting the player means a clear line.
    settings.blockLayerEnemy = (1 << kLayerGround) | (1 << kLayerPlayer);
    settings.bulletGunEnemy = EnemyBulletTemplate();
    settings.bulletBomb = BombTemplate();

    const Animations& animations = FrameAnimations();
    settings.enemyMeleeSprites = animations.melee;
    settings.enemyRangeSprites = animations.range;
    settings.enemyBomberSprites = animations.bomber;
    settings.obstacleElectricSprites = animations.electric;
    settings.obstacleSpikeSprites = animations.spike;
    settings.bulletEnemyRange = animations.bullet;

    settings.clipObstacleTNT = audio::AudioClip::Create("sfx_shooterTNT", 0.8f);
    settings.clipObstacleElectric = audio::AudioClip::Create("sfx_shooterElectric", 0.5f);
    settings.clipObstacleDuri = audio::AudioClip::Create("sfx_shooterSpike", 0.3f);
    settings.clipEnemyRange = audio::AudioClip::Create("sfx_shooterEnemyShot", 0.3f);
    settings.clipEnemyMisile = audio::AudioClip::Create("sfx_shooterMissile", 0.4f);
    settings.clipMeteorSpawn = audio::AudioClip::Create("sfx_shooterMeteorFall", 0.6f);
    settings.clipMeteorExplode = audio::AudioClip::Create("sfx_shooterMeteorBoom", 0.6f);

    // A child of the camera, so it follows every move of the view. It starts white with an alpha
    // of 0, which makes it invisible until its colour is changed, and order 49 puts it over all
    // the orders used above, which end at 7.
    GameObject* white = Child("FlashWhite", camera.transform(), {0, 0, 1});
    render::AddSpriteRenderer(white, {.color = Color{1, 1, 1, 0}, .size = {60, 40}, .sortingOrder = 49});
    settings.cameraFlashWhite = white->AddComponent<CameraFlasher>();

    // Without a spike parent no spikes are placed, while the settings above are filled all the
    // same. The spikes are built straight into the scene and are switched on from the start,
    // unlike the other traps. Each call adds a new pair, so a second call on the same parent would
    // stack them at {0, 7.5} and {0, -7.5}.
    if (GameObject* spikes = settings.spikeParent.Get())
        for (engine::Vector2 at : kSpikes) {
            GameObject* spike = Child("ObstacleSpike", spikes->transform(), {at.x, at.y, 0.0f});
            spike->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {2.0f, 2.0f}, .isTrigger = true});
            auto* script = spike->AddComponent<ShtObstacleSpike>();
            script->thisSprite = Picture(spike, "shtSpike0_0", Color::FromBytes(150, 150, 160), {2.0f, 2.0f}, kOrderTrap);
        }
}

void RegisterShooterEnemyTemplates() {
    content::TemplateCatalog& templates = content::TemplateCatalog::Main();
    const EnemyTemplates real = DefaultEnemyTemplates();
    // Each template is entered under the name it carries, so no second list of keys has to be kept
    // in step. A new slot in EnemyTemplates must be added here as well to be found by name.
    for (const engine::Prefab* prefab : {&real.melee, &real.range, &real.bomber, &real.chest, &real.bossLaser, &real.bossBomerang,
                                         &real.tnt, &real.electric})
        templates.RegisterTemplate(prefab->name(), *prefab);
    // The projectiles are not part of EnemyTemplates and so need their own loop. The temporary
    // prefabs live until the loop ends.
    for (const engine::Prefab& prefab : {EnemyBulletTemplate(), BombTemplate(), MeteorTemplate()}) templates.RegisterTemplate(prefab.name(), prefab);
    content::ContentCatalog& assets = content::ContentCatalog::Main();
    const Animations& animations = FrameAnimations();
    // The asset itself is passed, not the shared pointer that FrameAnimations holds.
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_MELEE, *animations.melee);
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_RANGE, *animations.range);
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_BOMBER, *animations.bomber);
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_ELECTRIC, *animations.electric);
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_SPIKE, *animations.spike);
    assets.RegisterDataAsset<ShtAnimationSprite>(KEY_ANIM_BULLET, *animations.bullet);
}

} // namespace shootergame
