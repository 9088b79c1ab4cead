/*
 * Shows the player's slot values and handles the scene's buttons. The Refresh methods copy current
 * values from DataCenter into the labels, so they must run after the data has changed. The button
 * handlers first check that no roll is running where leaving or raiding would disturb it, then use
 * a flag to ignore repeated taps while something loads. Widgets are tested before use, so a
 * missing one is passed over.
 */
#include "client/island/SceneActions.hpp"
#include "client/slotmachine/SlotMachineUI.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/ads/AnymindAdManager.hpp"
#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/island/Raid_Init.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/event/MenuMainGameManager.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotMachineAdsHandler.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

using namespace sceneactions;

namespace {

constexpr const char* kTutorialKey = "CanvasTutorial_SlotMachine";

int Items(const char* itemId) { return DataCenter::playerInfo.GetItemRemainingUse(itemId); }

} // namespace

void SlotMachineUI::Start() {
    storage::SettingsStore& settings = storage::SettingsStore::Device();
    // The key alone marks the first visit; its value is not read. The tutorial therefore opens by
    // itself once per device store and afterwards only from its button.
    if (!settings.HasKey(CONSTANT_VARIABLE::pref_tutorialSlot)) {
        BtnAction_OpenTutorial();
        settings.SetInt(CONSTANT_VARIABLE::pref_tutorialSlot, 1);
    }
}

// Reads the spin cost and the experience goal from slotMachineData, so that data must be loaded
// before this is called.
void SlotMachineUI::InitialSlotUI() {
    SetText(txtSilverTicketCost, std::to_string(DataCenter::slotMachineData.spinCost));
    RefreshItems();
    RefreshExperience();
}

void SlotMachineUI::RefreshExperience() {
    const int exp = DataCenter::playerInfo.GetStatisticData("slotMachineExp");
    const int goal = DataCenter::slotMachineData.maxSlotEXP;
    SetText(txtSlotEXP, fmt::format("{0}{1}{2}", exp, C_SLASH, goal));
    // A goal of 0 shows an empty bar rather than a division by zero.
    if (imgSlotProgressBar) imgSlotProgressBar->SetFillAmount(goal > 0 ? float(exp) / float(goal) : 0.0f);
}

void SlotMachineUI::RefreshItems() {
    const IslandData& island = DataCenter::islandData;
    SetText(txtBrick, DataCenter::GetFormatDecimalNumber(Items(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK)));
    // Holdings above the limit are shown as the limit: 7 shields with a limit of 5 read as 5 of 5.
    // The stored amount is not changed. Cannons are capped the same way but shown without their
    // limit, and bricks are not capped.
    SetText(txtShield, fmt::format("{0}{1}{2}", std::min(Items(CONSTANT_VARIABLE::ITEM_ISLAND_SHIELD), island.maxShieldLimit),
                                   C_SLASH, island.maxShieldLimit));
    SetText(txtCannon, std::to_string(std::min(Items(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON), island.maxCannonLimit)));
}

void SlotMachineUI::RefreshSilver() {
    if (silverTicketText) silverTicketText->UpdateCurrencyInfo();
}

void SlotMachineUI::RefreshGolden() {
    if (currencyGoldenTicket) currencyGoldenTicket->UpdateCurrencyInfo();
}

// Redraws only the part a prize can change. Brick, shield and cannon share one refresh because
// their labels are written together.
void SlotMachineUI::RefreshAfterPrize(SlotPrizeKind kind) {
    switch (kind) {
    case SlotPrizeKind::Golden: RefreshGolden(); break;
    case SlotPrizeKind::Silver: RefreshSilver(); break;
    case SlotPrizeKind::Brick:
    case SlotPrizeKind::Shield:
    case SlotPrizeKind::Cannon: RefreshItems(); break;
    case SlotPrizeKind::None: break;
    }
}

void SlotMachineUI::ShowPrizeLine(int amount, int iconIndex) {
    SetText(txtSlotReward, DataCenter::GetFormatDecimalNumber(amount));
    SlotMachinePool* pool = SlotMachinePool::Instance.Get();
    if (!imgRewardIcon || !pool) return;
    // An index outside the list keeps the icon of the previous prize, while the amount has already
    // been replaced.
    if (iconIndex >= 0 && iconIndex < static_cast<int>(pool->iconReward.size())) imgRewardIcon->sprite = pool->iconReward[iconIndex];
}

void SlotMachineUI::SetAutoToggleWithoutNotify(bool on) {
    // Setting the toggle normally would raise onValueChanged, which is bound to
    // BtnAction_SetAutoSpin, and so call back into the manager that asked for the change.
    if (tglAuto) tglAuto->SetIsOnWithoutNotify(on);
}

void SlotMachineUI::SetGlow(bool on) {
    if (glowAuto) glowAuto->SetActive(on);
}

void SlotMachineUI::UpdateUIAfterRaid() {
    RefreshItems();
    RefreshGolden();
}

void SlotMachineUI::BtnAction_OpenTutorial() {
    Click();
    if (!isActionAllowed) return;
    MenuTemplateLoader::CreateGuarded(std::string_view(kTutorialKey), nullptr, this, &SlotMachineUI::isActionAllowed,
                                      [](SlotMachineUI&, engine::GameObject*) {});
}

// Tests run from the passing state to the lasting one: a roll under way, then no cannon, then an
// island never entered. Each shows its own message and stops, so the player sees one pop-up at a
// time.
void SlotMachineUI::BtnAction_PrepareCanvasRaid() {
    Click();
    if (!SlotMachineManager::IsAllowSpin) return ShowPopUp(kStopFirst);
    if (Items(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON) <= 0)
        return ShowPopUp("Kamu tidak punya meriam untuk menyerang pulau, mainkan slot dan dapatkan meriamnya");
    if (!DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland)
        return ShowPopUp("Mohon untuk masuk ke pulau dengan klik tombol \"Pergi ke Pulau\" sebelum bisa menyerang.");
    if (!isRaidInstantiationAllowed) return;
    // A canvas made earlier is shown again and scouts a new enemy; the loader and the setup of
    // onRaidEnded below run only when there is none.
    if (engine::GameObject* canvas = raidCanvasInstance.Get()) {
        canvas->SetActive(true);
        if (auto* raid = canvas->GetComponent<Raid_Init>()) raid->RunScoutEnemy();
        return;
    }
    MenuTemplateLoader::CreateGuarded(AddressLocationGame::locCanvasRaidIsland, nullptr, this,
                                      &SlotMachineUI::isRaidInstantiationAllowed,
                                      [](SlotMachineUI& self, engine::GameObject* canvas) {
                                          self.raidCanvasInstance = canvas;
                                          if (auto* raid = canvas->GetComponent<Raid_Init>()) {
                                              // The canvas is created without a parent and could
                                              // outlast this UI, so the callback holds a handle
                                              // and does nothing when the UI is gone.
                                              engine::Handle<SlotMachineUI> ui(&self);
                                              raid->onRaidEnded = [ui] {
                                                  if (ui) ui->UpdateUIAfterRaid();
                                              };
                                              // Started after onRaidEnded is set, so a raid cannot
                                              // end before its listener is in place.
                                              raid->RunScoutEnemy();
                                          }
                                      });
}

void SlotMachineUI::BtnAction_SetPanelAttack(bool on) {
    Click();
    if (panelAttack) panelAttack->SetActive(on);
    // Read at each opening or closing, since raids and prizes change the number of cannons.
    if (btnAttack) btnAttack->interactable = Items(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON) > 0;
}

void SlotMachineUI::BtnAction_ExitGame(bool isMenu) {
    if (!SlotMachineManager::IsAllowSpin) return ShowPopUp(kStopFirst);
    if (!isActionAllowed) return;
    // Not set back here: the scene is being left, and a second tap during loading must not open
    // another loading screen.
    isActionAllowed = false;
    Click();
    // From here to the loading screen, the scene detaches itself from the ad objects, so an ad
    // that finishes loading later does not call listeners belonging to a scene that is going away.
    if (SlotMachineAdsHandler* ads = adsHandler.Get()) ads->ResetListener(AdsRewardedVideoPlacement::Slot);
    if (AppLovinManager* ads = AppLovinManager::Instance()) {
        if (ads->anymindAdManager) ads->anymindAdManager->DestroyThumbnailAd();
        if (ads->appLovinBanner)
            if (AppLovinBannerUnit* banner = ads->appLovinBanner->GetAdsByPlacement(AdsBannerPlacement::SlotScene))
                banner->OnLoadedBannerAds.RemoveAllListeners();
    }
    if (GlobalScriptScene* global = Global())
        global->OpenLoadingScreen(isMenu ? CONSTANT_VARIABLE::MENU_SCENE : CONSTANT_VARIABLE::ISLAND_SCENE, true);
}

void SlotMachineUI::BtnAction_ExitGameDirect() {
    // ExitGame makes the same test, but only after the flag below would be set; testing here keeps
    // a refused exit from leaving directOpenGameAll true.
    if (!SlotMachineManager::IsAllowSpin) return ShowPopUp(kStopFirst);
    MenuMainGameManager::directOpenGameAll = true;
    BtnAction_ExitGame(true);
}
