/*
 * Builds the match interface in code on one camera-space canvas. Each piece is created under the
 * canvas root and handed to the object that drives it: the clock, pause button and sign animation
 * to the manager, the counter and touch effect to the AbilityManager made here, the progress text
 * to its displayer. The caller gets back the canvas and the AbilityManager. Button clicks go
 * through handles, so a click after the target is gone does nothing.
 */
#include "client/match/MatchHud.hpp"

#include "client/match/AbilityManager.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameTaskProgressDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

using engine::Color;
using engine::Vector2;
using ui::RectSpec;

MatchHud BuildMatchHud(GameManagerPVP& manager, engine::Camera* camera, engine::Vector2 referenceResolution) {
    const Color panel = Color::FromBytes(28, 34, 70, 220);
    const Color gold = Color::FromBytes(255, 205, 60);
    ui::Canvas* canvas = ui::CreateCanvas("CanvasGame", nullptr,
                                          {.renderMode = ui::RenderMode::ScreenSpaceCamera,
                                           .worldCamera = camera,
                                           .sortingOrder = 10,
                                           .referenceResolution = referenceResolution});
    // GameSingletonManager::Start finds the canvas by this tag and aborts the match without it, so
    // the interface has to be built before that Start runs.
    canvas->gameObject()->tag = CONSTANT_VARIABLE::TAG_CANVAS_ACTIVE;
    engine::Transform* root = canvas->transform();

    ui::Image* clock = ui::CreateImage("TimerBox", root,
                                       {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {130, -70}, .sizeDelta = {200, 80}},
                                       {.color = panel, .raycastTarget = false});
    manager.txtTimer = ui::CreateText("TxtTimer", clock->transform(), RectSpec::Stretch(), {.text = "0:0", .fontSize = 48});

    engine::Handle<GameManagerPVP> self(&manager);
    // Anchored to the top right corner, so both offsets are negative to move it inward: on a 720 x
    // 1280 canvas it sits at x 640, y 1210, counted from the bottom left.
    ui::Button* pause = ui::CreateButton("BtnPause", root,
                                         {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-80, -70}, .sizeDelta = {100, 100}},
                                         {.color = gold}, "II");
    pause->onClick.AddPersistentListener(&manager, [self] {
        if (self) self->BtnAction_pauseGame();
    });
    manager.btnObjPause = pause->gameObject();

    MatchHud hud{.canvas = canvas};
    engine::GameObject* abilityRoot = ui::CreateUIObject(
        "Ability", root, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .anchoredPosition = {-110, 130}, .sizeDelta = {160, 160}});
    // The component sits on the group object, not on the button; the button only forwards its
    // clicks to it.
    hud.ability = abilityRoot->AddComponent<AbilityManager>();
    ui::Button* power = ui::CreateButton("BtnAbility", abilityRoot->transform(), RectSpec::Stretch(),
                                         {.color = Color::FromBytes(120, 210, 255)}, "Power");
    engine::Handle<AbilityManager> ability(hud.ability);
    power->onClick.AddPersistentListener(hud.ability, [ability] {
        if (ability) ability->BtnAction_activeAbility();
    });
    hud.ability->txtCounterAbility = ui::CreateText("TxtCounter", abilityRoot->transform(),
                                                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {60, 60}},
                                                    {.text = "0", .fontSize = 36, .color = gold});
    // Covers the whole canvas and is created after the buttons, so raycastTarget is off to keep it
    // from taking their taps.
    ui::Image* touch = ui::CreateImage("TouchEffect", root, RectSpec::Stretch(),
                                       {.color = Color::FromBytes(120, 210, 255, 60), .raycastTarget = false});
    touch->gameObject()->AddComponent<DeactiveSelf>()->_duration = 0.5f;
    touch->gameObject()->SetActive(false);
    hud.ability->touchEffect = touch->gameObject();

    // No text is given: the displayer fills it in on Start in a mission match and hides the object
    // in other modes.
    ui::Text* progress = ui::CreateText("TxtTaskProgress", root,
                                        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -290}, .sizeDelta = {400, 50}},
                                        {.fontSize = 36});
    progress->gameObject()->AddComponent<GameTaskProgressDisplayer>()->textProgress = progress;

    engine::GameObject* notice = ui::CreateUIObject("NoticePanel", root, RectSpec::Stretch());
    // The backdrop spans the canvas too, so it must also let taps through to the pause and
    // power-up buttons.
    ui::CreateImage("Backdrop", notice->transform(), RectSpec::Stretch(), {.color = Color::FromBytes(0, 0, 0, 110), .raycastTarget = false});
    ui::Text* sign = ui::CreateText("NotifSign", notice->transform(), {.sizeDelta = {640, 200}},
                                    {.text = "Siap... Mulai!", .fontSize = 96, .color = gold});
    auto* anim = sign->gameObject()->AddComponent<render::Animation>();
    // The sign must not start by itself when the scene opens; a clip has to be played by name.
    anim->playAutomatically = false;
    // The clip lengths come from the header constants, 1.1 s for the ready sign and 2 s for the
    // ending one. Code that waits for a sign should use the same constants, or the two drift
    // apart.
    anim->AddClip("SiapMulai", kSignReadyLength);
    anim->AddClip("gameEnding", kSignEndingLength);
    manager.notifSignAnim = anim;
    return hud;
}
