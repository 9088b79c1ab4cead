/*
 * Pages through the match history, loading a page when it is first shown and keeping it until a
 * refresh. CheckHistory is the hub: it shows a cached page or requests it, and the answer stores
 * the page and calls CheckHistory again. A generation number separates answers from before and
 * after a refresh, and the loading flag blocks paging meanwhile. Opening or refreshing also
 * compares the server's MC balance with the local one and offers the difference as a reward.
 * Artwork is cached for the rows by key and released with the screen.
 */
#include "client/menu/history/HistoryMatchManager.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/history/HistoryMatchContentDuel.hpp"
#include "client/menu/history/HistoryMatchContentRumble.hpp"
#include "client/menu/popup/PopupRewardCurrency.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr const char* kRetryBalance = "RetryBalance";

int RefreshDelay() { return DataCenter::Config().delayVariable.delayGetMatchHistory; }

void AskRetry(const char* code, std::function<void()> onYes) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->ShowPopUpYesNo(fmt::format("Gagal mengambil data [{0}], ingin coba kembali ?", code), std::move(onYes), nullptr, false);
}

} // namespace

std::string HistoryMatchManager::ArtworkKey(std::string title) {
    // std::remove only moves the kept characters forward; erase cuts the leftover tail. "Bola
    // Kaki" becomes "history_BolaKaki".
    title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
    return "history_" + title;
}

void HistoryMatchManager::WithArtwork(const std::string& title, std::function<void(const GeneralEventContent&)> onLoaded) {
    const std::string key = ArtworkKey(title);
    // A cached load without a result ends here without calling back, and the row keeps its own
    // background.
    if (auto it = assetGameHistory.find(key); it != assetGameHistory.end()) {
        if (it->second && it->second->Result()) onLoaded(*it->second->Result());
        return;
    }
    auto load = content::ContentCatalog::Main().LoadAssetAsync<GeneralEventContent>(key);
    load->OnCompleted([key, onLoaded = std::move(onLoaded)](engine::AsyncOperation& op) {
        // Nothing is stored for a failed load, so the next row with this title tries again.
        if (op.Status() != engine::AsyncStatus::Succeeded) return;
        // The typed handle is recovered from the operation itself. Capturing `load` here would
        // make the operation hold a reference to itself through its own callback.
        auto handle = std::static_pointer_cast<content::AssetHandle<GeneralEventContent>::element_type>(op.shared_from_this());
        // Another row of the same game got there first: its load is kept.
        if (!assetGameHistory.emplace(key, handle).second) content::ContentCatalog::Main().Release(handle);
        const auto& kept = assetGameHistory.at(key);
        if (kept->Result()) onLoaded(*kept->Result());
    });
}

void HistoryMatchManager::Awake() {
    // The artwork map is shared by all instances, so entries left by an earlier screen are
    // released before this one fills it.
    ReleaseAsset();
    _onLoadHistory = false;
    _currentPage = 1;
    ShowPageText();
    _matchHistoryTemp.clear();
    // Must be defined before Start sends the first balance request, whose failure path invokes it
    // by name.
    DefineInvokable(kRetryBalance, [this] { PF_GetCurrency(); });
}

void HistoryMatchManager::Start() {
    // Opening the screen loads the list anyway, so the refresh wait starts here too.
    TemporaryData::delay_GetMatchHistory = RefreshDelay();
    if (btnPrev) btnPrev->interactable = false;
    PF_GetCurrency();
    CheckHistory();
    engine::Handle<HistoryMatchManager> self(this);
    // Lets the menu drop the artwork before this object is destroyed. ReleaseAsset takes the
    // registration back and zeroes it, so the later call from OnDestroy finds nothing left to do.
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void HistoryMatchManager::OnDestroy() { ReleaseAsset(); }

void HistoryMatchManager::ReleaseAsset() {
    // The live count is checked first, so a key the catalog no longer holds is not released again.
    // The map is cleared either way, leaving no handle to a released asset.
    for (auto& [key, handle] : assetGameHistory)
        if (handle && content::ContentCatalog::Main().LiveLoadCount(key) > 0) content::ContentCatalog::Main().Release(handle);
    assetGameHistory.clear();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void HistoryMatchManager::ShowPageText() {
    if (txtPage) txtPage->SetText(fmt::format("{0}/{1}", _currentPage, MaxPage));
}

void HistoryMatchManager::ClearRows() {
    if (!historyParent) return;
    // The index runs straight up, which relies on Destroy leaving the child list unchanged during
    // the loop.
    for (int i = 0; i < historyParent->childCount(); ++i) engine::GameObject::Destroy(historyParent->GetChild(i)->gameObject());
}

void HistoryMatchManager::CheckHistory() {
    auto cached = _matchHistoryTemp.find(_currentPage);
    if (cached == _matchHistoryTemp.end()) {
        // The rows of the previous page stay visible until the answer arrives.
        PF_LoadHistory();
        return;
    }
    if (btnNext)
        btnNext->interactable = static_cast<int>(cached->second.histories.size()) >= HistoryCount1Page && _currentPage < MaxPage;
    SetHistory(cached->second);
}

void HistoryMatchManager::PF_LoadHistory() {
    _onLoadHistory = true;
    if (objLoading) objLoading->SetActive(true);
    const int page = _currentPage;
    const int generation = _generation;
    // Pages count from 1 and offsets from 0: with 10 entries per page, page 3 would ask for offset
    // 20.
    Json parameter{{"limit", HistoryCount1Page}, {"offset", HistoryCount1Page * (page - 1)}};
    engine::Handle<HistoryMatchManager> self(this);
    auto current = [self, generation]() -> HistoryMatchManager* {
        HistoryMatchManager* live = self.Get();
        // An answer to a request sent before a refresh belongs to a list that is gone.
        return live && live->_generation == generation ? live : nullptr;
    };
    friends::Call(
        CONSTANT_VARIABLE::FUNC_AZURE_GETHISTORY, &parameter,
        [current, page](const AzureFunctionResponModel& respon) {
            HistoryMatchManager* live = current();
            // Returns before touching the loading state, which by now belongs to the request the
            // refresh sent.
            if (!live) return;
            live->_onLoadHistory = false;
            if (live->objLoading) live->objLoading->SetActive(false);
            if (!respon.IsSuccess()) {
                // The code shown to the player tells the failures apart: "1" is an unsuccessful
                // answer with a code other than 0, "2" a failed call, "3" an unsuccessful answer
                // with code 0 or an unreadable page.
                live->OnPageFailed(respon.code == 0 ? "3" : "1");
                return;
            }
            MatchHistory history;
            std::string why;
            if (!jsonrecord::FromJson(respon.detail, history, &why)) {
                engine::Log::Warning("GetMatchHistory: unreadable page (" + why + ")");
                live->OnPageFailed("3");
                return;
            }
            // Kept under the page asked for, whatever page shows now.
            live->_matchHistoryTemp[page] = std::move(history);
            // The page is in the cache now, so this call shows it instead of requesting again.
            if (live->_currentPage == page) live->CheckHistory();
        },
        [current](const backend::BackendError&) {
            if (HistoryMatchManager* live = current()) {
                live->_onLoadHistory = false;
                if (live->objLoading) live->objLoading->SetActive(false);
                live->OnPageFailed("2");
            }
        });
}

void HistoryMatchManager::OnPageFailed(const char* code) {
    if (btnNext) btnNext->interactable = false;
    engine::Handle<HistoryMatchManager> self(this);
    AskRetry(code, [self] {
        // The retry loads whichever page is current when the player agrees, which may differ from
        // the one that failed.
        if (HistoryMatchManager* live = self.Get()) live->PF_LoadHistory();
    });
}

void HistoryMatchManager::SetHistory(const MatchHistory& page) {
    ClearRows();
    if (!historyParent) return;
    // Entries of another mode get no row but still count towards a full page in CheckHistory.
    for (const MatchhistoryDetail& entry : page.histories) {
        if (entry.mode == "one-vs-one") {
            engine::GameObject* row = prefabResultDuel.Instantiate(historyParent.Get());
            if (auto* duel = row->GetComponent<HistoryMatchContentDuel>()) duel->SetHistory(entry);
            _temp = row;
        } else if (entry.mode == "one-vs-many") {
            engine::GameObject* row = prefabResultRumble.Instantiate(historyParent.Get());
            if (auto* rumble = row->GetComponent<HistoryMatchContentRumble>()) rumble->SetHistory(entry);
            _temp = row;
        }
    }
}

void HistoryMatchManager::BtnAction_MovePage(bool next) {
    // Keeps the page number in step with the running request.
    if (_onLoadHistory) return;
    if (next) {
        ++_currentPage;
        if (btnPrev) btnPrev->interactable = true;
    } else {
        // There is no lower bound here: the disabled previous button on page 1 is what keeps the
        // number from reaching 0. The next button is set by CheckHistory or OnPageFailed.
        --_currentPage;
        if (_currentPage <= 1 && btnPrev) btnPrev->interactable = false;
    }
    ShowPageText();
    CheckHistory();
}

void HistoryMatchManager::BtnAction_Refresh() {
    menu::Click();
    if (TemporaryData::delay_GetMatchHistory > 0) {
        friends::Popup(fmt::format("Tunggu {0} detik untuk refresh.", TemporaryData::delay_GetMatchHistory));
        return;
    }
    TemporaryData::delay_GetMatchHistory = RefreshDelay();
    ClearRows();
    // Raised before CheckHistory, so the new request carries the new number and older answers are
    // dropped. Those no longer reset the loading flag, so it is cleared by hand below.
    ++_generation;
    _onLoadHistory = false;
    _currentPage = 1;
    if (btnPrev) btnPrev->interactable = false;
    ShowPageText();
    // Must come before CheckHistory, which would otherwise show the old first page from the cache.
    _matchHistoryTemp.clear();
    PF_GetCurrency();
    CheckHistory();
}

void HistoryMatchManager::PF_GetCurrency() {
    engine::Handle<HistoryMatchManager> self(this);
    backend::Client().GetUserInventory(
        backend::GetUserInventoryRequest{},
        [self](const backend::GetUserInventoryResult& result) {
            HistoryMatchManager* live = self.Get();
            if (!live) return;
            // Refilled by a success: of three failures in a row after that, the first two retry
            // after a second (3 to 2, 2 to 1) and the third stops.
            live->_retryCount = 3;
            MenuUIConnector* connector = MenuUIConnector::Instance.Get();
            if (!connector) return;
            const int* found = result.virtualCurrency.Find(ToString(CURRENCY::MC));
            const int newMC = found ? *found : 0;
            const int local = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC);
            // One offer at a time: a difference is never granted twice.
            const bool offerOpen = live->_isOfferingReward || (live->_rewardPopup && live->_rewardPopup->gameObject()->activeInHierarchy());
            if (local >= newMC || offerOpen) return;
            live->_isOfferingReward = true;
            engine::Handle<HistoryMatchManager> holder(live);
            MenuTemplateLoader::Create(
                live->refCanvasMCReward, connector->canvasRootParent.Get(),
                [holder, newMC](engine::GameObject* popup) {
                    auto* reward = popup->GetComponent<PopupRewardCurrency>();
                    if (HistoryMatchManager* owner = holder.Get()) {
                        owner->_isOfferingReward = false;
                        owner->_rewardPopup = reward;
                    }
                    if (reward)
                        reward->SetReward(newMC - DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC));
                },
                [holder] {
                    // Without this, one failed creation would block further offers for as long as
                    // the screen lives.
                    if (HistoryMatchManager* owner = holder.Get()) owner->_isOfferingReward = false;
                });
        },
        [self](const backend::BackendError&) {
            HistoryMatchManager* live = self.Get();
            if (!live) return;
            --live->_retryCount;
            if (live->_retryCount > 0) live->Invoke(kRetryBalance, 1.0f);
        });
}
