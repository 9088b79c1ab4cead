// The in-match templates, laid out on the 720 x 1280 reference canvas
// (landscape layouts on 1280 x 720) and, for the world effects, in world
// units in front of the main camera.
#include "client/match/MatchTemplates.hpp"

#include <memory>

#include "client/match/DeactiveSelf.hpp"
#include "client/match/GameComboEffect.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/match/MatchMakingWaitingManager.hpp"
#include "client/match/PauseManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui::RectSpec;

// The fourth byte is alpha: 235 of 255 is about 0.92, so a little of the match shows through the
// panels that use this colour.
const Color kPanel = Color::FromBytes(28, 34, 70, 235);
const Color kGold = Color::FromBytes(255, 205, 60);
const Color kInk = Color::FromBytes(30, 30, 30);

// Gives the canvas size that layout numbers are written against. Turning the screen swaps width
// and height, so an offset that fits one orientation may fall outside the other; hence the paired
// values chosen by portrait in the builders below.
engine::Vector2 Reference(bool portrait) { return portrait ? Vector2{720, 1280} : Vector2{1280, 720}; }

// CreateButton is given only the fill colour, so the label is recoloured afterwards to stay dark
// on bright fills. A button without a text child is returned as it is.
ui::Button* Button(std::string name, Transform* parent, Vector2 at, std::string label, Color color) {
    ui::Button* button =
        ui::CreateButton(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = {300, 96}}, {.color = color}, std::move(label));
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) text->color = kInk;
    return button;
}

// ---- Pause panel -----------------------------------------------------------

engine::Prefab PausePanel(bool portrait) {
    // The builder captures portrait by value, so it does not depend on PausePanel's parameter
    // still existing when the template is built.
    return engine::Prefab(portrait ? match_keys::PauseVertical : match_keys::PauseHorizontal, [portrait](Transform* parent) {
        // One controller serves every pause panel of both orientations: it is created on the
        // builder's first run and is const from then on. The names tie it to PauseManager, which
        // hashes "trg_resume" and registers "EventPlayGo"; renaming either on one side breaks the
        // link. The event time 1.8 is 3 x 0.6 and leaves 0.6 s of the 2.4 s for the go. It is a
        // literal, so changing RESUME_SECONDS does not move it.
        static const auto controller = std::make_shared<const render::AnimatorController>(render::AnimatorController{
            .name = "pauseResume",
            .parameters = {{.name = "trg_resume"}},
            .states = {{.name = "Idle", .clip = {.name = "pauseIdle", .loop = true}},
                       // 3, 2, 1 at 0.6 s each, then the go.
                       {.name = "Ready321", .clip = {.name = "ready321", .length = PauseManager::RESUME_SECONDS,
                                                     .events = {{1.8f, "EventPlayGo"}}}}},
            .transitions = {{.to = "Ready321", .conditions = {{render::AnimatorConditionMode::If, "trg_resume"}}},
                            {.from = "Ready321", .to = "Idle", .exitTime = 1.0f}},
        });
        // Starts inactive because PauseManager::Update adds to the paused time on each frame it
        // runs. BtnAction_pause switches this object on, and resuming or confirming the quit
        // switches it off.
        ui::Canvas* canvas = ui::CreateCanvas("CanvasPause", parent,
                                              {.sortingOrder = 60, .referenceResolution = Reference(portrait), .active = false});
        auto* pause = canvas->gameObject()->AddComponent<PauseManager>();
        auto* animator = canvas->gameObject()->AddComponent<render::Animator>();
        animator->SetController(controller);
        // BtnAction_pause sets the time scale to 0. On scaled time the countdown clip would stand
        // still and never reach its event, while EnumResume321, which waits in real time, would
        // still close the panel after 2.4 s.
        animator->updateMode = render::AnimatorUpdateMode::UnscaledTime;
        pause->pauseAnimator = animator;
        // Created before the content so that it lies behind it; alpha 150 of 255, about 0.59, dims
        // the frozen match without hiding it.
        ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color::FromBytes(0, 0, 0, 150)});

        ui::Image* content = ui::CreateImage("ContentPause", canvas->transform(),
                                             {.sizeDelta = portrait ? Vector2{560, 620} : Vector2{760, 460}}, {.color = kPanel});
        ui::CreateText("TxtTitle", content->transform(), {.anchoredPosition = {0, portrait ? 200.0f : 140.0f}, .sizeDelta = {500, 90}},
                       {.text = "Jeda", .fontSize = 64, .color = kGold});
        // The click listeners hold this handle instead of the raw pointer and test it first, so a
        // click after the component is gone does nothing.
        engine::Handle<PauseManager> self(pause);
        ui::Button* resume = Button("BtnResume", content->transform(), {0, portrait ? 20.0f : 10.0f}, "Lanjut", kGold);
        // Code 2 starts EnumResume321. The match stays frozen during the countdown, and time runs
        // again only at its end.
        resume->onClick.AddPersistentListener(pause, [self] {
            if (self) self->btnAction_pauseChoice(2);
        });
        // Sits 140 below the resume button in portrait and 130 in landscape, which leaves 44 or 34
        // free between buttons 96 high. Its code 0 opens the yes/no prompt; the panel closes only
        // on a yes.
        ui::Button* quit = Button("BtnQuit", content->transform(), {0, portrait ? -120.0f : -120.0f}, "Keluar",
                                  Color::FromBytes(230, 90, 80));
        quit->onClick.AddPersistentListener(pause, [self] {
            if (self) self->btnAction_pauseChoice(0);
        });
        pause->objContentPause = content->gameObject();
        pause->progressParent = content->transform();

        // Starts in the opposite state to ContentPause. EnumResume321 swaps the two for the
        // countdown and swaps them back when it ends, so the next pause opens on the buttons
        // again.
        GameObject* ready = ui::CreateUIObject("ContentReady321", canvas->transform(), {.sizeDelta = {600, 300}, .active = false});
        ui::CreateText("TxtCountdown", ready->transform(), RectSpec::Stretch(), {.text = "3  2  1", .fontSize = 120, .color = kGold});
        pause->objContentReady321 = ready;
        return canvas->gameObject();
    });
}

// ---- Score and combo display -----------------------------------------------

engine::Prefab ScoreCombo(bool portrait) {
    return engine::Prefab(portrait ? match_keys::ScoreComboVerti : match_keys::ScoreComboHori, [portrait](Transform* parent) {
        GameObject* root = ui::CreateUIObject("ScoreCombo", parent, RectSpec::Stretch());
        auto* keeper = root->AddComponent<GameScoreManagerPVP>();
        // Both anchors are the middle of the top edge, so the offset counts down from there: 150
        // in portrait, 70 in landscape. The box keeps its distance from the top when the real
        // screen is taller than the reference.
        const RectSpec top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, portrait ? -150.0f : -70.0f},
                           .sizeDelta = {420, 90}};
        ui::Image* scoreBox = ui::CreateImage("ScoreBox", root->transform(), top, {.color = kPanel, .raycastTarget = false});
        keeper->txtScoreUI = ui::CreateText("TxtScore", scoreBox->transform(), RectSpec::Stretch(), {.text = "0", .fontSize = 60});
        // A child of the root, not of the score box, so it repeats the top anchor and has its own
        // offset: 75 below the box in portrait, 65 in landscape.
        keeper->txtMultiple =
            ui::CreateText("TxtMultiple", root->transform(),
                           {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, portrait ? -225.0f : -135.0f},
                            .sizeDelta = {420, 50}},
                           {.fontSize = 36, .color = kGold});

        // Anchored to the top right corner, so the negative offsets pull it inwards. It is
        // inactive at first, which keeps the starting text "X0" off the screen until the counter
        // is switched on.
        GameObject* counter = ui::CreateUIObject(
            "ComboCounter", root->transform(),
            {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {portrait ? -120.0f : -160.0f, portrait ? -300.0f : -180.0f},
             .sizeDelta = {200, 100}, .active = false});
        // Automatic play is off so that activating the counter does not start a clip by itself.
        // Both clips are added under GameScoreManagerPVP's own constants, so the names it plays
        // and the names stored here cannot drift apart.
        auto* anim = counter->AddComponent<render::Animation>();
        anim->playAutomatically = false;
        anim->AddClip(GameScoreManagerPVP::ANIM_COMBO_IN, 0.25f);
        anim->AddClip(GameScoreManagerPVP::ANIM_COMBO_OUT, 0.35f);
        keeper->objComboCounter = counter;
        keeper->txtComboCounter = ui::CreateText("TxtCombo", counter->transform(), RectSpec::Stretch(),
                                                 {.text = "X0", .fontSize = 64, .color = kGold});

        // Puts each trigger on a child object of its own, since two components of the same type
        // are needed with different goals. Capturing by reference is fine because the lambda is
        // called only while this builder runs.
        auto trigger = [&](const char* name, const char* goal) {
            auto* t = GameObject::Create(name, root->transform())->AddComponent<GameTaskTriggerEvent>();
            t->goalId = goal;
            return t;
        };
        // The score trigger keeps the component's default change type; only the combo trigger
        // below overrides it.
        keeper->triggerTaskScore = trigger("TriggerScore", kScoreGoalId);
        keeper->triggerTaskCombo = trigger("TriggerCombo", kComboGoalId);
        keeper->triggerTaskCombo->changeType = CHANGE_TYPE::SET;  // a combo goal asks for one combo of N
        return root;
    });
}

// ---- Jackpot effect --------------------------------------------------------

render::ParticleSystem* Burst(GameObject* on, Color color, float size, bool loop) {
    // Adds a particle system in one of two modes. Looping emits 20 particles a second, which with
    // lifetimes of 0.6 to 1.2 s keeps about 18 alive. Otherwise the rate is 0 and a single burst
    // of 24 goes off at time 0, the last of them gone after 1.2 s. The object must not already
    // carry a particle system that should stay the only one.
    auto* particles = on->AddComponent<render::ParticleSystem>();
    particles->loop = loop;
    particles->duration = 1.0f;
    particles->startLifetime = render::MinMaxCurve(0.6f, 1.2f);
    particles->startSpeed = render::MinMaxCurve(1.0f, 3.0f);
    particles->startSize = size;
    particles->startColor = color;
    particles->rateOverTime = loop ? 20.0f : 0.0f;
    if (!loop) particles->bursts = {{0.0f, 24}};
    return particles;
}

engine::Prefab Jackpot(bool portrait) {
    return engine::Prefab(portrait ? match_keys::JackpotVerti : match_keys::JackpotHori, [portrait](Transform* parent) {
        // Hidden until the combo reaches the game's requirement.
        GameObject* root = GameObject::Create("JackpotEffect", parent, /*active=*/false);
        // The show clip is named by a literal here while the hide clip uses GameScoreManagerPVP's
        // constant, so code that plays the show clip has to spell "jackpotShow" exactly like this.
        auto* anim = root->AddComponent<render::Animation>();
        anim->playAutomatically = false;
        anim->AddClip("jackpotShow", 0.5f);
        anim->AddClip(GameScoreManagerPVP::ANIM_JACKPOT_HIDE, 0.5f);
        auto* frame = GameObject::Create("JackpotFrame", root->transform())->AddComponent<render::SpriteRenderer>();
        frame->sprite = "jackpotFrame";
        frame->color = Color::FromBytes(255, 200, 40, 90);
        // World units, not canvas units. The proportions follow the two reference screens: 5.6 /
        // 10 is close to 720 / 1280, and 17.8 / 10 is close to 1280 / 720.
        frame->size = portrait ? engine::Vector2{5.6f, 10.0f} : engine::Vector2{17.8f, 10.0f};
        // Above the combo effect's sprites, which Flash puts at 30, so the jackpot frame covers
        // them when both are up.
        frame->sortingOrder = 40;
        // Has its own inactive flag, so showing the root alone does not show the star burst; it
        // must be activated separately. The looping configEffect below is active and appears
        // together with the root.
        Burst(GameObject::Create("explodeStar", root->transform(), /*active=*/false), kGold, 0.3f, false);
        Burst(GameObject::Create("configEffect", root->transform()), Color::FromBytes(255, 240, 160), 0.15f, true);
        return root;
    });
}

// ---- Combo effect ----------------------------------------------------------

GameObject* Flash(std::string name, Transform* parent, Color color, engine::Vector2 size, float seconds, bool active) {
    // Makes one sprite of the combo effect. A positive seconds value attaches DeactiveSelf with
    // that duration; those sprites are created inactive here and wait to be switched on. With 0
    // there is no timer, and the sprite is created active under a hidden parent, so it appears and
    // disappears with that parent. Keep the two uses apart: an active sprite under an active
    // parent and without a timer would show from the start.
    GameObject* go = GameObject::Create(std::move(name), parent, active);
    auto* sprite = go->AddComponent<render::SpriteRenderer>();
    sprite->sprite = "comboFx";
    sprite->color = color;
    sprite->size = size;
    sprite->sortingOrder = 30;
    if (seconds > 0) go->AddComponent<DeactiveSelf>()->_duration = seconds;
    return go;
}

// Takes no orientation: the effect is built in world units and one template serves both layouts.
engine::Prefab ComboEffect() {
    return engine::Prefab(match_keys::ComboEffect, [](Transform* parent) {
        GameObject* root = GameObject::Create("ComboEffect", parent);
        auto* effect = root->AddComponent<GameComboEffect>();
        const Color wave = Color::FromBytes(120, 200, 255, 140);

        // The wave is hidden by its parent, and the circle is inactive as well, so both have to be
        // activated before the circle is seen. Light and star need only the parent. The effect
        // keeps them as transforms, the circle as an object.
        GameObject* wave1 = GameObject::Create("Wave1", root->transform(), false);
        effect->wave1Parent = wave1;
        effect->wave1Circle = Flash("Circle", wave1->transform(), wave, {1.5f, 1.5f}, 0.6f, false);
        effect->wave1Light = Flash("Light", wave1->transform(), wave, {0.5f, 0.3f}, 0, true)->transform();
        effect->wave1Star = Flash("Star", wave1->transform(), kGold, {0.4f, 0.4f}, 0, true)->transform();

        // Built with the same sizes and times as the first wave but as separate objects, so the
        // second can start while the first is still fading.
        GameObject* wave2 = GameObject::Create("Wave2", root->transform(), false);
        effect->wave2Parent = wave2;
        effect->wave2Circle = Flash("Circle", wave2->transform(), wave, {1.5f, 1.5f}, 0.6f, false);
        effect->wave2Light = Flash("Light", wave2->transform(), wave, {0.5f, 0.3f}, 0, true)->transform();
        effect->wave2Star = Flash("Star", wave2->transform(), kGold, {0.4f, 0.4f}, 0, true)->transform();

        // Two circles instead of circle, light and star. The larger one, 2.4 against 1.8, also
        // lasts 0.2 s longer: 0.8 s against 0.6 s.
        GameObject* wave3 = GameObject::Create("Wave3", root->transform(), false);
        effect->wave3Parent = wave3;
        effect->wave3Circle1 = Flash("Circle1", wave3->transform(), wave, {1.8f, 1.8f}, 0.6f, false);
        effect->wave3Circle2 = Flash("Circle2", wave3->transform(), wave, {2.4f, 2.4f}, 0.8f, false);

        // The bubbles at the screen edges belong to the third wave: hidden until it plays, hidden again with it.
        for (int side = 1; side <= 2; ++side) {
            GameObject* holder = GameObject::Create("StarBubble" + std::to_string(side) + "Parent", wave3->transform());
            // GameComboEffect receives the bubble's transform, not the holder's, so moving the
            // bubble locally leaves the holder where it is.
            Transform* bubble = Flash("StarBubble" + std::to_string(side), holder->transform(), kGold, {0.5f, 0.5f}, 0, true)->transform();
            (side == 1 ? effect->starBubble1 : effect->starBubble2) = bubble;
        }
        // The position in the vector is the grade, so the order of creation matters. Green rises
        // by 15 a step, from 150 for grade 0 to 225 for grade 5, which turns the colour from
        // orange to yellow.
        for (int grade = 0; grade < 6; ++grade)
            effect->comboGradeEffect.push_back(Flash("Grade" + std::to_string(grade), root->transform(),
                                                     Color::FromBytes(255, 150 + grade * 15, 60), {0.6f, 0.3f}, 1.0f, false));
        for (int star = 0; star < 4; ++star) {
            GameObject* fall = Flash("FallStar" + std::to_string(star), root->transform(), kGold, {0.3f, 0.3f}, 1.5f, false);
            // The sprite's timer is 1.5 s and the burst's particles live at most 1.2 s, so the
            // stars have time to fade out. Shortening the timer below 1.2 s could cut them off.
            Burst(fall, kGold, 0.2f, false);
            effect->fallStarEffect.push_back(fall);
        }
        return root;
    });
}

// ---- Waiting countdown -----------------------------------------------------

engine::Prefab SwordClash() {
    // Its 260 x 260 size equals that of the waiting screen's SwordParent, whose scale of 0.6
    // brings it down to 156 x 156 there.
    return engine::Prefab(match_keys::SwordClash, [](Transform* parent) {
        GameObject* root = ui::CreateUIObject("SwordClash", parent, {.sizeDelta = {260, 260}});
        ui::CreateImage("Swords", root->transform(), RectSpec::Stretch(), {.sprite = "swordClash", .color = kGold, .raycastTarget = false});
        Burst(root, Color::FromBytes(255, 250, 220), 0.2f, false);
        return root;
    });
}

engine::Prefab MatchWait(bool portrait) {
    return engine::Prefab(portrait ? match_keys::MatchWaitVerti : match_keys::MatchWaitHori, [portrait](Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas(
            "CanvasMatchWait", parent,
            {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingOrder = 80, .referenceResolution = Reference(portrait)});
        auto* wait = canvas->gameObject()->AddComponent<MatchMakingWaitingManager>();
        wait->canvas = canvas;
        // Only the template key is stored and no sword effect is built here. The key must
        // therefore be registered in the catalogue, which RegisterMatchTemplates does in its last
        // step.
        wait->refSwordParticle = match_keys::SwordClash;
        ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color::FromBytes(20, 26, 60)});

        // Landscape splits the screen in two, with the game details centred at -300 and the player
        // at +300. Portrait stacks both at 0. The texts are 600 wide, so in landscape they span
        // -600 to 0 and stay inside the left half.
        const float column = portrait ? 0.0f : -300.0f;
        wait->gameIcon = ui::CreateImage("GameIcon", canvas->transform(),
                                         {.anchoredPosition = {column, portrait ? 420.0f : 150.0f}, .sizeDelta = {220, 220}},
                                         {.raycastTarget = false});
        wait->txtGameName = ui::CreateText("TxtGameName", canvas->transform(),
                                           {.anchoredPosition = {column, portrait ? 260.0f : -20.0f}, .sizeDelta = {600, 70}},
                                           {.fontSize = 52, .color = kGold});
        wait->txtModeName = ui::CreateText("TxtModeName", canvas->transform(),
                                           {.anchoredPosition = {column, portrait ? 190.0f : -90.0f}, .sizeDelta = {600, 60}},
                                           {.fontSize = 40});
        wait->txtPrizeValue = ui::CreateText("TxtPrizeValue", canvas->transform(),
                                             {.anchoredPosition = {column, portrait ? 120.0f : -160.0f}, .sizeDelta = {600, 60}},
                                             {.fontSize = 44, .color = kGold});

        const float side = portrait ? 0.0f : 300.0f;
        GameObject* profile = ui::CreateUIObject("ProfileSelf", canvas->transform(),
                                                 {.anchoredPosition = {side, portrait ? -140.0f : 80.0f}, .sizeDelta = {240, 300}});
        // The loader fills the avatar, frame and name it is given here; this screen hands it no
        // score text, unlike the card on the result screens.
        auto* self = profile->AddComponent<ProfileAvatarFrameSelfLoader>();
        wait->profileSelf = self;
        GameObject* avatar = ui::CreateUIObject("Avatar", profile->transform(), {.anchoredPosition = {0, 40}, .sizeDelta = {180, 180}});
        self->selfAvatarImage = avatar->AddComponent<ui::RawImage>();
        // Created after the avatar so that it is drawn over it. Both share a centre, and 210
        // against 180 leaves a rim of 15 on each side.
        self->selfFrameImage = ui::CreateImage("Frame", profile->transform(), {.anchoredPosition = {0, 40}, .sizeDelta = {210, 210}},
                                               {.color = Color::FromBytes(255, 255, 255, 200), .raycastTarget = false});
        self->txtSelfName = ui::CreateText("TxtName", profile->transform(), {.anchoredPosition = {0, -100}, .sizeDelta = {320, 56}},
                                           {.fontSize = 36});

        // Between the player's name and the countdown, clear of both.
        GameObject* swords = ui::CreateUIObject("SwordParent", canvas->transform(),
                                                {.anchoredPosition = {0, portrait ? -370.0f : -40.0f}, .sizeDelta = {260, 260},
                                                 .scale = {0.6f, 0.6f}});
        wait->swordParent = swords->transform();
        // In portrait the name ends at -140 - 100 - 28 = -268 and this text begins at -540 + 60 =
        // -480. The scaled swords reach from -292 to -448, so 24 and 32 remain free. Recheck these
        // gaps when moving any of the three.
        wait->txtWaitCounter = ui::CreateText("TxtWaitCounter", canvas->transform(),
                                              {.anchoredPosition = {0, portrait ? -540.0f : -260.0f}, .sizeDelta = {200, 120}},
                                              {.text = "3", .fontSize = 110, .color = kGold});
        // Anchored to the bottom edge: 60 up with half its height of 100 leaves a margin of 10. It
        // stays inactive until it is switched on through objectDefaultBanner.
        ui::Image* banner = ui::CreateImage(
            "DefaultBanner", canvas->transform(),
            {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 60}, .sizeDelta = {640, 100}, .active = false},
            {.sprite = "defaultBannerPrematch", .color = Color::FromBytes(240, 240, 240)});
        wait->objectDefaultBanner = banner->gameObject();
        return canvas->gameObject();
    });
}

} // namespace

// Each key is chosen twice, here and inside the function that builds the prefab, and the two
// choices must agree. The combo and sword effects have no orientation, so they stay outside the
// loop and are registered once.
void RegisterMatchTemplates() {
    auto& catalog = content::TemplateCatalog::Main();
    for (bool portrait : {true, false}) {
        catalog.RegisterTemplate(portrait ? match_keys::PauseVertical : match_keys::PauseHorizontal, PausePanel(portrait));
        catalog.RegisterTemplate(portrait ? match_keys::ScoreComboVerti : match_keys::ScoreComboHori, ScoreCombo(portrait));
        catalog.RegisterTemplate(portrait ? match_keys::JackpotVerti : match_keys::JackpotHori, Jackpot(portrait));
        catalog.RegisterTemplate(portrait ? match_keys::MatchWaitVerti : match_keys::MatchWaitHori, MatchWait(portrait));
    }
    catalog.RegisterTemplate(match_keys::ComboEffect, ComboEffect());
    catalog.RegisterTemplate(match_keys::SwordClash, SwordClash());
}

// Written by hand in the order of registration: four portrait keys, four landscape keys, then the
// two shared ones. Nothing ties the list to the calls above, so a new template has to be added in
// both places.
std::vector<std::string> MatchTemplateKeys() {
    return {match_keys::PauseVertical,  match_keys::ScoreComboVerti, match_keys::JackpotVerti, match_keys::MatchWaitVerti,
            match_keys::PauseHorizontal, match_keys::ScoreComboHori, match_keys::JackpotHori,  match_keys::MatchWaitHori,
            match_keys::ComboEffect,    match_keys::SwordClash};
}
