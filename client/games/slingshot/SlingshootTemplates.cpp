/*
 * Builds the slingshot scene's objects in code and registers them as prefabs. Each template wraps
 * a function that creates a root, adds its parts and stores pointers to them in the root's script,
 * so the gameplay scripts find their bodies, pictures and child objects already wired. The helpers
 * in the unnamed namespace make the parts of a platform: cage, monsters, boss, obstacles and bomb.
 * RegisterSlingshotTemplates ties it together by entering the templates and the monster sprite
 * sets under the keys from the header. Sizes and offsets depend on one another, so a change to one
 * shape usually needs its neighbours checked.
 */
#include "client/games/slingshot/SlingshootTemplates.hpp"

#include <string>

#include "client/assets/MatchIdentity.hpp"
#include "client/brand/BrandTemplates.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/slingshot/SlingshootBom.hpp"
#include "client/games/slingshot/SlingshootCharacter.hpp"
#include "client/games/slingshot/SlingshootGroundCheck.hpp"
#include "client/games/slingshot/SlingshootMonsBoss.hpp"
#include "client/games/slingshot/SlingshootMonsFly.hpp"
#include "client/games/slingshot/SlingshootMonsGround.hpp"
#include "client/games/slingshot/SlingshootMonsJump.hpp"
#include "client/games/slingshot/SlingshootObstacle.hpp"
#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlingshootPlatformDetector.hpp"
#include "client/games/slingshot/SlingshootStar.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"

namespace slingshot {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Shared by the three monster kinds and the boss, so that their colliders add no grip or bounce of
// their own.
constexpr physics::PhysicsMaterial2D kSlippery{.friction = 0.0f, .bounciness = 0.0f};

// The position is relative to the parent. A part created with active false is off from the start,
// so it is not briefly live while its components are being added.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}, bool active = true) {
    GameObject* child = GameObject::Create(name, parent, active);
    child->transform()->localPosition = at;
    return child;
}

/// A solid part of a cage (wall or roof): a static box that tells its platform of the character.
SlingshootPlatformDetector* CagePart(const char* name, Transform* platform, engine::Vector3 at, engine::Vector2 size, const char* tag) {
    // The layer is left at Default here, unlike the floor's. That is why a rising character passes
    // through floors but is still held in by walls and roofs.
    GameObject* part = Child(name, platform, at);
    part->tag = tag;
    render::AddSpriteRenderer(part, {.sprite = "ss_cage", .color = Color::FromBytes(150, 110, 80), .size = size,
                                     .sortingOrder = kOrderPlatform});
    part->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = size});
    return part->AddComponent<SlingshootPlatformDetector>();
}

/// A monster's body, picture and mission trigger on the "Enemy" layer.
template <class Kind>
Kind* Monster(const char* name, Transform* parent, SlingshootPlatform* platform, Color color, physics::BodyDef body,
              physics::PhysicsMaterial2D material, float radius = kMonsterRadius) {
    // The monster starts switched off, with its fields filled below before anything can switch it
    // on.
    GameObject* monster = Child(name, parent, {}, false);
    monster->tag = CONSTANT_VARIABLE::TAG_ENEMY;
    monster->layer = kLayerEnemy;
    // The picture name comes from the object name, so "walker" draws "ss_walker". The size is the
    // collider's diameter: a radius of 0.35 gives a picture 0.7 wide and high.
    auto* art = render::AddSpriteRenderer(monster, {.sprite = std::string("ss_") + name, .color = color,
                                                    .size = {2 * radius, 2 * radius}, .sortingOrder = kOrderMonster});
    auto* rbd = monster->AddComponent<physics::Rigidbody2D>(body);
    monster->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = radius, .material = material});
    monster->AddComponent<GameTaskTriggerEvent>()->goalId = kGoalHitMonster;
    auto* script = monster->AddComponent<Kind>();
    // The way back to the owning platform. Each platform builds its own monsters, so this pointer
    // stays within one cage.
    script->platformParent = platform;
    script->thisSprite = art;
    script->thisRbd = rbd;
    script->thisTransform = monster->transform();
    return script;
}

void AddBoss(Transform* parent, SlingshootPlatform* platform) {
    physics::BodyDef body;
    body.freezeRotation = true;
    // The radius of 0.55 gives a body 1.1 across, the same as the avatar's picture below; the two
    // should change together.
    auto* boss = Monster<SlingshootMonsBoss>("boss", parent, platform, Color::FromBytes(150, 150, 150), body, kSlippery, 0.55f);
    // The root shows the hit picture in place of the name-based one. The avatar is drawn one order
    // above it at the same size, so the hit look is covered for as long as the avatar is on.
    boss->thisSprite->sprite = "ss_bossHit";
    GameObject* avatar = Child("Avatar", boss->transform());
    render::AddSpriteRenderer(avatar, {.sprite = "ss_boss", .color = Color::FromBytes(170, 60, 200), .size = {1.1f, 1.1f},
                                       .sortingOrder = kOrderMonster + 1});
    boss->avatarParent = avatar;
    // The animator sits on the boss's root, not on the avatar, so switching the avatar off does
    // not switch the animator off.
    boss->anime = render::AddAnimator(boss->gameObject(), {.controller = BossController()});
    platform->bossMonster = boss;
}

void AddMonsters(Transform* parent, SlingshootPlatform* platform) {
    // The walker must stay upright, so its rotation is frozen. The jumper gets a plain body
    // without that setting, and the flyer's body is moved by its script instead of by forces.
    physics::BodyDef upright;
    upright.freezeRotation = true;
    // The order here is the child order under the parent: walker 0, jumper 1, flyer 2.
    Monster<SlingshootMonsGround>("walker", parent, platform, Color::FromBytes(90, 200, 90), upright, kSlippery);
    Monster<SlingshootMonsJump>("jumper", parent, platform, Color::FromBytes(240, 160, 40), physics::BodyDef{}, kSlippery);
    Monster<SlingshootMonsFly>("flyer", parent, platform, Color::FromBytes(80, 160, 240), physics::BodyDef::ScriptMoved(), kSlippery);
}

/// A hit area of an obstacle: a trigger tagged "tag_food".
SlingshootObstacle* Obstacle(const char* name, Transform* parent, SlingshootPlatform* platform, OBSTACLE_TYPE type) {
    // Only the script goes on the root here. The callers add tag, pictures and triggers
    // themselves, because these sit on the root for the TNT, on separate pieces for the spikes and
    // on both root and children for the pendulum.
    GameObject* obstacle = Child(name, parent, {}, false);
    auto* script = obstacle->AddComponent<SlingshootObstacle>();
    script->_obstacleType = type;
    script->platformParent = platform;
    script->thisTransform = obstacle->transform();
    return script;
}

void AddObstacles(Transform* parent, SlingshootPlatform* platform) {
    SlingshootObstacle* tnt = Obstacle("obstacleTNT", parent, platform, OBSTACLE_TYPE::TNT);
    tnt->gameObject()->tag = CONSTANT_VARIABLE::TAG_FOOD;
    // The script keeps lists of pictures and colliders because an obstacle can have several; the
    // TNT puts one entry in each.
    tnt->_thisSprite.emplace_back(render::AddSpriteRenderer(
        tnt->gameObject(), {.color = Color::FromBytes(215, 40, 40), .size = {0.6f, 0.6f}, .sortingOrder = kOrderObstacle}));
    tnt->_thisCoilder.emplace_back(
        tnt->gameObject()->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.6f, 0.6f}, .isTrigger = true}));
    render::AddTextMesh(Child("Label", tnt->transform()), {.text = "TNT", .fontSize = 0.25f, .sortingOrder = kOrderObstacle + 1});

    // Spikes along the floor, each piece on a coin toss.
    SlingshootObstacle* spikes = Obstacle("obstacleDuri", parent, platform, OBSTACLE_TYPE::DURI);
    // The pieces stand at x = -1.65, -0.55, 0.55 and 1.65, evenly spaced about the middle. At y =
    // 0.35 and 0.4 high, their lower edge is at 0.15, exactly the top of the 0.3 thick floor.
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = Child("Piece", spikes->transform(), {-1.65f + 1.1f * static_cast<float>(i), 0.35f, 0.0f});
        piece->tag = CONSTANT_VARIABLE::TAG_FOOD;
        // Picture and collider of a piece are added in the same turn of the loop, so one index
        // means the same piece in both lists. Keep them paired when adding pieces.
        spikes->_thisSprite.emplace_back(render::AddSpriteRenderer(
            piece, {.color = Color::FromBytes(200, 200, 210), .size = {0.6f, 0.4f}, .sortingOrder = kOrderObstacle}));
        spikes->_thisCoilder.emplace_back(
            piece->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.6f, 0.4f}, .isTrigger = true}));
    }

    // Hung under the roof, swinging down from one side.
    SlingshootObstacle* pendulum = Obstacle("obstaclePendulum", parent, platform, OBSTACLE_TYPE::PENDULUM);
    GameObject* go = pendulum->gameObject();
    go->tag = CONSTANT_VARIABLE::TAG_FOOD;
    // The pivot is at 3.05 - 0.15 = 2.9, just below the roof's underside at 2.95. The parts below
    // are placed relative to this point, so they swing around it.
    go->transform()->localPosition = {0.0f, kRoofY - 0.15f, 0.0f};
    // Without angular damping the swing is not slowed by the body itself.
    pendulum->_thisRbd = go->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.angularDamping = 0.0f});
    go->AddComponent<physics::HingeJoint2D>(physics::HingeJointDef{});
    // The ball is a picture only; its trigger is the circle added to the root below. Both use the
    // offset -1.7 and a diameter of 0.6, and must be moved together to keep the hit area on the
    // picture.
    pendulum->_thisSprite.emplace_back(render::AddSpriteRenderer(
        Child("Ball", go->transform(), {0.0f, -1.7f, 0.0f}),
        {.color = Color::FromBytes(120, 120, 130), .size = {0.6f, 0.6f}, .sortingOrder = kOrderObstacle}));
    // A rod 1.7 long centred at -0.85 runs from the pivot to the centre of the ball. It is drawn
    // one order lower, so the ball covers its end.
    render::AddSpriteRenderer(Child("Rod", go->transform(), {0.0f, -0.85f, 0.0f}),
                              {.color = Color::FromBytes(90, 90, 90), .size = {0.06f, 1.7f}, .sortingOrder = kOrderObstacle - 1});
    // The rod's trigger reaches from -0.1 to -1.5, overlapping the ball's circle, whose top is at
    // -1.4, so there is no gap between them. The pendulum therefore has two colliders but one
    // listed picture, and its lists cannot be paired by index as the spikes' can.
    pendulum->_thisCoilder.emplace_back(go->AddComponent<physics::BoxCollider2D>(
        physics::BoxColliderDef{.size = {0.1f, 1.4f}, .offset = {0.0f, -0.8f}, .isTrigger = true}));
    pendulum->_thisCoilder.emplace_back(go->AddComponent<physics::CircleCollider2D>(
        physics::CircleColliderDef{.radius = 0.3f, .offset = {0.0f, -1.7f}, .isTrigger = true}));
}

void AddBomb(Transform* parent, SlingshootPlatform* platform) {
    GameObject* bomb = Child("Bomb", parent, {}, false);
    // Bombs share the passive layer with hit monsters and fresh stars.
    bomb->layer = kLayerPassive;
    auto* script = bomb->AddComponent<SlingshootBom>();
    script->thisTransform = bomb->transform();
    script->thisSprite = render::AddSpriteRenderer(bomb, {.size = {0.5f, 0.5f}, .sortingOrder = kOrderItem});
    script->thisRbd = bomb->AddComponent<physics::Rigidbody2D>(physics::BodyDef{});
    bomb->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.25f});
    bomb->AddComponent<GameTaskTriggerEvent>()->goalId = kGoalDefuseBomb;

    // The counter has its own object and transform, so the script can place or turn the text apart
    // from the bomb's picture.
    GameObject* counter = Child("Counter", bomb->transform(), {0.0f, SlingshootBom::kTextLift, 0.0f});
    script->txtCounter = render::AddTextMesh(counter, {.fontSize = 0.35f, .color = Color::FromBytes(255, 240, 120),
                                                       .sortingOrder = kOrderItem + 1});
    script->txtTransform = counter->transform();

    // The defused look is a separate child of the bomb's own size, off until it is needed. As a
    // child it can only be seen while the bomb itself is active.
    GameObject* defused = Child("Defused", bomb->transform(), {}, false);
    script->bomSprite = render::AddSpriteRenderer(defused, {.color = Color::FromBytes(140, 140, 140), .size = {0.5f, 0.5f},
                                                            .sortingOrder = kOrderItem});
    defused->AddComponent<DeactiveSelf>()->_duration = 0.8f;
    script->bomSpriteTrans = defused;

    // Across the field at the bomb's height, for a moment.
    GameObject* blast = Child("BlastArea", bomb->transform(), {}, false);
    // The blast carries the same tag as the obstacles' hit areas, so code that tests for that tag
    // treats both alike.
    blast->tag = CONSTANT_VARIABLE::TAG_FOOD;
    render::AddSpriteRenderer(blast, {.color = Color::FromBytes(255, 140, 60, 90), .size = {kCageWidth, 2.0f}, .sortingOrder = kOrderEffect});
    // The trigger has the size of the picture: the full cage width of 5.4, and 2 high, which is 1
    // above and 1 below the bomb's centre.
    blast->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {kCageWidth, 2.0f}, .isTrigger = true});
    blast->AddComponent<DeactiveSelf>()->_duration = 0.5f;
    script->bomArea = blast;
    platform->theBomb = bomb;
}

// A clip made here holds a name, a length and whether it loops, but no frames.
render::AnimationClip Pose(std::string name, float length, bool loop = false) {
    return {.name = std::move(name), .length = length, .loop = loop};
}

std::shared_ptr<const render::AnimatorController> MakeCharacterController(const char* name, const std::string& prefix) {
    using render::AnimatorConditionMode;
    // State names are the same for every prefix; only the clip names differ, for example "charAim"
    // and "brandCharAim". The two controllers can thus stand in for each other without changing
    // the code that sets the triggers.
    const std::string idle = "Idle", aim = "Aim", fly = "Fly";
    render::AnimatorController c{
        .name = name,
        .parameters = {{.name = SlingshootCharacter::TRIGGER_ANIM}, {.name = SlingshootCharacter::TRIGGER_IDLE}},
        .states = {{.name = idle, .clip = Pose(prefix + "Idle", 1.0f, true)},
                   {.name = aim, .clip = Pose(prefix + "Aim", 0.5f, true)},
                   {.name = fly, .clip = Pose(prefix + "Fly", 0.5f, true)}},
        .defaultState = idle,
    };
    // One trigger steps forward: from Idle it leads to Aim, and from Aim to Fly. Fly has no
    // further step on it. The last transition names no source state, so the idle trigger returns
    // the character from wherever it is.
    c.transitions = {{.from = idle, .to = aim, .conditions = {{AnimatorConditionMode::If, SlingshootCharacter::TRIGGER_ANIM}}},
                     {.from = aim, .to = fly, .conditions = {{AnimatorConditionMode::If, SlingshootCharacter::TRIGGER_ANIM}}},
                     {.to = idle, .conditions = {{AnimatorConditionMode::If, SlingshootCharacter::TRIGGER_IDLE}}}};
    return std::make_shared<const render::AnimatorController>(std::move(c));
}

// The differences between the pooled effects. The duration goes to the pool unit, the rest to the
// picture.
struct EffectLook {
    const char* name;
    Color color;
    engine::Vector2 size;
    float duration;
    int order;
};

EffectLook LookOf(int objID) {
    // Ids without a case of their own, the ground dust among them, get the dust look. A new effect
    // that is not listed here would appear as dust instead of failing.
    switch (objID) {
    case SlinsgshootPool::OBJ_ID_BOMB_EFFECT: return {"effFire", Color::FromBytes(255, 120, 40, 200), {1.8f, 1.8f}, 0.6f, kOrderEffect};
    case SlinsgshootPool::OBJ_ID_VIRUS_SPLASH:
        // At 7.2 by 12.8 the splash fills the whole portrait view, and its order puts it above the
        // other effects.
        return {"effVirusSplash", Color::FromBytes(120, 220, 80, 150), {7.2f, 12.8f}, 1.5f, kOrderSplash};
    case SlinsgshootPool::OBJ_ID_VIRUS_EFFECT: return {"effVirus", Color::FromBytes(120, 220, 80, 200), {1.8f, 1.8f}, 0.6f, kOrderEffect};
    case SlinsgshootPool::OBJ_ID_HIT_EFFECT: return {"effHit", Color::FromBytes(255, 240, 120, 200), {0.9f, 0.9f}, 0.4f, kOrderEffect};
    case SlinsgshootPool::OBJ_ID_ICE_EXPLODE: return {"effIce", Color::FromBytes(150, 230, 255, 200), {1.4f, 1.4f}, 0.6f, kOrderEffect};
    default: return {"effDust", Color::FromBytes(210, 200, 180, 160), {0.9f, 0.5f}, 0.4f, kOrderEffect};
    }
}

} // namespace

std::shared_ptr<const render::AnimatorController> CharacterController() {
    // Built on the first call and then shared. The controller is const, so the animators using it
    // cannot change it for one another.
    static const auto controller = MakeCharacterController("slingshotCharacter", "char");
    return controller;
}

std::shared_ptr<const render::AnimatorController> BrandCharacterController() {
    // A separate static from the plain character's, since the clip names inside differ.
    static const auto controller = MakeCharacterController("slingshotBrandCharacter", "brandChar");
    return controller;
}

std::shared_ptr<const render::AnimatorController> BossController() {
    // The lambda is called on the spot, so the several steps of building run once, as the static's
    // initial value.
    static const auto controller = [] {
        using render::AnimatorConditionMode;
        using render::AnimatorControllerParameterType;
        const std::string walk = "Walk", jump = "Jump";
        render::AnimatorController c{
            .name = "slingshotBoss",
            .parameters = {{.name = "trggWalk"}, {.name = "trggJump"},
                           {.name = "speedMulti", .type = AnimatorControllerParameterType::Float, .defaultFloat = 1.0f}},
            .states = {{.name = walk, .clip = Pose("bossWalk", 0.6f, true)}, {.name = jump, .clip = Pose("bossJump", 0.8f)}},
            .defaultState = walk,
        };
        // The first two transitions name no source state and so can start from either one. The
        // third needs no trigger: at exit time 1.0 the jump clip has played through once, 0.8
        // seconds at normal speed, and the boss walks again even if "trggWalk" was not set.
        c.transitions = {{.to = jump, .conditions = {{AnimatorConditionMode::If, "trggJump"}}},
                         {.to = walk, .conditions = {{AnimatorConditionMode::If, "trggWalk"}}},
                         {.from = jump, .to = walk, .exitTime = 1.0f}};
        return std::make_shared<const render::AnimatorController>(std::move(c));
    }();
    return controller;
}

engine::Prefab PlatformTemplate() {
    // Each call of this function builds a complete platform, so the pointers stored below lead to
    // parts of that same platform and not to another one's.
    return engine::Prefab(KEY_PLATFORM, [](Transform* parent) {
        GameObject* root = GameObject::Create("Platform", parent, false);
        root->tag = CONSTANT_VARIABLE::TAG_GROUND;
        root->layer = kLayerFloor;
        // The script is added before the parts because monsters, obstacles and bomb are handed a
        // pointer to it as they are made.
        auto* platform = root->AddComponent<SlingshootPlatform>();
        platform->thisTransform = root->transform();
        platform->thisSprite = render::AddSpriteRenderer(
            root, {.color = Color::FromBytes(170, 120, 80), .size = {kCageWidth, kFloorThickness}, .sortingOrder = kOrderPlatform});
        root->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {kCageWidth, kFloorThickness}});
        // This gives 0.15 + 1.5 - 0.05 = 1.6, so a wall spans 0.1 to 3.1. Its foot sinks 0.05 into
        // the floor and its top ends inside the roof, which spans 2.95 to 3.15, leaving no slit at
        // either end.
        const float wallY = kFloorThickness * 0.5f + kCageHeight * 0.5f - 0.05f;
        // With a centre at 2.6 and a width of 0.2, each wall's outer face is at 2.7, flush with
        // the 5.4 wide floor, and its inner face at 2.5, leaving 5 units of room.
        platform->wallLeft = CagePart("WallLeft", root->transform(), {-kWallX, wallY, 0.0f}, {0.2f, kCageHeight}, CONSTANT_VARIABLE::TAG_BOX);
        platform->wallRight = CagePart("WallRight", root->transform(), {kWallX, wallY, 0.0f}, {0.2f, kCageHeight}, CONSTANT_VARIABLE::TAG_BOX);
        // The roof's top at 3.15 is also the underside of the next floor, which is centred 3.3
        // higher and 0.3 thick. Changing the spacing, the floor's thickness or the roof's height
        // opens a gap or makes them overlap.
        platform->roof = CagePart("Roof", root->transform(), {0.0f, kRoofY, 0.0f}, {kCageWidth, 0.2f}, CONSTANT_VARIABLE::TAG_ROOF);

        // The group is on while the monsters in it are off. It lets the platform switch or search
        // the ordinary monsters as one.
        GameObject* monsters = Child("Monsters", root->transform());
        platform->monsterParent = monsters;
        AddMonsters(monsters->transform(), platform);
        // The boss hangs from the root, outside the monsters' group, so it can be shown while that
        // group is off. The same holds for the bomb and both groups.
        AddBoss(root->transform(), platform);
        GameObject* obstacles = Child("Obstacles", root->transform());
        platform->obstacleParent = obstacles;
        AddObstacles(obstacles->transform(), platform);
        AddBomb(root->transform(), platform);

        GameObject* flag = Child("Flag", root->transform(), {-2.1f, 0.6f, 0.0f}, false);
        render::AddSpriteRenderer(flag, {.sprite = "ss_flag", .color = Color::FromBytes(240, 60, 60), .size = {0.4f, 0.8f},
                                         .sortingOrder = kOrderPlatform + 1});
        platform->theFlag = flag;
        // The art is an active child of a sign that starts off, so switching the sign on shows
        // both. The sign's board is one order lower and stays behind the art.
        GameObject* sign = Child("BrandSign", root->transform(), {1.8f, 2.3f, 0.0f}, false);
        render::AddSpriteRenderer(sign, {.sprite = "ss_sign", .color = Color::FromBytes(240, 240, 240), .size = {1.2f, 0.7f},
                                         .sortingOrder = kOrderPlatform - 1});
        platform->brandAds = render::AddSpriteRenderer(Child("BrandArt", sign->transform()), {.size = {1.1f, 0.6f}, .sortingOrder = kOrderPlatform});
        return root;
    });
}

engine::Prefab StarTemplate() {
    return engine::Prefab(KEY_STAR, [](Transform* parent) {
        // The star must start off: its OnEnable throws it and starts the collect timer, which
        // should happen at release, after the body below has been stored in the script.
        GameObject* star = GameObject::Create("Star", parent, false);
        star->layer = kLayerPassive;
        render::AddSpriteRenderer(star, {.sprite = "ss_star", .color = Color::FromBytes(255, 225, 60), .size = {0.5f, 0.5f},
                                         .sortingOrder = kOrderItem});
        auto* script = star->AddComponent<SlingshootStar>();
        script->thisRbd = star->AddComponent<physics::Rigidbody2D>(physics::BodyDef{});
        // The star has some bounce, unlike the monsters.
        star->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.25f, .material = {.bounciness = 0.4f}});
        script->thisTransform = star->transform();
        return star;
    });
}

engine::Prefab CharacterTemplate() {
    return engine::Prefab(KEY_CHARACTER, [](Transform* parent) {
        // Unlike the pooled templates, the character is created active.
        GameObject* character = GameObject::Create("Character", parent);
        character->tag = CONSTANT_VARIABLE::TAG_PLAYER;
        character->layer = kLayerPlayer;
        // This gives -4.5 + 0.15 + 0.35 = -4.0, where the bottom of the body's circle just touches
        // the top of the ground.
        character->transform()->localPosition = {0.0f, kGroundY + kFloorThickness * 0.5f + kCharacterRadius, 0.0f};
        auto* script = character->AddComponent<SlingshootCharacter>();
        // With rotation frozen the round body cannot roll, which would carry the avatar, the
        // ground sensor and the arrow around with it.
        script->thisRbd = character->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.mass = kCharacterMass, .freezeRotation = true});
        character->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kCharacterRadius});
        script->anime = render::AddAnimator(character, {.controller = CharacterController()});

        // The picture is on a child, so it can be turned or scaled without changing the collider
        // on the root.
        GameObject* avatar = Child("Avatar", character->transform());
        script->avatarTransform = avatar->transform();
        script->avatarSprite = render::AddSpriteRenderer(avatar, {.sprite = "ss_character", .color = Color::FromBytes(250, 205, 150),
                                                                  .size = {0.8f, 0.8f}, .sortingOrder = kOrderCharacter});
        // The sensor's centre is at -0.38 and it is 0.1 high, so it reaches from -0.33 to -0.43:
        // from just inside the body to 0.08 below it. At 0.4 wide it is narrower than the 0.7 wide
        // body, which keeps it off a wall the character leans against.
        GameObject* sensor = Child("GroundCheck", character->transform(), {0.0f, -kCharacterRadius - 0.03f, 0.0f});
        sensor->layer = kLayerPlayer;
        sensor->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.4f, 0.1f}, .isTrigger = true});
        script->groundChecker = sensor->AddComponent<SlingshootGroundCheck>();

        // Power and aim are children of the arrow, so switching or turning this one object handles
        // both.
        GameObject* arrow = Child("Arrow", character->transform(), {}, false);
        script->arrowDirection = arrow->transform();
        GameObject* power = Child("Power", arrow->transform(), {0.75f, 0.0f, 0.0f});
        // The picture is 1.5 tall and is turned to lie along the x axis. Centred at 0.75, it runs
        // from 0 to 1.5, starting at the character's centre, so at zero rotation the arrow points
        // right and turning its parent swings it around the character.
        power->transform()->localEulerAngles = {0.0f, 0.0f, -90.0f};
        render::AddSpriteRenderer(power, {.sprite = "ss_arrow", .color = Color::FromBytes(255, 255, 255, 200), .size = {0.12f, 1.5f},
                                          .sortingOrder = kOrderCharacter + 1});
        script->arrowPower = power->transform();
        GameObject* aim = Child("Aim", arrow->transform());
        render::AddSpriteRenderer(aim, {.sprite = "ss_aim", .color = Color::FromBytes(255, 80, 80), .size = {0.25f, 0.25f},
                                        .sortingOrder = kOrderCharacter + 2});
        script->arrowAim = aim->transform();

        // Drawn one order below the avatar and larger than it, so the glow shows as a rim around
        // the character.
        GameObject* glow = Child("Charging", character->transform(), {}, false);
        render::AddSpriteRenderer(glow, {.sprite = "ss_charging", .color = Color::FromBytes(255, 230, 90, 110), .size = {1.1f, 1.1f},
                                         .sortingOrder = kOrderCharacter - 1});
        script->objCharging = glow;
        GameObject* pow = Child("Pow", character->transform(), {}, false);
        render::AddSpriteRenderer(pow, {.sprite = "ss_pow", .color = Color::FromBytes(255, 240, 120, 200), .size = {1.0f, 1.0f},
                                        .sortingOrder = kOrderEffect});
        pow->AddComponent<DeactiveSelf>()->_duration = 0.4f;
        script->pow = pow;
        return character;
    });
}

engine::Prefab EffectTemplate(int objID) {
    // The id is captured by value because the function runs after EffectTemplate has returned. The
    // key ends in the same id, so id and look stay matched.
    return engine::Prefab(KEY_EFFECT + std::to_string(objID), [objID](Transform* parent) {
        const EffectLook look = LookOf(objID);
        // The pool unit's Create makes the object and returns the unit, so the picture is added to
        // that unit's object.
        GameObject* effect = GamePoolUnit::Create(look.name, parent, look.duration)->gameObject();
        render::AddSpriteRenderer(effect, {.sprite = std::string("ss_") + look.name, .color = look.color, .size = look.size,
                                           .sortingOrder = look.order});
        return effect;
    });
}

engine::Prefab BrandTemplate() {
    // The common sponsor template is made once and captured by copy; each build below instantiates
    // it and then adds to the result.
    const engine::Prefab placement = brand::GameBrandTemplate(kSlingshotGameScene, {.useMainSprite = true});
    return engine::Prefab(KEY_BRAND, [placement](Transform* parent) {
        GameObject* brandArt = placement.Instantiate(parent);
        // Both a failed build and a template without this child leave here with what they have, so
        // the character skins are optional.
        Transform* resources = brandArt ? brandArt->transform()->Find("additionalResources") : nullptr;
        if (!resources) return brandArt;
        // Each set's character animations; only they are used, the object stays off.
        for (int i = 0; i < resources->childCount(); ++i) {
            // The name must stay "character", since the skin is found by its path under the set.
            GameObject* skin = Child("character", resources->GetChild(i), {}, false);
            render::AddAnimator(skin, {.controller = BrandCharacterController()});
        }
        return brandArt;
    });
}

MatchIdentity MonsterSpriteSet(int id, const std::string& stem) {
    // The stem "ss_walker" gives "ss_walker_walk0" to "ss_walker_walk3" and "ss_walker_hit". The
    // hit look is stored in the jump list, with a single frame.
    return {.ID = id,
            .fishSpriteWalk = {{stem + "_walk0"}, {stem + "_walk1"}, {stem + "_walk2"}, {stem + "_walk3"}},
            .fishSpriteJump = {{stem + "_hit"}}};
}

void RegisterSlingshotTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    // Each prefab is registered under the name it was built with, so the key is written in one
    // place only.
    for (engine::Prefab prefab : {PlatformTemplate(), StarTemplate(), CharacterTemplate(), BrandTemplate()})
        catalog.RegisterTemplate(prefab.name(), prefab);
    // The loop relies on the effect ids being consecutive from the bomb effect to the ground dust.
    // An effect with an id outside that range would not be registered.
    for (int id = SlinsgshootPool::OBJ_ID_BOMB_EFFECT; id <= SlinsgshootPool::OBJ_ID_DUST_GROUND; ++id)
        catalog.RegisterTemplate(KEY_EFFECT + std::to_string(id), EffectTemplate(id));
    // The stems here repeat the names given to the monsters in AddMonsters with "ss_" in front, so
    // renaming a kind means changing both.
    RegisterMatchIdentity(KEY_SET_GROUND, MonsterSpriteSet(41, "ss_walker"));
    RegisterMatchIdentity(KEY_SET_JUMP, MonsterSpriteSet(42, "ss_jumper"));
    RegisterMatchIdentity(KEY_SET_FLY, MonsterSpriteSet(43, "ss_flyer"));
}

} // namespace slingshot
