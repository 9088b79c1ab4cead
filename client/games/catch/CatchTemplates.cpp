/*
 * Builds the game's prefabs in code: jewels, cloud, ground, rain and tray. Each template function
 * pairs a key with a builder, which makes the object under the given parent when the prefab is
 * instantiated. JewelBody gives all jewels the same body, layer and trigger, and the scripts are
 * then wired to the parts they drive. RegisterCatchTemplates enters the prefabs in the main
 * catalog under their own names. Tags, layers and positions set here have to agree with what the
 * game scripts test for.
 */
#include "client/games/catch/CatchTemplates.hpp"

#include <array>
#include <memory>

#include "client/games/catch/CatchJewelBonus.hpp"
#include "client/games/catch/CatchJewelObject.hpp"
#include "client/games/catch/CatchMovement.hpp"
#include "client/games/catch/CatchThunderObject.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/AnimatorDef.hpp"
#include "platform/render/ParticleSystemDef.hpp"
#include "platform/render/SpriteRendererDef.hpp"

namespace catchgame {

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// Higher values are drawn in front, so a jewel passes in front of the bolt but behind the tray,
// and the tray's slots show on top of it.
enum Order { kOrderRain = -5, kOrderCloud = 0, kOrderBolt = 1, kOrderJewel = 2, kOrderTray = 3, kOrderSlot = 4, kOrderCharacter = 5 };

// Indexed by jewel kind. A new kind needs a colour here too, as the array is sized by kNormalKinds
// and missing entries would be default colours.
const std::array<Color, kNormalKinds> kKindColors{Color::FromBytes(235, 60, 80), Color::FromBytes(70, 140, 255),
                                                   Color::FromBytes(60, 210, 120), Color::FromBytes(185, 90, 230)};

// A jewel is heavy enough that its launch spin (2 to 7 N m s) turns it a few times a second.
constexpr physics::BodyDef kJewelBody{.mass = 20.0f, .gravityScale = 0.0f};
// Trigger radius of a jewel of size 0.55; other sizes scale it in proportion.
constexpr float kJewelRadius = 0.28f;

GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->localPosition = at;
    return child;
}

/// The falling body every jewel shares: switched off, on the jewel layer, a trigger circle.
GameObject* JewelBody(const std::string& name, Transform* parent, const std::string& sprite, Color color, float size,
                      physics::Rigidbody2D*& body) {
    // Created switched off, as jewels wait in a pool until LaunchJewel switches them on.
    GameObject* jewel = GameObject::Create(name, parent, false);
    jewel->layer = kLayerJewel;
    render::AddSpriteRenderer(jewel, {.sprite = sprite, .color = color, .size = {size, size}, .sortingOrder = kOrderJewel});
    // Handed back through the reference so that the caller can give it to its own script.
    body = jewel->AddComponent<physics::Rigidbody2D>(kJewelBody);
    // Keeps the trigger in step with the art: the jackpot jewel of size 0.7 gets 0.28 * 0.7 /
    // 0.55, about 0.36.
    jewel->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kJewelRadius * size / 0.55f, .isTrigger = true});
    return jewel;
}

GameObject* BuildJewel(Transform* parent, int indexCode, const std::string& sprite, Color color, float size) {
    physics::Rigidbody2D* body = nullptr;
    GameObject* jewel = JewelBody(indexCode < 0 ? "JewelJackpot" : "JewelNormal" + std::to_string(indexCode), parent,
                                  sprite, color, size, body);
    auto* script = jewel->AddComponent<CatchJewelObject>();
    script->rbd2d = body;
    script->thisTransform = jewel->transform();
    // Awake picks the jewel's points by this code, so it has to be set while the jewel is still
    // switched off.
    script->indexCode = indexCode;
    return jewel;
}

std::shared_ptr<const render::AnimatorController> CloudController() {
    using render::AnimatorConditionMode;
    // Built on the first call and shared by every cloud, which is possible because it is constant.
    // The cloud appears once, then loops in the waiting state until the trigger fires, then
    // strikes. No transition leaves the strike, so the event at the end of that clip is the last
    // one the controller raises.
    static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
        .name = "catchCloud",
        .parameters = {{.name = CatchGameSingleton::TRIGGER_NEXT, .type = render::AnimatorControllerParameterType::Trigger}},
        .states = {{.name = STATE_APPEAR,
                    .clip = {.name = "cloudAppear", .length = kCloudAppearLength, .events = {{kCloudAppearLength, "change2Prepare"}}}},
                   {.name = STATE_WAIT, .clip = {.name = "cloudWait", .length = 1.0f, .loop = true}},
                   {.name = STATE_STRIKE,
                    .clip = {.name = "cloudStrike",
                             .length = kCloudStrikeLength,
                             .events = {{0.05f, "onStrikeThunder"}, {kCloudStrikeLength, "onDisapearThunder"}}}}},
        .transitions = {{.from = STATE_APPEAR, .to = STATE_WAIT, .exitTime = 1.0f},
                        {.from = STATE_WAIT, .to = STATE_STRIKE, .conditions = {{AnimatorConditionMode::If, CatchGameSingleton::TRIGGER_NEXT}}}},
    });
    return controller;
}

} // namespace

engine::Prefab JewelNormalTemplate(int kind) {
    const std::string key = KEY_JEWEL_NORMAL + std::to_string(kind);
    // The builder runs later, once per instance, so it captures the kind by value. The colour
    // index wraps around, which keeps a kind beyond the table from reading past its end.
    return engine::Prefab(key, [kind](Transform* parent) {
        return BuildJewel(parent, kind, "catch_gem" + std::to_string(kind), kKindColors[static_cast<size_t>(kind) % kKindColors.size()], 0.55f);
    });
}

std::vector<engine::Prefab> JewelNormalTemplates() {
    std::vector<engine::Prefab> out;
    // The place in the list equals the jewel's indexCode, which CatchJewelObject uses to find its
    // queue. Another order would send jewels back to the wrong pool.
    for (int k = 0; k < kNormalKinds; ++k) out.push_back(JewelNormalTemplate(k));
    return out;
}

engine::Prefab JewelJackpotTemplate() {
    return engine::Prefab(KEY_JEWEL_JACKPOT, [](Transform* parent) {
        // The code -1 marks the jackpot jewel: any negative value selects the jackpot points and
        // the jackpot queue.
        return BuildJewel(parent, -1, "catch_gemJackpot", Color::FromBytes(255, 200, 40), 0.7f);
    });
}

engine::Prefab JewelBonusTemplate() {
    return engine::Prefab(KEY_JEWEL_BONUS, [](Transform* parent) {
        physics::Rigidbody2D* body = nullptr;
        GameObject* jewel = JewelBody("JewelBonus", parent, "catch_gemBonus", Color::FromBytes(120, 255, 240), 0.65f, body);
        auto* script = jewel->AddComponent<CatchJewelBonus>();
        script->rbd2d = body;
        script->thisTransform = jewel->transform();
        // The spark: one flash on the tray, which switches itself off.
        GameObject* spark = GameObject::Create("Spark", jewel->transform(), false);
        // No steady emission, just one particle at time 0 that lives 0.4 s.
        render::AddParticleSystem(spark, {.duration = 0.4f, .loop = false, .startLifetime = {0.4f}, .startSize = {1.1f},
                                          .startColor = Color::FromBytes(255, 250, 170), .rateOverTime = 0.0f, .bursts = {{0.0f, 1}}});
        // Slightly longer than the particle's 0.4 s, so the flash is not cut short. Once off, the
        // spark can be switched on again by the next catch.
        spark->AddComponent<DeactiveSelf>()->_duration = 0.5f;
        // It is built under the jewel, and CatchJewelBonus moves it to the tray in Awake.
        script->sparkEffect = spark;
        return jewel;
    });
}

engine::Prefab CloudTemplate() {
    return engine::Prefab(KEY_CLOUD, [](Transform* parent) {
        GameObject* cloud = GameObject::Create("Cloud", parent, false);
        cloud->layer = kLayerCloud;
        // Moved by script, yet it must meet the tray: a dynamic body without gravity.
        cloud->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        render::AddSpriteRenderer(cloud, {.sprite = "catch_cloud", .color = Color::FromBytes(120, 125, 140), .size = {1.7f, 0.9f},
                                          .sortingOrder = kOrderCloud});
        // The animator sits on the cloud itself, the same object that carries the script.
        auto* animator = render::AddAnimator(cloud, {.controller = CloudController()});
        // The bolt reaches from the cloud down past the tray.
        GameObject* bolt = GameObject::Create("Petir", cloud->transform(), false);
        bolt->layer = kLayerCloud;
        // The centre is 3.6 below the cloud and the bolt is 6.4 long, so it spans 0.4 to 6.8
        // below. For a cloud at y 3.25 the tip is at -3.55, just under the catcher's lower edge at
        // -3.475. Raising the cloud or shortening the bolt by 0.1 would leave part of the catcher
        // uncovered.
        bolt->transform()->localPosition = {0.0f, -3.6f, 0.0f};
        render::AddSpriteRenderer(bolt, {.sprite = "catch_bolt", .color = Color::FromBytes(255, 240, 90), .size = {0.35f, 6.4f},
                                         .sortingOrder = kOrderBolt});
        // The same size as the art, so the bolt strikes exactly where it is seen. It is created
        // switched off and does not strike until it is switched on.
        bolt->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.35f, 6.4f}, .isTrigger = true});
        auto* script = cloud->AddComponent<CatchThunderObject>();
        script->petirAnime = animator;
        script->objPetir = bolt;
        return cloud;
    });
}

engine::Prefab GroundTemplate() {
    return engine::Prefab(KEY_GROUND, [](Transform* parent) {
        GameObject* ground = GameObject::Create("Ground", parent);
        // The jewels recognise the ground by this tag; without it a missed jewel would never
        // return to its pool.
        ground->tag = CONSTANT_VARIABLE::TAG_GROUND;
        // With a height of 1 the upper edge lies at y -5.3, well below the tray at -3.5. The width
        // of 30 also catches jewels that drift far sideways.
        ground->transform()->localPosition = {0.0f, -5.8f, 0.0f};
        ground->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {30.0f, 1.0f}, .isTrigger = true});
        return ground;
    });
}

engine::Prefab RainTemplate() {
    return engine::Prefab(KEY_RAIN, [](Transform* parent) {
        GameObject* rain = GameObject::Create("Rain", parent);
        // Slanted streaks over the sky.
        for (int i = 0; i < 14; ++i) {
            // Spreads the streaks evenly without random numbers. x runs from -3.0 to 2.85, while
            // (i * 7) % 5 cycles through 0, 2, 4, 1, 3, giving heights of 4.2, 1.6, -1.0, 2.9 and
            // 0.3 before repeating.
            GameObject* streak = Child("Streak", rain->transform(),
                                       {-3.0f + 0.45f * static_cast<float>(i), 4.2f - static_cast<float>((i * 7) % 5) * 1.3f, 0.0f});
            streak->transform()->localEulerAngles = {0.0f, 0.0f, 15.0f};
            render::AddSpriteRenderer(streak, {.sprite = "catch_rain", .color = Color::FromBytes(170, 200, 255, 90),
                                               .size = {0.04f, 0.9f}, .sortingOrder = kOrderRain});
        }
        return rain;
    });
}

engine::Prefab NampanTemplate() {
    return engine::Prefab(KEY_NAMPAN, [](Transform* parent) {
        GameObject* nampan = GameObject::Create("Nampan", parent);
        nampan->transform()->localPosition = {0.0f, CatchMovement::kTrayY, 0.0f};
        // Moved by the finger, yet it must meet the jewels and the bolts.
        nampan->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());

        // The art takes the finger: nearer the camera than anything falling, and wider than the tray.
        GameObject* art = Child("TrayArt", nampan->transform(), {0.0f, 0.0f, -1.0f});
        render::AddSpriteRenderer(art, {.sprite = "catch_tray", .color = Color::FromBytes(205, 150, 80), .size = {1.8f, 0.45f},
                                        .sortingOrder = kOrderTray});
        // Only takes the drag. It has no tray tag, so a jewel touching this larger area is not
        // caught.
        art->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {2.4f, 2.4f}, .offset = {0.0f, 0.6f}, .isTrigger = true});
        // The script sits on the art but moves the tray's root, so the catcher, slots, character
        // and magnet all follow. Its movement limit comes from the sprite on this object.
        art->AddComponent<CatchMovement>()->nampanTransform = nampan->transform();

        GameObject* catcher = Child("Catcher", nampan->transform(), {0.0f, 0.2f, 0.0f});
        // Only this child carries the tray tag, which makes its narrow box the whole catching
        // area.
        catcher->tag = CONSTANT_VARIABLE::TAG_NAMPAN;
        catcher->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1.7f, 0.35f}, .isTrigger = true});

        GameObject* slots = Child("JewelSlots", nampan->transform(), {0.0f, 0.22f, 0.0f});
        // The slots run from x -0.6 to the right in steps of 0.3; at 0.26 wide they leave small
        // gaps. They start without a sprite and show nothing until a jewel is caught.
        for (int i = 0; i < kNampanSlots; ++i)
            render::AddSpriteRenderer(Child("Slot", slots->transform(), {-0.6f + 0.3f * static_cast<float>(i), 0.0f, 0.0f}),
                                      {.size = {0.26f, 0.26f}, .sortingOrder = kOrderSlot});
        render::AddSpriteRenderer(Child("BonusSlot", slots->transform(), {0.0f, 0.3f, 0.0f}),
                                  {.size = {0.32f, 0.32f}, .sortingOrder = kOrderSlot});

        GameObject* character = Child("Character", nampan->transform(), {0.0f, 1.0f, 0.0f});
        render::AddSpriteRenderer(character, {.sprite = "catch_char", .color = Color::FromBytes(250, 215, 170), .size = {1.1f, 1.4f},
                                              .sortingOrder = kOrderCharacter});
        // In the same place as the character, because a stun hides one and shows the other. It
        // starts hidden.
        GameObject* stun = Child("Electric", nampan->transform(), {0.0f, 1.0f, 0.0f});
        render::AddSpriteRenderer(stun, {.sprite = "catch_charStun", .color = Color::FromBytes(255, 255, 120), .size = {1.3f, 1.6f},
                                         .sortingOrder = kOrderCharacter});
        stun->SetActive(false);

        // The power-up: pulls the jewels within reach toward the tray.
        GameObject* magnet = Child("Magnet", nampan->transform(), {0.0f, 0.4f, 0.0f});
        // The disc's diameter is twice the effector's radius, so the player sees the real reach of
        // the pull.
        render::AddSpriteRenderer(magnet, {.sprite = "catch_magnet", .color = Color::FromBytes(255, 90, 90, 70),
                                           .size = {2.0f * kMagnetRadius, 2.0f * kMagnetRadius}, .sortingOrder = kOrderRain});
        auto* pull = magnet->AddComponent<physics::PointEffector2D>();
        pull->radius = kMagnetRadius;
        pull->forceMagnitude = kMagnetForce;
        pull->linearDamping = kMagnetDamping;
        // The mask holds one bit per layer, so layer 8 would give 256. All jewels share the jewel
        // layer, bonus and jackpot included, and objects on other layers are not pulled.
        pull->colliderMask = 1 << kLayerJewel;
        // Stays off until the power-up runs, since an active effector would pull from the first
        // frame.
        magnet->SetActive(false);
        return nampan;
    });
}

void RegisterCatchTemplates() {
    content::TemplateCatalog& catalog = content::TemplateCatalog::Main();
    // Each prefab is registered under the key it was built with, so the key is written in one
    // place only.
    for (engine::Prefab& jewel : JewelNormalTemplates()) catalog.RegisterTemplate(jewel.name(), jewel);
    for (engine::Prefab prefab : {JewelJackpotTemplate(), JewelBonusTemplate(), CloudTemplate(), GroundTemplate(), RainTemplate(),
                                  NampanTemplate()})
        catalog.RegisterTemplate(prefab.name(), prefab);
}

} // namespace catchgame
