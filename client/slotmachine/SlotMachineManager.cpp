/*
 * Drives one spin of the slot machine from button to prize, and chains spins when auto spin is on.
 * EnumBeginSpin starts the rows and SendRoll asks the server for the outcome; OnRollReply charges
 * the ticket and gives the rows their targets, and ShowReward pays when DShowReward is raised.
 * IsAllowSpin is the lock for the whole sequence: it goes down when a spin begins and comes back
 * through ResetAllowSpin or, on failure, StopSlotMachine. The catalog must be loaded and
 * InitialSlotMachine run before an outcome can pass CanShowOutcome.
 */
#include "client/island/SceneActions.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "client/slotmachine/SlotMachineAdsHandler.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"
#include "client/slotmachine/SlotMachineTreasureDisplayer.hpp"
#include "client/slotmachine/SlotMachineUI.hpp"
#include "client/slotmachine/SlotPrize.hpp"
#include "client/slotmachine/SlotRowItem.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"

using namespace sceneactions;

namespace {

// Counts failed requests, not resends: starting from 5, four failures are each followed by a
// resend and the fifth ends the spin.
constexpr int kRollAttempts = 5;
constexpr float kRetryDelay = 2.0f;
constexpr float kSpinSoundGap = 0.1f;
constexpr const char* kShortOfTickets = "Silver tiket kamu tidak cukup.";
constexpr const char* kServerShortOfTickets = "Silver ticket kamu tidak cukup";
constexpr const char* kUnshowableRoll = "Terjadi kesalahan pada server, silahkan coba lagi.";

void PlaySfx1(const audio::AudioClipPtr& clip) {
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(clip);
}

} // namespace

void SlotMachineManager::Awake() {
    DataCenter::gamePoolObject.clear();
    _customDataSlotItem.clear();
    _slotItemCode.clear();
    engine::Handle<SlotMachineManager> self(this);
    DShowReward.Reset([self] {
        if (self) self->ShowReward();
    });
    // Taken once here and used by EnumBeginSpin as its loop bound, so the rows must be assigned
    // before Awake.
    _rowSize = static_cast<int>(slotRows.size());
    _onSpinSlot = false;
    // The flag is static and outlives the scene, so it is raised here and again in OnDestroy.
    // Otherwise leaving in the middle of a spin would keep the machine locked.
    IsAllowSpin = true;
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    TemporaryData::eventPropertyOnScore.isPortrait = true;
    // Binds the name that ShowReward passes to Invoke for a delayed unlock, so it has to exist
    // before the first prize.
    DefineInvokable(MTD_RESET, [this] { ResetAllowSpin(); });
}

void SlotMachineManager::OnDestroy() {
    DShowReward.Clear();
    IsAllowSpin = true;
}

void SlotMachineManager::Start() {
    PlayerInfo& player = DataCenter::playerInfo;
    const IslandData& island = DataCenter::islandData;
    // Stock above the island's limit is cut down to it, for example 7 cannons with a limit of 5
    // become 5. Stock at or below the limit is left alone.
    if (player.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON) > island.maxCannonLimit)
        player.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON, island.maxCannonLimit, CHANGE_TYPE::SET);
    if (player.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_SHIELD) > island.maxShieldLimit)
        player.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_SHIELD, island.maxShieldLimit, CHANGE_TYPE::SET);
    // The catalog lives in DataCenter, so a later visit reuses it and skips the request. Otherwise
    // the wait popup covers the machine until LoadCatalog succeeds.
    if (DataCenter::catalogSlotMachine && !DataCenter::catalogSlotMachine->empty()) {
        InitialSlotMachine();
    } else {
        if (GlobalScriptScene* global = Global()) global->SetPopupWait(true);
        LoadCatalog();
    }
    if (GlobalScriptScene* global = Global()) global->CloseLoadingScreen();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// Retries without limit, two seconds after each failure, and only a success lowers the wait popup
// raised by Start.
void SlotMachineManager::LoadCatalog() {
    engine::Handle<SlotMachineManager> self(this);
    backend::GetCatalogItemsRequest request;
    request.catalogVersion = "SlotMachine";
    backend::Client().GetCatalogItems(
        request,
        [self](const backend::GetCatalogItemsResult& result) {
            if (!self) return;
            DataCenter::Catalog catalog;
            for (const backend::CatalogItem& item : result.catalog) catalog.Set(item.itemId, item);
            DataCenter::catalogSlotMachine = std::move(catalog);
            // Must follow the assignment above, because InitialSlotMachine looks up each prize in
            // DataCenter::catalogSlotMachine.
            self->InitialSlotMachine();
            if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
        },
        [self](const backend::BackendError&) {
            // Without the catalog no prize can be shown: ask again until it comes.
            if (self) self->StartCoroutine([](engine::Handle<SlotMachineManager> owner) -> engine::Routine {
                co_await engine::WaitForSeconds(kRetryDelay);
                if (owner) owner->LoadCatalog();
            }(self));
        });
}

void SlotMachineManager::InitialSlotMachine() {
    for (const SlotContentUnit& unit : DataCenter::slotMachineData.rewardSlotContent) {
        // The code is stored even if the catalog item turns out unreadable below. CanShowOutcome
        // asks for an entry in both maps, so such an outcome is still refused.
        _slotItemCode[unit.rewardID] = unit.itemSlotCode;
        const backend::CatalogItem* item =
            DataCenter::catalogSlotMachine ? DataCenter::catalogSlotMachine->Find(unit.rewardID) : nullptr;
        ItemSlotStructure prize;
        std::string error;
        if (!item || !jsonrecord::ParseRecord(item->customData, prize, &error)) {
            engine::Log::Warning(fmt::format("SlotMachineManager: outcome \"{}\" has no readable catalog item", unit.rewardID));
            continue;
        }
        _customDataSlotItem[unit.rewardID] = std::move(prize);
    }
    if (SlotMachineUI* ui = slotMachineUI.Get()) ui->InitialSlotUI();
    if (GlobalScriptScene* global = Global(); global && SlotMachinePool::Instance)
        global->PlayAudioMusic(SlotMachinePool::Instance->clipBGM);
}

void SlotMachineManager::Update() {
    if (_onSpinSlot) {
        _soundDelay += engine::Time::deltaTime();
        // Plays the spin sound at most once per gap. With 16 ms frames it fires on the seventh, at
        // 112 ms, and the extra 12 ms are dropped by the reset to zero.
        if (_soundDelay >= kSpinSoundGap) {
            _soundDelay = 0;
            if (SlotMachinePool::Instance) PlaySfx1(SlotMachinePool::Instance->clipOnSpin);
        }
    }
    if (GlobalScriptScene* global = Global()) global->EscapeButtonExit();
}

// Callers must have IsAllowSpin up, since BtnAction_SetPanelAds refuses to open the panel during a
// spin.
void SlotMachineManager::OpenAdsPanelShortOfTickets() {
    ShowPopUp(kShortOfTickets);
    if (SlotMachineAdsHandler* ads = adsHandler.Get()) ads->BtnAction_SetPanelAds(true);
}

void SlotMachineManager::BtnAction_SpinSlot() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    // A manual spin is ignored while auto spin is on, because CheckAutoSpin starts the next one by
    // itself.
    if (!IsAllowSpin || _onAutoSpin) return;
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TS) < DataCenter::slotMachineData.spinCost) {
        _onAutoSpin = false;
        OpenAdsPanelShortOfTickets();
        return;
    }
    StartCoroutine(EnumBeginSpin());
}

// No ticket is taken here; OnRollReply does that once the server accepts the roll. The lock is
// checked and lowered before the first wait, so a second coroutine started meanwhile ends at once.
engine::Routine SlotMachineManager::EnumBeginSpin() {
    if (!IsAllowSpin) co_return;
    IsAllowSpin = false;
    _onSpinSlot = true;
    for (_idxSpin = 0; _idxSpin < _rowSize; ++_idxSpin) {
        if (SlotRowItem* row = slotRows[_idxSpin].Get()) row->BeginSpin();
        // Staggers the rows: with three rows the loop takes between 0.21 and 0.3 s, before
        // spinDelay is added.
        co_await engine::WaitForSeconds(engine::Random::Range(0.07f, 0.1f));
    }
    if (DataCenter::slotMachineData.spinDelay > 0) co_await engine::WaitForSeconds(DataCenter::slotMachineData.spinDelay);
    SendRoll();
}

// Also the resend step for EnumRetry. It leaves the rows and flags alone, so the rows keep turning
// while requests are repeated.
void SlotMachineManager::SendRoll() {
    engine::Handle<SlotMachineManager> self(this);
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(kRollFunction, nullptr),
        [self](const backend::ExecuteFunctionResult& result) {
            if (self) self->OnRollReply(result);
        },
        [self](const backend::BackendError& error) {
            if (self)
                self->OnRollFailed(fmt::format("Error[{0}] : Terjadi kesalahan pada server, silahkan coba lagi.",
                                               error.errorCodeName));
        });
}

// Guards the unchecked accesses that follow: OnRollReply indexes the codes and uses each row
// without a test, and ShowReward uses the catalog directly for a treasure.
bool SlotMachineManager::CanShowOutcome(const std::string& itemId, const std::string& bonusItemId) const {
    const auto codes = _slotItemCode.find(itemId);
    if (codes == _slotItemCode.end() || !_customDataSlotItem.contains(itemId)) return false;
    // Extra codes are allowed and ignored: with three rows, two codes are refused, while four pass
    // on the first three.
    if (codes->second.size() < slotRows.size()) return false;
    for (size_t i = 0; i < slotRows.size(); ++i)
        if (!slotRows[i] || !slotRows[i]->HoldsCode(codes->second[i])) return false;
    // An empty bonus id means the roll has no treasure, so there is nothing more to look up.
    if (bonusItemId.empty()) return true;
    return DataCenter::catalogSlotMachine && DataCenter::catalogSlotMachine->Find(bonusItemId);
}

void SlotMachineManager::OnRollReply(const backend::ExecuteFunctionResult& result) {
    AzureFunctionResponModel reply;
    AzureFunctionResponModel::ReadResult(result, reply);
    const Json& detail = reply.detailJObject;
    if (!reply.IsSuccess()) {
        // A shortage of tickets ends the spin without a retry, as asking again would not add
        // tickets. The match is case-sensitive. If the reply carries a whole-number ticket count,
        // it replaces the local one.
        if (reply.message.find("silver") != std::string::npos) {
            StopSlotMachine();
            ShowPopUp(kServerShortOfTickets);
            const Json* ticket = detail.contains("ticket") ? &detail["ticket"] : nullptr;
            if (ticket && ticket->is_number_integer()) {
                DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TS, ticket->get<int>(), CHANGE_TYPE::SET);
                if (SlotMachineUI* ui = slotMachineUI.Get()) ui->RefreshSilver();
            }
            return;
        }
        OnRollFailed("Error : " + reply.message);
        return;
    }
    // A successful reply refills the attempts that OnRollFailed uses up.
    _retryCount = kRollAttempts;
    const int spinCost = DataCenter::slotMachineData.spinCost;
    // Charged before the outcome is checked, because the server has already accepted the roll. An
    // outcome that cannot be shown therefore still costs the ticket.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TS, spinCost, CHANGE_TYPE::DEC);
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "TS", spinCost, "Slot_Roll");
    // Comes after the charge so that the recharge timer sees the lower ticket count.
    if (SlotMachinePool::Instance && SlotMachinePool::Instance->TSRechargeTimer)
        SlotMachinePool::Instance->TSRechargeTimer->CheckRechargeTimer();
    SlotMachineUI* ui = slotMachineUI.Get();
    if (ui) ui->RefreshSilver();
    // A missing or non-text member becomes an empty string, so a roll without bonusItemId simply
    // has no treasure.
    const auto text = [&](const char* member) {
        return detail.contains(member) && detail[member].is_string() ? detail[member].get<std::string>() : std::string();
    };
    _itemRewardID = text("itemId");
    _itemTreasureID = text("bonusItemId");
    // The value is a total and replaces the old one. The display is refreshed later, in
    // ShowReward, so that it does not change before the rows have stopped.
    if (detail.contains("slotExp") && detail["slotExp"].is_number_integer())
        DataCenter::playerInfo.UpdateStatisticData("slotMachineExp", detail["slotExp"].get<int>(), CHANGE_TYPE::SET);
    if (!CanShowOutcome(_itemRewardID, _itemTreasureID)) {
        engine::Log::Warning(fmt::format("SlotMachineManager: the roll answered an outcome the machine cannot show: "
                                         "\"{}\" / \"{}\"", _itemRewardID, _itemTreasureID));
        // Drops the refused treasure so that no later ShowReward can pick it up.
        _itemTreasureID.clear();
        if (ui) ui->RefreshExperience();
        StopSlotMachine();
        ShowPopUp(kUnshowableRoll);
        return;
    }
    _targetCode = _slotItemCode[_itemRewardID];
    // Every row gets its target before the first one starts looking for it. Only the front row is
    // started here.
    for (size_t i = 0; i < slotRows.size(); ++i) slotRows[i]->SetTargetItem(_targetCode[i]);
    if (!slotRows.empty()) slotRows.front()->StartTargeting();
}

// Short of the last attempt the failure stays silent and the rows keep turning; the message
// appears only when the attempts run out.
void SlotMachineManager::OnRollFailed(const std::string& message) {
    --_retryCount;
    if (_retryCount > 0) {
        StartCoroutine(EnumRetry());
        return;
    }
    StopSlotMachine();
    ShowPopUp(message);
}

engine::Routine SlotMachineManager::EnumRetry() {
    co_await engine::WaitForSeconds(kRetryDelay);
    SendRoll();
}

// Raises the lock directly instead of through ResetAllowSpin, so CheckAutoSpin does not run. Auto
// spin is switched off too, so a failed roll cannot start another by itself.
void SlotMachineManager::StopSlotMachine() {
    IsAllowSpin = true;
    if (SlotMachineUI* ui = slotMachineUI.Get()) {
        ui->SetAutoToggleWithoutNotify(false);
        ui->SetGlow(false);
    }
    _onSpinSlot = false;
    _onAutoSpin = false;
    for (auto& row : slotRows)
        if (row) row->Stop();
}

// Runs in up to two passes. With a treasure, the first pass opens its panel and returns, with the
// row prize unpaid and the spin lock still down. The id is already cleared by then, so the next
// time DShowReward is raised the prize is paid.
void SlotMachineManager::ShowReward() {
    _onSpinSlot = false;
    SlotMachinePool* pool = SlotMachinePool::Instance.Get();
    if (!_itemTreasureID.empty()) {
        if (pool) PlaySfx1(pool->clipRewardTreasure);
        ItemSlotStructure treasure;
        const backend::CatalogItem* item = DataCenter::catalogSlotMachine->Find(_itemTreasureID);
        _itemTreasureID.clear();
        if (item && jsonrecord::ParseRecord(item->customData, treasure) && pool) {
            if (SlotMachineTreasureDisplayer* panel = pool->TreasurePanel()) {
                panel->SetRewardContent(treasure.items);
                return;
            }
        }
        // An unreadable treasure or absent panel falls through to the row prize, so the spin still
        // ends.
        engine::Log::Warning("SlotMachineManager: the treasure could not be shown");
    }
    if (SlotMachineUI* ui = slotMachineUI.Get()) ui->RefreshExperience();
    const auto prize = _customDataSlotItem.find(_itemRewardID);
    if (prize == _customDataSlotItem.end()) {
        ResetAllowSpin();
        return;
    }
    PayOutcome(prize->second);
    if (SlotMachineUI* ui = slotMachineUI.Get()) ui->ShowPrizeLine(prize->second.amount, prize->second.indexSpriteIcon);
    // A delay keeps the machine locked while the prize is on show, and it also holds back the next
    // auto spin.
    if (prize->second.afterDelay > 0) Invoke(MTD_RESET, prize->second.afterDelay);
    else ResetAllowSpin();
}

// The type and the id must agree. TG and TS are credited only as "currency"; any other currency is
// reported to analytics and nothing more. An "item" with id TG or TS is dropped without a report,
// as is any unknown type.
void SlotMachineManager::PayOutcome(const ItemSlotStructure& prize) {
    SlotMachinePool* pool = SlotMachinePool::Instance.Get();
    SlotMachineUI* ui = slotMachineUI.Get();
    const bool currency = prize.type == "currency";
    if (!currency && prize.type != "item") return;
    if (currency && prize.itemId != "TG" && prize.itemId != "TS") {
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, prize.itemId, prize.amount, "Slot_Roll");
        return;
    }
    if (!currency && (prize.itemId == "TG" || prize.itemId == "TS")) return;
    const SlotPrizeKind kind = CreditSlotPrize(prize.itemId, prize.amount);
    // Nothing was credited, so no gain is reported and no effect or sound is played.
    if (kind == SlotPrizeKind::None) return;
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, prize.itemId, prize.amount, "Slot_Roll");
    if (ui) ui->RefreshAfterPrize(kind);
    // By now the prize is credited and the display refreshed. The pool supplies only the effect,
    // the sounds and the link to the ticket timer.
    if (!pool) return;
    pool->SpawnObjectPool(prize.indexEffect);
    switch (kind) {
    case SlotPrizeKind::Golden: PlaySfx1(prize.isJackpot ? pool->clipRewardJackpot : pool->clipRewardTG); break;
    case SlotPrizeKind::Silver:
        PlaySfx1(pool->clipRewardTS);
        if (pool->TSRechargeTimer) pool->TSRechargeTimer->CheckRechargeTimer();
        break;
    case SlotPrizeKind::Brick: PlaySfx1(pool->clipRewardBrick); break;
    case SlotPrizeKind::Shield: PlaySfx1(pool->clipRewardShield); break;
    case SlotPrizeKind::Cannon: PlaySfx1(pool->clipRewardCannon); break;
    case SlotPrizeKind::None: break;
    }
}

void SlotMachineManager::ResetAllowSpin() {
    // Has to come before CheckAutoSpin: both EnumBeginSpin and the ads panel refuse to act while
    // the lock is down.
    IsAllowSpin = true;
    CheckAutoSpin();
}

void SlotMachineManager::BtnAction_SetAutoSpin(bool on) {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    _onAutoSpin = on;
    // During a spin only the wish is stored, and ResetAllowSpin acts on it when the spin ends.
    // Switching off likewise lets the current spin finish.
    if (IsAllowSpin && on) CheckAutoSpin();
}

// The link that makes auto spin repeat: each finished spin comes back here through ResetAllowSpin.
// With 25 tickets, a cost of 10 and no silver gained, two spins run; the third check finds 5,
// turns auto spin off and opens the ads panel.
void SlotMachineManager::CheckAutoSpin() {
    SlotMachineUI* ui = slotMachineUI.Get();
    if (!_onAutoSpin) {
        if (ui) ui->SetGlow(false);
        return;
    }
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TS) >= DataCenter::slotMachineData.spinCost) {
        if (ui) ui->SetGlow(true);
        StartCoroutine(EnumBeginSpin());
        return;
    }
    if (ui) {
        ui->SetAutoToggleWithoutNotify(false);
        ui->SetGlow(false);
    }
    _onAutoSpin = false;
    OpenAdsPanelShortOfTickets();
}
