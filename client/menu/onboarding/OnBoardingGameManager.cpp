/*
 * Leads from the first match's result back to the menu once, by the exit it was given or else by
 * the loading screen.
 */
#include "client/menu/onboarding/OnBoardingGameManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"

void OnBoardingGameManager::Start() {
    if (canvas) canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
}

void OnBoardingGameManager::BtnAction_BackToMenu() {
    // The flag is set at the first press and not cleared here, so a second press cannot leave
    // twice or send the tracking event again.
    if (flag) return;
    flag = true;
    menu::Click();
    if (backToMenu)
        backToMenu();
    else if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
    gameObject()->SetActive(false);
    AnalyticEventModel::SendOnboardingTrackerData("Game", 0);
}
