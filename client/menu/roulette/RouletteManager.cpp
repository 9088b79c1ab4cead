/*
 * Carries one wheel's spin from the button press to the paid prize. A press checks the coins,
 * starts the wheel and asks the server for a result; the answer replaces the player's roulette
 * record, takes the price and gives the board its target slot, and the board's stop callback then
 * pays the prize and unlocks the page. _flag covers this wheel's pending request, while the page's
 * static OnSpinRoulette blocks both wheels until the prize is paid or the request fails.
 */
#include "client/menu/roulette/RouletteManager.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/menu/roulette/RouletteBoardManager.hpp"
#include "client/menu/roulette/RoulettePageManager.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/CURRENCY.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/CloudFunctionRequests.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Returns a reference into the given record, so that record must outlive its use. The price is
// read from the title's record, the quota from the player's.
const RouletteTypeData& Wheel(const RouletteData& data, bool premium) {
    return premium ? data.premiumRoulette : data.basicRoulette;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void RouletteManager::Awake() {
    _rouletteBoard = GetComponent<RouletteBoardManager>();
    if (btnSpin) menu::Bind(btnSpin->onClick, this, &RouletteManager::BtnActionSpinRoulette);
}

void RouletteManager::Start() {
    // The callback holds a handle instead of this, so a stop reported after the wheel is destroyed
    // does nothing.
    engine::Handle<RouletteManager> self(this);
    if (_rouletteBoard)
        _rouletteBoard->SetCallStopCallback([self] {
            if (self) self->OnRouletteStop();
        });
    transform()->SetParent(nullptr);
}

void RouletteManager::OnEnable() {
    if (txtReward) txtReward->SetText("");
    _cost = Wheel(DataCenter::rouletteData, isPremiumRoulette).spinCost;
    if (txtCost) txtCost->SetText(fmt::format(fmt::runtime(FormatCostSpin), _cost));
    RefreshQuota();
}

RouletteBoardManager* RouletteManager::board() const { return _rouletteBoard.Get(); }

int RouletteManager::GetQuota() const { return Wheel(DataCenter::playerInfo.rouletteData, isPremiumRoulette).spinQuota; }

void RouletteManager::RefreshQuota() {
    const int quota = GetQuota();
    // The format is a member string, not a compile-time constant, hence fmt::runtime; a quota of 3
    // gives "Kuota : x3".
    if (txtQuota) txtQuota->SetText(fmt::format(fmt::runtime(FormatQuotaSpin), quota));
    if (btnSpin) btnSpin->interactable = quota > 0;
}

void RouletteManager::BtnActionSpinRoulette() {
    menu::Click();
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC) < _cost) {
        prize::Popup(MSG_NO_COIN);
        return;
    }
    if (_flag || RoulettePageManager::OnSpinRoulette) return;
    _flag = true;
    if (btnSpin) btnSpin->interactable = false;
    // The wheel turns before the server has answered; the target slot follows through
    // SetIndexRoulette, and a failed request ends the turn with ResetRoulette.
    if (_rouletteBoard) _rouletteBoard->SpinRoulette();
    SetShown(objPanelTabBlocker, true);
    RoulettePageManager::OnSpinRoulette = true;
    const Json parameter = SpinRouletteRequest{isPremiumRoulette};
    engine::Handle<RouletteManager> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::SpinRoulette,
        [self](const Json& detail) {
            if (!self) return;
            self->_flag = false;
            RouletteData data;
            std::string why;
            auto record = detail.find("rouletteData");
            auto item = detail.find("rouletteItemId");
            // Each iterator is compared with end() before it is read, so the order of these tests
            // matters. Parsing fills a local record, so an unreadable answer leaves the player's
            // own untouched.
            if (record == detail.end() || !jsonrecord::FromJson(*record, data, &why) || item == detail.end() || !item->is_string()) {
                engine::Log::Warning("SpinRoulette answered an unreadable detail: " + why);
                self->OnErrorRoulette();
                prize::Popup("Error Function[0] : " + why);
                return;
            }
            DataCenter::playerInfo.rouletteData = data;
            self->OnSpinAnswer(item->get<std::string>());
        },
        [self](const std::string& message) {
            if (!self) return;
            self->_flag = false;
            self->OnErrorRoulette();
            prize::Popup(prize::Outside(message));
        },
        &parameter, DataCenter::Config().playStreamToggle.spinRoulette);
}

// The price leaves the local balance only here, so a failed request has nothing to give back.
// _itemId is set first because OnRouletteStop reads it later.
void RouletteManager::OnSpinAnswer(const std::string& itemId) {
    _itemId = itemId;
    const char last = itemId.empty() ? '\0' : itemId.back();
    // Ids count slots from 1, the board from 0: an id ending in 3 gives slot 2. An ending in 0 or
    // a letter, or an empty id, gives -1, and 9 gives 8, which a wheel of eight slots rejects
    // below.
    const int slot = last >= '0' && last <= '9' ? last - '0' - 1 : -1;
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, _cost, CHANGE_TYPE::DEC);
    MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "MC", _cost, Source());
    RouletteBoardManager* board = _rouletteBoard.Get();
    if (board && slot >= 0 && slot < board->slotCount()) {
        board->SetIndexRoulette(slot);
        return;
    }
    // No slot of this wheel: the prize is still the server's; the wheel goes back to rest.
    engine::Log::Warning("Roulette prize " + itemId + " names no slot of the wheel");
    if (board) board->ResetRoulette();
    OnRouletteStop();
}

// Runs from the board's callback, or directly from OnSpinAnswer when no slot matches. An id
// missing from the catalog leaves the reward text blank.
void RouletteManager::OnRouletteStop() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(clipReward);
    prize::GrantBundle(DataCenter::catalogRoulette, _itemId, Source());
    const backend::CatalogItem* item = prize::FindItem(DataCenter::catalogRoulette, _itemId);
    if (txtReward) txtReward->SetText(item ? item->description : std::string());
    RefreshQuota();
    SetShown(objPanelTabBlocker, false);
    RoulettePageManager::OnSpinRoulette = false;
}

void RouletteManager::OnErrorRoulette() {
    if (btnSpin) btnSpin->interactable = true;
    RoulettePageManager::OnSpinRoulette = false;
    SetShown(objPanelTabBlocker, false);
    if (_rouletteBoard) _rouletteBoard->ResetRoulette();
}
