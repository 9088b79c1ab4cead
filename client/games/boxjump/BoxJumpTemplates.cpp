/*
 * Assembles the box-jump game's objects in code. A template function returns a Prefab, which pairs
 * a key with a lambda; the lambda runs at instantiation, creates the GameObject, adds sprites,
 * bodies and colliders, and then hands the finished parts to the game script through its public
 * fields. Small helpers make the child objects, self-hiding bursts and flying hazards that several
 * templates share. RegisterBoxJumpTemplates enters the templates in the content catalogue, so it
 * has to run before anything asks the catalogue for one of these keys.
 */
#include "client/games/boxjump/BoxJumpTemplates.hpp"

#include <string>

#include "client/brand/BrandTemplates.hpp"
#include "client/games/boxjump/BoxJumpBuilding.hpp"
#include "client/games/boxjump/BoxJumpCharacter.hpp"
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/boxjump/BoxJumpGameOverArea.hpp"
#include "client/games/boxjump/BoxJumpIceCream.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpObstacle.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpStarBubble.hpp"
#include "client/games/boxjump/BoxJumpTNT.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"

namespace boxjump {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Moved by script, never by the solver: kinematic boxes still meet the
// dynamic character and the dynamic recyclers.
constexpr physics::BodyDef kScriptBody{.type = physics::RigidbodyType2D::Kinematic};

// The position is local to the parent, so with the default the child sits on the parent's origin.
// Objects that should wait for a script pass false for the last argument.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}, bool active = true) {
    GameObject* child = GameObject::Create(name, parent, active);
    child->transform()->localPosition = at;
    return child;
}

/// A burst that switches itself off after `seconds`.
GameObject* Burst(const char* name, Transform* parent, Color color, float size, float seconds) {
    // Built switched off: the effect shows when a script activates the object, and DeactiveSelf
    // then ends it. The sprite name comes from the object name, so "iceBurst" looks for the sprite
    // "bj_iceBurst", and renaming a burst also changes its art.
    GameObject* burst = Child(name, parent, {}, false);
    render::AddSpriteRenderer(burst, {.sprite = std::string("bj_") + name, .color = color, .size = {size, size},
                                      .sortingOrder = kOrderEffect});
    burst->AddComponent<DeactiveSelf>()->_duration = seconds;
    return burst;
}

/// A flying object on the tappable layer: a trigger circle on a body without gravity.
GameObject* Flyer(const char* name, Transform* parent, const char* sprite, Color color, float radius, physics::BodyDef body,
                  physics::Rigidbody2D*& made) {
    // Built switched off like the other pooled objects, so an instance made in advance neither
    // shows nor collides until it is spawned. The radius sets both picture and collider: 0.3 gives
    // a sprite 0.6 wide and high, which keeps the touch area matched to the art.
    GameObject* flyer = GameObject::Create(name, parent, false);
    flyer->layer = kLayerActive;
    flyer->tag = CONSTANT_VARIABLE::TAG_FOOD;
    render::AddSpriteRenderer(flyer, {.sprite = sprite, .color = color, .size = {2 * radius, 2 * radius}, .sortingOrder = kOrderHazard});
    // The body goes back through the reference parameter because the caller's script needs a
    // handle to it, while the return value is already used for the object.
    made = flyer->AddComponent<physics::Rigidbody2D>(body);
    flyer->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = radius, .isTrigger = true});
    return flyer;
}

// Fills in just the name, length and loop flag of a clip. Idle is the one pose that loops; the
// jumps run once for 0.4 seconds.
render::AnimationClip Pose(std::string name, float length, bool loop = false) {
    return {.name = std::move(name), .length = length, .loop = loop};
}

// Builds one idle state and three jump states. The prefix goes into the clip names but not into
// the state or parameter names: "brandChar" gives the clip "brandCharJumpLeft" in the state
// "JumpLeft". Both characters can therefore be driven by the same triggers while showing different
// art.
std::shared_ptr<const render::AnimatorController> MakeCharacterController(const char* name, const char* prefix) {
    using render::AnimatorConditionMode;
    using render::AnimatorControllerParameterType;
    const std::string p = prefix;
    const std::string idle = "Idle", jump = "Jump", left = "JumpLeft", right = "JumpRight";
    // The ground flag starts out true because the character is placed standing on the ground; the
    // three jump parameters keep the default type.
    render::AnimatorController c{
        .name = name,
        .parameters = {{.name = BoxJumpCharacter::TRIGGER_JUMP}, {.name = BoxJumpCharacter::TRIGGER_JUMP_LEFT},
                       {.name = BoxJumpCharacter::TRIGGER_JUMP_RIGHT},
                       {.name = BoxJumpCharacter::BOOL_GROUND, .type = AnimatorControllerParameterType::Bool, .defaultBool = true}},
        .states = {{.name = idle, .clip = Pose(p + "Idle", 1.0f, true)},
                   {.name = jump, .clip = Pose(p + "Jump", 0.4f)},
                   {.name = left, .clip = Pose(p + "JumpLeft", 0.4f)},
                   {.name = right, .clip = Pose(p + "JumpRight", 0.4f)}},
        .defaultState = idle,
    };
    // These three transitions name no source state, unlike the ones back to idle below. Each is
    // tied to its own trigger, so the script picks the jump direction by the trigger it sets.
    c.transitions = {{.to = jump, .conditions = {{AnimatorConditionMode::If, BoxJumpCharacter::TRIGGER_JUMP}}},
                     {.to = left, .conditions = {{AnimatorConditionMode::If, BoxJumpCharacter::TRIGGER_JUMP_LEFT}}},
                     {.to = right, .conditions = {{AnimatorConditionMode::If, BoxJumpCharacter::TRIGGER_JUMP_RIGHT}}}};
    // Each jump state needs its own way back to idle. It asks for the ground flag and also sets an
    // exit time of 1, so that touching the ground early does not by itself cut the jump pose
    // short.
    for (const std::string& air : {jump, left, right})
        c.transitions.push_back({.from = air, .to = idle, .conditions = {{AnimatorConditionMode::If, BoxJumpCharacter::BOOL_GROUND}},
                                 .exitTime = 1.0f});
    return std::make_shared<const render::AnimatorController>(std::move(c));
}

// The look of one pooled effect. The name points to a string literal, so copies of the struct stay
// valid; size is used for both width and height, and duration is in seconds.
struct EffectLook {
    const char* name;
    Color color;
    float size;
    float duration;
};

// OBJ_ID_PERFECT has no case of its own and gets its look from the default branch. An id added to
// the pool without a case here would therefore appear as "effPerfect" too.
EffectLook LookOf(int objID) {
    switch (objID) {
    case BoxJumpPoolManager::OBJ_ID_BOM: return {"effBom", Color::FromBytes(255, 120, 40, 200), 1.6f, 0.6f};
    case BoxJumpPoolManager::OBJ_ID_POW: return {"effPow", Color::FromBytes(255, 240, 120, 200), 0.9f, 0.4f};
    case BoxJumpPoolManager::OBJ_ID_DUST: return {"effDust", Color::FromBytes(210, 200, 180, 160), 1.0f, 0.4f};
    case BoxJumpPoolManager::OBJ_ID_POFF: return {"effPoff", Color::FromBytes(240, 240, 255, 170), 0.9f, 0.4f};
    default: return {"effPerfect", Color::FromBytes(251, 230, 54, 200), 1.4f, 0.8f};
    }
}

} // namespace

// Built on the first call and kept in a static, so all characters share one controller. That
// sharing works because the controller is const; per-character state must live elsewhere.
std::shared_ptr<const render::AnimatorController> CharacterController() {
    static const auto controller = MakeCharacterController("boxJumpCharacter", "char");
    return controller;
}

// Shared in the same way, but kept in a separate static because its clips carry the "brandChar"
// prefix.
std::shared_ptr<const render::AnimatorController> BrandCharacterController() {
    static const auto controller = MakeCharacterController("boxJumpBrandCharacter", "brandChar");
    return controller;
}

// The box has two colliders with different jobs: a solid one of full size to land on, and a
// smaller trigger inside it on the child "GameOverArea".
engine::Prefab BoxTemplate() {
    return engine::Prefab(KEY_BOX, [](Transform* parent) {
        GameObject* box = GameObject::Create("Box", parent, false);
        box->tag = CONSTANT_VARIABLE::TAG_BOX;
        auto* art = render::AddSpriteRenderer(box, {.size = {kBoxWidth, kBoxHeight}});
        // Kinematic, so the weight of the character landing on it does not push the box down or
        // aside; its script alone moves it.
        box->AddComponent<physics::Rigidbody2D>(kScriptBody);
        box->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {kBoxWidth, kBoxHeight}});
        auto* landing = box->AddComponent<render::Animation>();
        // The landing animation is kept from playing by itself and is also disabled, so a freshly
        // spawned box rests until the landing is started on purpose.
        landing->playAutomatically = false;
        landing->AddClip(BoxJumpMovement::ANIM_LANDING, BoxJumpMovement::kLandingLength);
        landing->SetEnabled(false);
        box->AddComponent<GameTaskTriggerEvent>()->goalId = "jumpBox";
        auto* script = box->AddComponent<BoxJumpMovement>();
        // The script gets its handles here, once the parts exist, and does not have to search for
        // them.
        script->thisSprite = art;
        script->thisAnimation = landing;
        script->thisTransform = box->transform();
        // At 80 percent the trigger measures 0.64 by 0.6 and is centred in the box, leaving 0.08
        // at the sides and 0.075 above and below. A character standing on the top face stays clear
        // of it; enlarging it to the full box would remove that gap.
        GameObject* area = Child("GameOverArea", box->transform());
        area->AddComponent<physics::BoxCollider2D>(
            physics::BoxColliderDef{.size = {kBoxWidth * 0.8f, kBoxHeight * 0.8f}, .isTrigger = true});
        area->AddComponent<BoxJumpGameOverArea>();
        return box;
    });
}

// Here the main collider is itself a trigger, so the character passes through instead of being
// blocked, and the contact reaches BoxJumpTNT::OnTriggerEnter2D. The box draws at order 199 and
// its label at 200, which keeps the text in front.
engine::Prefab TNTTemplate() {
    return engine::Prefab(KEY_TNT, [](Transform* parent) {
        GameObject* tnt = GameObject::Create("TNT", parent, false);
        render::AddSpriteRenderer(tnt, {.sprite = "bj_tnt", .color = Color::FromBytes(215, 40, 40), .size = {0.7f, 0.7f},
                                        .sortingOrder = kOrderCharacter - 1});
        GameObject* label = Child("Label", tnt->transform());
        render::AddTextMesh(label, {.text = "TNT", .fontSize = 0.3f, .sortingOrder = kOrderCharacter});
        tnt->AddComponent<physics::Rigidbody2D>(kScriptBody);
        tnt->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.7f, 0.7f}, .isTrigger = true});
        tnt->AddComponent<BoxJumpTNT>()->thisTransform = tnt->transform();
        return tnt;
    });
}

// The trigger strip is 8 wide although the picture is 5. The picture is 10.2 high, so its foot
// lies at -5.1, and the strip covers -4.75 to -4.25 in the building's own coordinates.
engine::Prefab BuildingTemplate() {
    return engine::Prefab(KEY_BUILDING, [](Transform* parent) {
        GameObject* building = GameObject::Create("Building", parent, false);
        auto* art = render::AddSpriteRenderer(building, {.color = Color::FromBytes(235, 240, 255, 70), .size = {5.0f, 10.2f},
                                                         .sortingOrder = kOrderBuilding});
        // Across the column near the building's foot, where the rising character meets it.
        building->AddComponent<physics::BoxCollider2D>(
            physics::BoxColliderDef{.size = {8.0f, 0.5f}, .offset = {0.0f, -4.5f}, .isTrigger = true});
        // The billboard starts switched off and its brand art is a child of it, so the art stays
        // hidden until the billboard is turned on. Their orders of -7 and -6 stack them in front
        // of the building at -8.
        GameObject* billboard = Child("Billboard", building->transform(), {1.2f, 2.0f}, false);
        render::AddSpriteRenderer(billboard, {.sprite = "bj_billboard", .color = Color::FromBytes(240, 240, 240),
                                              .size = {2.0f, 1.2f}, .sortingOrder = kOrderBuilding + 1});
        GameObject* brandArt = Child("BrandArt", billboard->transform());
        render::AddSpriteRenderer(brandArt, {.size = {1.8f, 1.0f}, .sortingOrder = kOrderBuilding + 2});
        // The script receives the brand art's transform rather than the billboard's, so the
        // billboard has to be reached as its parent.
        auto* script = building->AddComponent<BoxJumpBuilding>();
        script->thisSprite = art;
        script->brandSprite = brandArt->transform();
        return building;
    });
}

// With no gravity the ice cream moves as its script directs, and with no angular damping a spin
// given at spawn does not fade. Rotation is deliberately left free here, unlike on the star
// bubble.
engine::Prefab IceCreamTemplate() {
    return engine::Prefab(KEY_ICE_CREAM, [](Transform* parent) {
        physics::Rigidbody2D* body = nullptr;
        GameObject* ice = Flyer("IceCream", parent, "bj_iceCream", Color::FromBytes(255, 150, 200), 0.3f,
                                physics::BodyDef{.gravityScale = 0.0f, .angularDamping = 0.0f}, body);
        auto* script = ice->AddComponent<BoxJumpIceCream>();
        script->thisRbd = body;
        script->thisTransform = ice->transform();
        script->effectTouchObj = Burst("iceBurst", ice->transform(), Color::FromBytes(255, 200, 230, 200), 0.9f, 0.5f)->transform();
        // Over the whole screen for a moment.
        GameObject* splash = Child("IceSplash", ice->transform(), {}, false);
        // Order 225 puts the splash over the ordinary effects at 220, so bursts playing at the
        // same time do not show through on top of it.
        render::AddSpriteRenderer(splash, {.sprite = "bj_iceSplash", .color = Color::FromBytes(255, 170, 210, 150),
                                           .size = {7.2f, 12.8f}, .sortingOrder = kOrderEffect + 5});
        splash->AddComponent<DeactiveSelf>()->_duration = 1.2f;
        script->effectContactObj = splash->transform();
        return ice;
    });
}

// The body uses the ScriptMoved settings, so the script is responsible for its motion.
// "bj_rocket0" is the starting picture; the script also gets the renderer, fetched by GetComponent
// because Flyer does not hand it back.
engine::Prefab RocketTemplate() {
    return engine::Prefab(KEY_ROCKET, [](Transform* parent) {
        physics::Rigidbody2D* body = nullptr;
        GameObject* rocket =
            Flyer("Rocket", parent, "bj_rocket0", Color::FromBytes(230, 90, 60), 0.3f, physics::BodyDef::ScriptMoved(), body);
        auto* script = rocket->AddComponent<BoxJumpObstacle>();
        script->thisRbd = body;
        script->thisTransform = rocket->transform();
        script->thisSprite = rocket->GetComponent<render::SpriteRenderer>();
        script->effectTouchObj = Burst("rocketBurst", rocket->transform(), Color::FromBytes(255, 170, 80, 200), 1.0f, 0.5f)->transform();
        return rocket;
    });
}

// The drift comes from the body's gravity scale, taken from BoxJumpStarBubble so that physics and
// script share one number. Its radius of 0.45 makes a larger target than the 0.3 of the ice cream
// and the rocket, and the frozen rotation keeps the star upright.
engine::Prefab BubbleTemplate() {
    return engine::Prefab(KEY_BUBBLE, [](Transform* parent) {
        physics::Rigidbody2D* body = nullptr;
        GameObject* bubble = Flyer("StarBubble", parent, "bj_starBubble", Color::FromBytes(255, 225, 60), 0.45f,
                                   physics::BodyDef{.gravityScale = BoxJumpStarBubble::kDrift, .freezeRotation = true}, body);
        auto* script = bubble->AddComponent<BoxJumpStarBubble>();
        script->thisRbd = body;
        script->thisTransform = bubble->transform();
        script->bubbleEffect = Burst("bubblePop", bubble->transform(), Color::FromBytes(255, 245, 160, 200), 1.2f, 0.5f)->transform();
        return bubble;
    });
}

// Unlike the pooled templates, the character is created switched on, since it stands in the scene
// from the beginning.
engine::Prefab CharacterTemplate() {
    return engine::Prefab(KEY_CHARACTER, [](Transform* parent) {
        GameObject* character = GameObject::Create("Character", parent);
        character->tag = CONSTANT_VARIABLE::TAG_PLAYER;
        character->layer = kLayerPlayer;
        // The origin is the middle of the body, so half its height is added to put the feet
        // exactly on the ground: -4.845 + 0.5 = -4.345.
        character->transform()->localPosition = {0.0f, kGroundTop + kCharacterHeight * 0.5f, 0.0f};
        render::AddSpriteRenderer(character, {.sprite = "bj_character", .color = Color::FromBytes(250, 205, 150),
                                              .size = {kCharacterWidth, kCharacterHeight}, .sortingOrder = kOrderCharacter});
        // A body moved by the solver, so jumps and landings come from forces. Mass and gravity
        // scale set the jump height together with the impulse; changing either changes which boxes
        // can be cleared. Frozen rotation stops the character from tipping over on a box edge.
        character->AddComponent<physics::Rigidbody2D>(
            physics::BodyDef{.mass = 1.0f, .gravityScale = kCharacterGravity, .freezeRotation = true});
        character->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {kCharacterWidth, kCharacterHeight}});
        render::AddAnimator(character, {.controller = CharacterController()});
        auto* script = character->AddComponent<BoxJumpCharacter>();
        GameObject* feather = Burst("feather", character->transform(), Color::FromBytes(255, 255, 255, 180), 0.6f, 0.4f);
        // Moved to the feet: half of the height of 1 below the middle.
        feather->transform()->localPosition = {0.0f, -0.5f, 0.0f};
        script->objFeather = feather;
        GameObject* sparkle = Child("Effect", character->transform(), {0.0f, 0.6f, 0.0f});
        render::AddSpriteRenderer(sparkle, {.sprite = "bj_sparkle", .color = Color::FromBytes(255, 255, 200, 120),
                                            .size = {0.3f, 0.3f}, .sortingOrder = kOrderCharacter + 1});
        script->objEffect = sparkle;
        // Glow, Shield and shieldBreak are not stored in script fields here, so code that needs
        // them has to find them under the character by name; keep the names when editing. The glow
        // draws behind the character at 199, the shield in front at 202.
        GameObject* glow = Child("Glow", character->transform(), {}, false);
        render::AddSpriteRenderer(glow, {.sprite = "bj_glow", .color = Color::FromBytes(255, 230, 60, 110), .size = {1.3f, 1.5f},
                                         .sortingOrder = kOrderCharacter - 1});
        GameObject* shield = Child("Shield", character->transform(), {}, false);
        render::AddSpriteRenderer(shield, {.sprite = "bj_shield", .color = Color::FromBytes(90, 200, 255, 110),
                                           .size = {1.6f, 1.6f}, .sortingOrder = kOrderCharacter + 2});
        Burst("shieldBreak", character->transform(), Color::FromBytes(120, 210, 255, 200), 2.0f, 0.6f);
        return character;
    });
}

// The id is captured by value because the lambda runs long after this call has returned.
// GamePoolUnit::Create makes the object and receives the duration, so no DeactiveSelf is added as
// it is for the bursts.
engine::Prefab EffectTemplate(int objID) {
    return engine::Prefab(KEY_EFFECT + std::to_string(objID), [objID](Transform* parent) {
        const EffectLook look = LookOf(objID);
        GameObject* effect = GamePoolUnit::Create(look.name, parent, look.duration)->gameObject();
        render::AddSpriteRenderer(effect, {.sprite = std::string("bj_") + look.name, .color = look.color,
                                           .size = {look.size, look.size}, .sortingOrder = kOrderEffect});
        return effect;
    });
}

// Wraps the shared brand template and adds to each instance. Both variants use the same key, so
// they cannot be told apart by name in the catalogue.
engine::Prefab BrandTemplate(bool withCharacter) {
    const engine::Prefab placement = brand::GameBrandTemplate(kBoxJumpGameScene, {.useMainSprite = true});
    return engine::Prefab(KEY_BRAND, [placement, withCharacter](Transform* parent) {
        GameObject* brandArt = placement.Instantiate(parent);
        // The instance can be null and the resources node can be absent. In both cases the result
        // is returned as it is, without character skins.
        Transform* resources = brandArt ? brandArt->transform()->Find("additionalResources") : nullptr;
        if (!resources || !withCharacter) return brandArt;
        // Each set's character animations; only they are used, the object stays off.
        for (int i = 0; i < resources->childCount(); ++i) {
            // One skin goes under each child of the resources node, so the number of skins follows
            // the number of brand sets.
            GameObject* skin = Child("character", resources->GetChild(i), {}, false);
            render::AddAnimator(skin, {.controller = BrandCharacterController()});
        }
        return brandArt;
    });
}

// Keys are taken from the prefabs themselves, so a template and its catalogue entry cannot drift
// apart. A new template has to be added to this list to become loadable by key.
void RegisterBoxJumpTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    for (engine::Prefab prefab : {BoxTemplate(), TNTTemplate(), BuildingTemplate(), IceCreamTemplate(), RocketTemplate(),
                                  BubbleTemplate(), CharacterTemplate(), BoxJumpEmoji::Template(), BrandTemplate(true)})
        catalog.RegisterTemplate(prefab.name(), prefab);
    // The key is put together here in the same way as inside EffectTemplate; change both together.
    // An effect id left out of this list has no catalogue entry.
    for (int id : {BoxJumpPoolManager::OBJ_ID_BOM, BoxJumpPoolManager::OBJ_ID_POW, BoxJumpPoolManager::OBJ_ID_DUST,
                   BoxJumpPoolManager::OBJ_ID_POFF, BoxJumpPoolManager::OBJ_ID_PERFECT})
        catalog.RegisterTemplate(KEY_EFFECT + std::to_string(id), EffectTemplate(id));
}

} // namespace boxjump
