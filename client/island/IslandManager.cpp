/*
 * Runs the island scene as a loop of cloud call, answer and redraw. GetIslandData leads to
 * OnIslandData, which stores the record in DataCenter and derives the totals and texts, then to
 * DrawIsland, which paints the scene and calls DrawBuildings and UpdateRedeemState. The building
 * buttons read the same DataCenter records and come back through SendUpgradeBuilding and
 * SendFixBuilding. Answers can arrive after the scene is gone, so callbacks that use the manager
 * hold a handle and test it first. Failed calls go through Retry, which takes a method without
 * arguments, so what a call needs is kept in fields.
 */
#include "client/island/SceneActions.hpp"
#include "client/island/IslandManager.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandAssetData.hpp"
#include "client/island/IslandButtonScript.hpp"
#include "client/island/IslandCall.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

using namespace sceneactions;

namespace {

constexpr const char* kTutorialKey = "CanvasTutorial_Island";

// Works byte by byte. The unsigned char parameter matters because toupper is undefined for
// negative values, which a plain char may hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

int Bricks() { return DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK); }

// An empty or unread total gives an empty bar instead of a division by zero. For example, 10 of 25
// gives 0.4.
float Ratio(int part, int whole) { return whole > 0 ? float(part) / float(whole) : 0.0f; }

AppLovinBannerManager* Banners() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinBanner.Get() : nullptr;
}

} // namespace

// The island read is only started here; drawing waits for its answer. The banner listener is added
// before ShowBanner, so a load that this first call starts will find it in place and call
// ShowBanner again when the banner arrives.
void IslandManager::Start() {
    if (GlobalScriptScene* global = Global()) global->PlayAudioMusic(bgmIsland);
    GetIslandData();
    if (!DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland) {
        OpenTutorialPanel();
        MarkIslandIntroduced();
    }
    engine::Handle<IslandManager> self(this);
    if (AppLovinBannerManager* banners = Banners())
        if (AppLovinBannerUnit* banner = banners->GetAdsByPlacement(AdsBannerPlacement::IslandScene))
            banner->OnLoadedBannerAds.AddListener([self] {
                if (self) self->ShowBanner(true);
            });
    ShowBanner(true);
}

void IslandManager::OnDestroy() { IslandAssetData::Release(_islandAssetData); }

void IslandManager::Update() {
    if (GlobalScriptScene* global = Global()) global->EscapeButtonExit();
}

// Showing has two stages: a banner that is not ready is only requested, and the listener added in
// Start calls back here once it has loaded. Hiding takes effect directly and leaves the listener
// alone.
void IslandManager::ShowBanner(bool show) {
    AppLovinBannerManager* banners = Banners();
    if (!banners) return;
    if (!show) {
        banners->ShowHideBannerAds(false, AdsBannerPlacement::IslandScene);
        return;
    }
    if (banners->IsBannerReady(AdsBannerPlacement::IslandScene)) {
        banners->ShowHideBannerAds(true, AdsBannerPlacement::IslandScene);
        // The banner is up, so the load listener has done its work; dropping it keeps later loads
        // from calling ShowBanner again.
        if (AppLovinBannerUnit* banner = banners->GetAdsByPlacement(AdsBannerPlacement::IslandScene))
            banner->OnLoadedBannerAds.RemoveAllListeners();
    } else {
        banners->LoadBannerAds(AdsBannerPlacement::IslandScene);
    }
}

void IslandManager::MarkIslandIntroduced() {
    PlayerOnBoarding& onBoarding = DataCenter::playerInfo.onBoardingCheckpoint;
    // Set locally before the save is sent, so returning to the island in this session does not
    // open the tutorial again, even while the save is being retried.
    onBoarding.isInitIsland = true;
    backend::UpdateUserDataRequest request;
    request.data.Set("onBoarding", jsonrecord::ToJsonText(onBoarding));
    engine::Handle<IslandManager> self(this);
    backend::Client().UpdateUserData(
        request,
        [](const backend::UpdateUserDataResult&) {
            AnalyticEventModel::SendIslandDataTrackerData(DataCenter::islandDataStruct.detail.islandLevel);
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::MarkIslandIntroduced);
        });
}

void IslandManager::OpenTutorialPanel() {
    Click();
    // The loader gets this flag as a member pointer and works on it; while it is false, further
    // requests to open the panel end here.
    if (!_tutorialPanelOpenFlag) return;
    MenuTemplateLoader::CreateGuarded(std::string_view(kTutorialKey), nullptr, this, &IslandManager::_tutorialPanelOpenFlag,
                                      [](IslandManager&, engine::GameObject*) {});
}

// Takes the failed call as a member function and runs it again while the shared budget lasts. With
// the starting count of 3, three failures are sent again and the fourth shows the pop-up,
// whichever calls they came from.
void IslandManager::Retry(void (IslandManager::*call)()) {
    // When the first read of the visit is what failed, the island cannot be
    // shown: closing the time-out pop-up goes back to the menu.
    engine::Handle<IslandManager> self(this);
    // Stays empty after the first good read, so a later time-out closes its pop-up and leaves the
    // player on the island.
    std::function<void()> onSpent;
    if (!_firstReadDone)
        onSpent = [self] {
            if (self) self->ExitScene();
        };
    if (IslandCall::Retry(_retryCount, std::move(onSpent))) (this->*call)();
}

void IslandManager::RunGetIslandData() {
    Click();
    GetIslandData();
}

void IslandManager::GetIslandData() {
    engine::Handle<IslandManager> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_GETISLANDDATA, nullptr,
        [self](const Json& result) {
            if (self) self->OnIslandData(result);
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::GetIslandData);
        });
}

// Takes each island answer, whether from the first read or from one after a change. It prepares
// everything DrawIsland relies on: the level total, the ready-made texts, the per-building maps
// and the reset icons. DrawIsland should therefore not run before this has succeeded once.
void IslandManager::OnIslandData(const Json& result) {
    IslandDataStruct& answer = DataCenter::islandDataStruct;
    // A result that does not fit the record is replaced by a default one, so no half-filled data
    // is used below.
    if (!jsonrecord::FromJson(result, answer)) answer = {};
    if (answer.code == 400) return ShowPopUp(answer.message);
    if (answer.code != 200) return;
    // From here on a spent retry budget no longer sends the player back to the menu.
    _firstReadDone = true;
    IslandProfile& island = answer.detail;
    _totalBuildingLevel = 0;
    // Adds the reached levels, not the current states, so damage does not lower the total. Five
    // buildings at level 5 give the 25 that the texts, the bars and the move to the next island
    // use.
    for (const char* id : kIslandBuildingIds) _totalBuildingLevel += island.buildingLevel.Get(id).value_or(0);
    _islandId = IslandData::GetIslandMetaKey(island.islandLevel);
    _islandIdNext = IslandData::GetIslandMetaKey(island.islandLevel + 1);
    _islandAssetId = IslandAssetData::Key(island.islandLevel);
    _islandStorageInfo = fmt::format("{0}/{1}", island.storage.currentAmount, island.storage.totalAmount);
    _islandBuildingLevel = fmt::format("{0}/25", _totalBuildingLevel);
    island.Mapper();
    for (const char* id : kIslandBuildingIds) {
        // Filled after Mapper so that these values are the ones the building buttons see. Max
        // holds the level the building has reached, not the cap of 5, and a State below it marks
        // damage. A building absent from the answer gets 0 in both.
        island.dictBuildingMax[id] = island.buildingLevel.Get(id).value_or(0);
        island.dictBuildingState[id] = island.buildingState.Get(id).value_or(0);
    }
    for (int b = 0; b < 5; ++b) {
        SetText(textCostValue[b], "0");
        if (IslandButtonScript* button = buildingButtons[b].Get(); button && button->buttonImage)
            button->buttonImage->sprite = buildingUpgradeButtonImageVariants[0];
        // All icons go back to the empty look, because DrawBuildings only fills icons and never
        // clears them. Without this, a building that lost levels would keep its old ones lit.
        for (auto& icon : upgradeLevelIcons[b])
            if (icon) icon->GetComponent<ui::Image>()->sprite = upgradeLevelIconVariants[0];
    }
    // Sprite data still held from an earlier read is drawn at once; otherwise drawing waits for
    // the load, which can finish after the scene has closed.
    if (_islandAssetData) {
        DrawIsland();
        return;
    }
    engine::Handle<IslandManager> self(this);
    IslandAssetData::Load(island.islandLevel, [self](std::shared_ptr<IslandAssetData> asset) {
        if (!self) return;
        self->_islandAssetData = std::move(asset);
        self->DrawIsland();
    });
}

// Repaints the whole scene from DataCenter and the loaded sprites. It sends nothing itself, and it
// also ends the waiting states: the ship animation, the loading screen, the pop-up wait and the
// blocker panel.
void IslandManager::DrawIsland() {
    const IslandProfile& island = DataCenter::islandDataStruct.detail;
    const IslandData& tuning = DataCenter::islandData;
    for (int b = 0; b < 5; ++b)
        if (render::SpriteRenderer* renderer = spriteBuilding[b].Get()) {
            // Each building first gets the plain sprite for its state and a white tint.
            // DrawBuildings must come later, since it puts the damage tint and the destroyed
            // sprite on top of these.
            renderer->sprite = _islandAssetData ? _islandAssetData->BuildingSprite(b, island.buildingState.Get(kIslandBuildingIds[b]).value_or(0))
                                                : std::string();
            renderer->color = engine::Color::white();
        }
    if (_islandAssetData && islandBG) islandBG->sprite = _islandAssetData->islandBackground;

    const int shields = DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_SHIELD);
    // Shields above the limit are not shown: 5 held with a limit of 3 reads 3/3.
    SetText(textShield, fmt::format("{0}/{1}", std::min(shields, tuning.maxShieldLimit), tuning.maxShieldLimit));
    SetText(textGoldenTicket, DataCenter::GetFormatDecimalNumber(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG)));
    RefreshBrickText();
    if (const IslandMetaData* meta = tuning.GetIslandMeta(island.islandLevel)) {
        SetText(textIslandLevel, Upper(meta->islandName));
        SetText(textIslandName, Upper(meta->islandSubName));
    }
    SetText(textRegen, std::to_string(island.regen.regen));
    SetText(textStorage, _islandStorageInfo);
    SetText(textBuildingTotal, _islandBuildingLevel);
    if (barChestProgression) barChestProgression->SetFillAmount(Ratio(island.storage.currentAmount, island.storage.totalAmount));
    if (barIslandProgression1) barIslandProgression1->SetFillAmount(Ratio(_totalBuildingLevel, 25));
    UpdateRedeemState();
    // Lock icons count from 0 and levels from 1, so at level 2 icons 0 and 1 are hidden while 2
    // and 3 stay.
    for (int i = 0; i < 4; ++i) SetShown(mapLockIcons[i], i >= island.islandLevel);
    DrawBuildings();
    // True only for the first draw after a successful move. Clearing it keeps later redraws from
    // reporting the level-up or stopping the ship again.
    if (_isUpgradingIsland) {
        AnalyticEventModel::SendIslandDataTrackerData(island.islandLevel);
        AnalyticEventModel::SendLevelUpData("island", island.islandLevel);
        StartCoroutine(EnumShipStop());
        _isUpgradingIsland = false;
    }
    if (GlobalScriptScene* global = Global()) {
        global->CloseLoadingScreen();
        // Ends the wait that RunRedeemStorage began.
        global->SetPopupWait(false);
    }
    SetShown(panelBlocker, false);
}

// Sorts each building into damaged, complete or upgradable, and sets its cost, button picture and
// button state to match. Damage is tested first, so the other two cases can assume that the state
// has caught up with the reached level.
void IslandManager::DrawBuildings() {
    const IslandProfile& island = DataCenter::islandDataStruct.detail;
    const IslandData& tuning = DataCenter::islandData;
    for (int b = 0; b < 5; ++b) {
        const int s = island.buildingState.Get(kIslandBuildingIds[b]).value_or(0);
        const int l = island.buildingLevel.Get(kIslandBuildingIds[b]).value_or(0);
        IslandButtonScript* button = buildingButtons[b].Get();
        ui::Button* widget = button ? button->button.Get() : nullptr;
        ui::Image* image = button ? button->buttonImage.Get() : nullptr;
        if (s < l) {
            // The price covers all lost levels: state 1 of level 3 costs twice buildingFixCost.
            SetText(textCostValue[b], std::to_string(tuning.buildingFixCost * (l - s)));
            if (image) image->sprite = buildingUpgradeButtonImageVariants[2];
            // Bricks for one level are enough to enable the button; the press itself checks the
            // full price and shows the lack-of-bricks pop-up if they fall short.
            if (widget) widget->interactable = Bricks() >= tuning.buildingFixCost;
            if (render::SpriteRenderer* renderer = spriteBuilding[b].Get()) {
                renderer->color = kDamagedBuilding;
                if (s == 0) renderer->sprite = destroyedBuildingSprite;
            }
            SetShown(fireAnim[b], true);
        } else if (s >= 5) {
            // No cost is written here, so the "0" set by OnIslandData stays.
            if (image) image->sprite = buildingUpgradeButtonImageVariants[4];
            if (widget) widget->interactable = false;
        } else {
            SetText(textCostValue[b], std::to_string(tuning.buildingUpgradeCost));
            if (image) image->sprite = buildingUpgradeButtonImageVariants[0];
            if (widget) widget->interactable = Bricks() >= tuning.buildingUpgradeCost;
            SetShown(fireAnim[b], false);
        }
        // A building has five icons, so the cap keeps the index inside the array. State 3 lights
        // icons 0 to 2.
        for (int i = 0; i < std::min(s, 5); ++i)
            if (upgradeLevelIcons[b][i]) upgradeLevelIcons[b][i]->GetComponent<ui::Image>()->sprite = upgradeLevelIconVariants[1];
    }
}

void IslandManager::UpdateRedeemState() {
    const Storage& storage = DataCenter::islandDataStruct.detail.storage;
    // The device clock decides, as the storage's own redeem rule does.
    const int64_t now = engine::DeviceClock::UtcNow().ToUnixSeconds() * 1000;
    // A storage with no recorded redeem counts from 0, the start of Unix time, so its interval has
    // normally long passed.
    const int64_t last = storage.GetLastRedeemMilliseconds().value_or(0);
    // The comparison is strict: with a last redeem at 1000000 and an interval of 60000, redeeming
    // opens after 1060000, not at it. The result is kept because the build animation uses it when
    // it gives the redeem button back.
    canRedeemStorage = last + DataCenter::islandData.islandChestRedeemInterval < now;
    if (buttonRedeem) buttonRedeem->interactable = canRedeemStorage;
}

void IslandManager::RefreshBrickText() { SetText(textBrick, DataCenter::GetFormatDecimalNumber(Bricks())); }

void IslandManager::SendUpgradeBuilding(const std::string& building) {
    // Kept in a field because Retry can only repeat a call without arguments; UpgradeBuildingCall
    // reads it again on each send.
    buildingID = building;
    UpgradeBuildingCall();
}

void IslandManager::UpgradeBuildingCall() {
    const Json parameter{{"building", buildingID}};
    engine::Handle<IslandManager> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_UPGRADEBUILDING, &parameter,
        [self](const Json& result) {
            if (!self) return;
            GenericStruct& answer = DataCenter::genericStruct;
            if (!jsonrecord::FromJson(result, answer)) answer = {};
            if (answer.code == 200) {
                // Takes the price off the local brick count so that the text is right at once; the
                // island read that follows brings the new building state.
                DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK,
                                                              DataCenter::islandData.buildingUpgradeCost, CHANGE_TYPE::DEC);
                self->RefreshBrickText();
                self->GetIslandData();
            } else if (answer.message == "action not possible when there's destroyed building") {
                ShowPopUp(kDamagedRefusal);
            }
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::UpgradeBuildingCall);
        });
}

void IslandManager::SendFixBuilding(const std::string& building) {
    buildingID = building;
    FixBuildingCall();
}

// Repairs the building named in buildingID in one call, however many levels it lost. The button
// sets destroyedLevel before sending, and the charge below depends on it.
void IslandManager::FixBuildingCall() {
    const Json parameter{{"building", buildingID}};
    engine::Handle<IslandManager> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_FIXBUILDING, &parameter,
        [self](const Json& result) {
            if (!self) return;
            GenericStruct& answer = DataCenter::genericStruct;
            if (!jsonrecord::FromJson(result, answer)) answer = {};
            if (answer.code == 200) {
                self->GetIslandData();
                // Two lost levels cost twice buildingFixCost, the same sum the button checked
                // before the press.
                DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK,
                                                              self->destroyedLevel * DataCenter::islandData.buildingFixCost,
                                                              CHANGE_TYPE::DEC);
                self->RefreshBrickText();
            } else if (answer.code == 400) {
                ShowPopUp(answer.message);
            }
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::FixBuildingCall);
        });
}

void IslandManager::RunRedeemStorage() {
    if (isRedeemButtonPressed) return;
    if (DataCenter::islandDataStruct.detail.storage.currentAmount <= 0)
        return ShowPopUp("Tidak terdapat golden ticket di dalam storage");
    Click();
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(true);
    // Blocks a second press while the call is on its way; a 400 answer or a success clears it.
    isRedeemButtonPressed = true;
    SendStorageRedeem();
}

// Claims the stored tickets. A 400 answer is final and shows its message, while a success adds the
// gain locally, swaps the confirm panel for the gain panel and reads the island again.
void IslandManager::SendStorageRedeem() {
    engine::Handle<IslandManager> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_REDEEMSTORAGE, nullptr,
        [self](const Json& result) {
            if (!self) return;
            RedeemStorage& answer = DataCenter::redeemStorage;
            if (!jsonrecord::FromJson(result, answer)) answer = {};
            if (answer.code == 400) {
                ShowPopUp(answer.message);
                self->isRedeemButtonPressed = false;
                return;
            }
            // Codes other than 200 and 400 are treated like a failed connection and use up the
            // shared budget.
            if (answer.code != 200) return self->Retry(&IslandManager::SendStorageRedeem);
            if (AppLovinManager* ads = AppLovinManager::Instance(); ads && ads->appLovinInterstitial)
                ads->appLovinInterstitial->ShowInterstitial(AdsIntersitialPlacement::IslandScene);
            self->GetIslandData();
            const int gain = answer.detail.gain;
            DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, gain, CHANGE_TYPE::ADD, true);
            SetText(self->textGoldenTicket,
                    DataCenter::GetFormatDecimalNumber(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG)));
            SetShown(self->panelRedeemGoldenTicket, false);
            SetShown(self->panelGoldenTicketGain, true);
            SetText(self->textGain, fmt::format("+{0}", gain));
            self->isRedeemButtonPressed = false;
            // Keeps the button off until the new island read lets UpdateRedeemState decide again.
            if (self->buttonRedeem) self->buttonRedeem->interactable = false;
            AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "TG", gain, "Island_Chest");
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::SendStorageRedeem);
        });
}

// Checks the move on the client before sending it: there must be a next island, enough bricks for
// its cost, and a level total of 25. Passing these starts the ship animation first and sends the
// call a second later.
void IslandManager::RunUpgradeIsland() {
    Click();
    const IslandMetaData* next = DataCenter::islandData.GetIslandMeta(DataCenter::islandDataStruct.detail.islandLevel + 1);
    if (!next || Bricks() < next->islandCost) return ShowPopUp("Tidak memiliki cukup batu bata untuk pindah pulau");
    if (_totalBuildingLevel <= 24) return ShowPopUp("Tidak dapat pindah pulau bila ada bangunan yang belum level max");
    StartCoroutine(EnumShipLoading());
    for (auto& button : buildingButtons)
        if (button && button->button) button->button->interactable = true;
    // Tells the draw after the answer that it shows a new island. SendUpgradeIsland clears it on a
    // refusal, so that draw does not report a level-up.
    _isUpgradingIsland = true;
    IslandAssetData::Release(_islandAssetData);
    // The handle is passed as a parameter, not captured: parameters are copied into the
    // coroutine's own frame, while captures would die with this temporary lambda before the wait
    // ends. The one second outlasts the half-second white-screen sequence.
    StartCoroutine([](engine::Handle<IslandManager> self) -> engine::Routine {
        co_await engine::WaitForSeconds(1.0f);
        if (self) self->SendUpgradeIsland();
    }(engine::Handle<IslandManager>(this)));
}

void IslandManager::SendUpgradeIsland() {
    engine::Handle<IslandManager> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_UPGRADEISLAND, nullptr,
        [self](const Json& result) {
            if (!self) return;
            GenericStruct& answer = DataCenter::genericStruct;
            if (!jsonrecord::FromJson(result, answer)) answer = {};
            if (answer.code == 200) {
                // The record still holds the old level until GetIslandData is answered, so level +
                // 1 is the island just bought. This has to be looked up before the new read
                // arrives.
                const IslandMetaData* next =
                    DataCenter::islandData.GetIslandMeta(DataCenter::islandDataStruct.detail.islandLevel + 1);
                DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK, next ? next->islandCost : 0,
                                                              CHANGE_TYPE::DEC);
                self->RefreshBrickText();
                SetShown(self->panelUpgradeIsland, false);
                SetShown(self->panelShade, false);
                self->GetIslandData();
                return;
            }
            // Any other answer is a refusal: the ship stops and the island is read again.
            if (!answer.message.empty()) ShowPopUp(answer.message);
            self->StartCoroutine(self->EnumShipStop());
            // Cleared before the island is read again; otherwise the redraw would report a
            // level-up and stop the ship a second time.
            self->_isUpgradingIsland = false;
            self->GetIslandData();
        },
        [self](const backend::BackendError&) {
            if (self) self->Retry(&IslandManager::SendUpgradeIsland);
        });
}

// The ship appears while the white screen covers the scene, so the change is not seen;
// EnumShipStop hides it the same way.
engine::Routine IslandManager::EnumShipLoading() {
    SetShown(obj_WhiteScreen, true);
    co_await engine::WaitForSeconds(0.25f);
    SetShown(obj_ShipSailing, true);
    co_await engine::WaitForSeconds(0.25f);
    SetShown(obj_WhiteScreen, false);
}

engine::Routine IslandManager::EnumShipStop() {
    SetShown(obj_WhiteScreen, true);
    co_await engine::WaitForSeconds(0.25f);
    SetShown(obj_ShipSailing, false);
    co_await engine::WaitForSeconds(0.25f);
    SetShown(obj_WhiteScreen, false);
    co_await engine::WaitForSeconds(1.0f);
}

void IslandManager::OpenLackBrickPanel() {
    Click();
    SetShown(panelShade, true);
    SetShown(panelInsufficientBrick, true);
}

void IslandManager::CloseLackBrickPanel() {
    Click();
    SetShown(panelInsufficientBrick, false);
    // The shade is shared with the upgrade panel, so it stays if that panel is still open
    // underneath.
    if (!panelUpgradeIsland || !panelUpgradeIsland->activeSelf()) SetShown(panelShade, false);
}

// Uses the amounts from the last island read and sends nothing. The banner is hidden while the
// panel is open, and CloseRedeemGoldenTicketPanel asks for it again.
void IslandManager::OpenRedeemGoldenTicketPanel() {
    Click();
    const Storage& storage = DataCenter::islandDataStruct.detail.storage;
    SetText(textRedeemAmount, _islandStorageInfo);
    if (goldenTicketPercentage) goldenTicketPercentage->SetFillAmount(Ratio(storage.currentAmount, storage.totalAmount));
    SetShown(panelShade, true);
    SetShown(panelRedeemGoldenTicket, true);
    ShowBanner(false);
}

void IslandManager::CloseRedeemGoldenTicketPanel() {
    Click();
    SetShown(panelShade, false);
    SetShown(panelRedeemGoldenTicket, false);
    // Both stages close together, since a successful redeem replaces the confirm panel with the
    // gain panel.
    SetShown(panelGoldenTicketGain, false);
    ShowBanner(true);
}

void IslandManager::OpenUpgradeIslandPanel() {
    Click();
    SetShown(panelShade, true);
    SetShown(panelUpgradeIsland, true);
    const int level = DataCenter::islandDataStruct.detail.islandLevel;
    const IslandMetaData* current = DataCenter::islandData.GetIslandMeta(level);
    const IslandMetaData* next = DataCenter::islandData.GetIslandMeta(level + 1);
    if (current) {
        // The figure shown is the island's base regen plus 20, for the current and the next island
        // alike: a base of 30 reads 50.
        SetText(textCurrentRegen, std::to_string(current->islandBaseRegen + 20));
        SetText(textCurrentCapacity, fmt::format("Kapasitas\n{0}", current->islandStorage));
    }
    // At the last island there is no next one to describe.
    SetText(textNextIslandName, next ? Upper(next->islandSubName) : "-");
    SetText(textNextRegen, next ? std::to_string(next->islandBaseRegen + 20) : "-");
    SetText(textNextCapacity, next ? fmt::format("Kapasitas\n{0}", next->islandStorage) : "-");
    SetText(textMoveCost, next ? std::to_string(next->islandCost) : "-");
    if (barIslandProgression2) barIslandProgression2->SetFillAmount(Ratio(_totalBuildingLevel, 25));
    SetText(textMoveBuildingTotal, fmt::format("{0}/25", _totalBuildingLevel));
}

void IslandManager::CloseUpgradeIslandPanel() {
    Click();
    SetShown(panelShade, false);
    SetShown(panelUpgradeIsland, false);
}

void IslandManager::OpenMapPanel() {
    Click();
    if (mapContent)
        if (auto* rect = mapContent->GetComponent<ui::RectTransform>())
            rect->anchoredPosition = {0, 605.0f - 605.0f * DataCenter::islandDataStruct.detail.islandLevel};
    SetShown(panelShade, true);
    SetShown(panelMap, true);
}

void IslandManager::CloseMapPanel() {
    Click();
    SetShown(panelShade, false);
    SetShown(panelMap, false);
}

// Leaves for the menu, either by the player's choice or after the first read has used up its
// retries. The banner listener is removed here because it may still be waiting for a load.
void IslandManager::ExitScene() {
    Click();
    IslandAssetData::Release(_islandAssetData);
    if (AppLovinBannerManager* banners = Banners())
        if (AppLovinBannerUnit* banner = banners->GetAdsByPlacement(AdsBannerPlacement::IslandScene))
            banner->OnLoadedBannerAds.RemoveAllListeners();
    if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
}
