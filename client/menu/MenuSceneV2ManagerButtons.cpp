// The menu controller's feature buttons and scene exits. The canvases are
// created by their content keys, so a feature's screen plugs in by
// registering its template; until then the creation fails and the button
// stays usable.
#include "client/menu/MenuSceneV2Manager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"

namespace {

// These keys are looked up in the content catalogue as they stand, so renaming one here without
// renaming its template turns that button's creation into a failure.
constexpr std::string_view kGameTaskKey = "prfGameTask_mainCanvas";
constexpr std::string_view kLotteryKey = "prfLottery_mainCanvas";
constexpr std::string_view kRouletteKey = "prfRoulette_mainCanvas";
constexpr std::string_view kAdjoeKey = "prfMission_mainCanvas";
constexpr std::string_view kTapJoyKey = "prfTapJoy_mainCanvas";
constexpr std::string_view kDailyRewardKey = "prfMenDailyReward_dailyReward";
constexpr std::string_view kReferalKey = "prfMenu_Referal";
constexpr std::string_view kSurveyKey = "prfMenu_Survey";
constexpr std::string_view kTierKey = "prfMenTier_tierProfile";

// Looked up on each press because the connector belongs to the current menu visit. With no
// connector the result is null, and the loader then creates the canvas as a scene root.
engine::Transform* CanvasRoot() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    return connector ? connector->canvasRootParent.Get() : nullptr;
}

} // namespace

void MenuSceneV2Manager::ButtonActionOpenGameTask() { CreateFeatureCanvas(kGameTaskKey); }
void MenuSceneV2Manager::BtnAction_OpenRaffleCoupon() { CreateFeatureCanvas(kLotteryKey); }
void MenuSceneV2Manager::ButtonActionOpenRoulette() { CreateFeatureCanvas(kRouletteKey); }
void MenuSceneV2Manager::ButtonActionOpenAdjoe() { CreateFeatureCanvas(kAdjoeKey); }
void MenuSceneV2Manager::ButtonActionOpenTapJoy() { CreateFeatureCanvas(kTapJoyKey); }
void MenuSceneV2Manager::ButtonActionOpenDailyReward() { CreateFeatureCanvas(kDailyRewardKey); }
// Passing the member's address lets one routine serve both kept canvases: it reads the slot to
// decide between showing and creating, and writes the same slot once the creation ends.
void MenuSceneV2Manager::BtnAction_Referal() { OpenKeptCanvas(kReferalKey, &MenuSceneV2Manager::_canvasReferal); }
void MenuSceneV2Manager::BtnAction_Survey() { OpenKeptCanvas(kSurveyKey, &MenuSceneV2Manager::_canvasSurvey); }
void MenuSceneV2Manager::BtnAction_Tier() { CreateFeatureCanvas(kTierKey); }

// Shares _flag with LeaveFor, so a press is dropped while another canvas is being created or the
// scene is being left. The flag covers the creation only: once the canvas exists, the next press
// may create another.
void MenuSceneV2Manager::CreateFeatureCanvas(std::string_view key) {
    if (_flag) return;
    _flag = true;
    menu::Click();
    // The creation ends on a later frame, when the menu may be gone; the handle lets the callback
    // find that out instead of writing through a dead pointer.
    engine::Handle<MenuSceneV2Manager> self(this);
    // Cleared either way: a template that fails to create leaves the buttons usable.
    const auto done = [self] {
        if (self) self->_flag = false;
    };
    // The new canvas needs no handling here, so the created callback drops its argument and both
    // outcomes run the same reset.
    MenuTemplateLoader::Create(key, CanvasRoot(), [done](engine::GameObject*) { done(); }, done);
}

void MenuSceneV2Manager::OpenKeptCanvas(std::string_view key, engine::Handle<engine::GameObject> MenuSceneV2Manager::*slot) {
    menu::Click();
    if (!_isDoneInstantiate) return;
    // The handle reads as null before the first creation and again if the kept canvas was
    // destroyed; in both cases the code goes on to create a new one.
    if (engine::GameObject* kept = (this->*slot).Get()) {
        kept->SetActive(true);
        return;
    }
    // Lowers _isDoneInstantiate until the creation ends, so a second press, even for the other
    // kept canvas, stops at the check above. A failure leaves the slot empty, and the next press
    // tries again.
    MenuTemplateLoader::CreateGuarded(key, CanvasRoot(), this, &MenuSceneV2Manager::_isDoneInstantiate,
                                      [slot](MenuSceneV2Manager& manager, engine::GameObject* canvas) {
                                          manager.*slot = canvas;
                                          canvas->SetActive(true);
                                      });
}

void MenuSceneV2Manager::BtnAction_SlotGame() { LeaveFor(CONSTANT_VARIABLE::SLOT_SCENE); }

void MenuSceneV2Manager::BtnAction_Island() { LeaveFor(CONSTANT_VARIABLE::ISLAND_SCENE); }

void MenuSceneV2Manager::LeaveFor(const char* scene) {
    // The scene is being left: the flag stays set.
    if (_flag) return;
    // Set before anything is released, so no feature canvas can start and no second exit can run
    // during the change of scene.
    _flag = true;
    menu::Click();
    // The menu items must let go of their assets while they still exist, hence before the loading
    // screen takes the scene away.
    menu::ReleaseMenuReferences();
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->OpenLoadingScreen(scene, true);
}
