/*
 * Runs the referral page from the shop data's referral list, whose first entry is the welcome
 * reward and whose later entries become milestone rows. Start builds the rows and sends the first
 * progress read; later showings send another from OnEnable. A read's result decides both whether a
 * friend's code may still be entered and which state each row takes. A sent code goes to a cloud
 * function, and its success opens the same kind of pop-up that a claimed row opens. Backend
 * callbacks hold a handle to the page, since it may be destroyed before they run.
 */
#include "client/menu/referral/RefealCodeManager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/behaviour/CopyWithNotice.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/referral/ReferalCompleteDisplayer.hpp"
#include "client/menu/referral/ReferalRewardContent.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/CloudFunctionRequests.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr const char* kContainerClass = "ReferalReward";

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void Wait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

void Popup(const std::string& message) {
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
}

// The page covers the header and the footer; the currency bar goes with it.
void ShowMenuFrame(bool shown) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(shown);
    if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(shown);
}

} // namespace

// The progress read goes out even with an empty referral list, because it also decides whether the
// code entry opens; only the welcome reward is skipped then.
void RefealCodeManager::Start() {
    if (txtID) txtID->SetText(DataCenter::playerInfo.playfabID);
    InitialReferalReward();
    const auto& entries = DataCenter::shopData.referalContent;
    if (entries.empty()) return;
    engine::Handle<RefealCodeManager> self(this);
    _baseReward = quest::LoadReward(entries.front().referalItemID, this, [self](const QuestRewardContent& bundle) {
        if (!bundle.rewardContent.empty() && self->baseRewardUI) self->baseRewardUI->SetupReward(bundle.rewardContent.front());
        // Joins the release broadcast only once the bundle is in, and only if not joined already,
        // so ReleaseAsset has a single subscription to remove.
        if (!self->_releaseHandle)
            self->_releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
                if (self) self->ReleaseAsset();
            });
    });
}

void RefealCodeManager::OnEnable() {
    ShowMenuFrame(false);
    // The first showing builds the rows in Start, which asks then.
    if (!_referalReward.empty() && _isFinishGetInventory) {
        // Cleared before the call and set again by either callback, so reopening the page during a
        // read does not send a second one.
        _isFinishGetInventory = false;
        PF_CheckProgressReferal();
    }
}

void RefealCodeManager::OnDestroy() { ReleaseAsset(); }

void RefealCodeManager::ReleaseAsset() {
    quest::Release(_baseReward);
    // The handle is zeroed as it is handed over, so a second call, such as OnDestroy after the
    // broadcast, does not remove it again.
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(std::exchange(_releaseHandle, 0));
}

void RefealCodeManager::InitialReferalReward() {
    const auto& entries = DataCenter::shopData.referalContent;
    // Entry 0 is the welcome reward, so 4 entries give 3 rows. The cast to int comes before the
    // subtraction: an unsigned 0 - 1 would wrap, while here an empty list gives -1 and then 0.
    _referalSize = std::max(0, static_cast<int>(entries.size()) - 1);
    for (int i = 0; i < _referalSize; ++i) {
        engine::GameObject* row = referalRowTemplate.Instantiate(referalContentParent.Get());
        auto* content = row ? row->GetComponent<ReferalRewardContent>() : nullptr;
        if (!content) continue;
        content->InitialReward(entries[i + 1], rewardCellTemplate);
        _referalReward.emplace_back(content);
    }
    _isFinishGetInventory = false;
    PF_CheckProgressReferal();
}

void RefealCodeManager::PF_CheckProgressReferal() {
    // The wait pop-up belongs to the global scene, not to the page, so each way out of the
    // callbacks has to close it, even when the page is gone.
    Wait(true);
    shop::NoteBackendCall("GetUserInventory");
    engine::Handle<RefealCodeManager> self(this);
    backend::Client().GetUserInventory(
        backend::GetUserInventoryRequest{},
        [self](const backend::GetUserInventoryResult& result) {
            RefealCodeManager* live = self.Get();
            if (!live) {
                Wait(false);
                return;
            }
            // A currency absent from the result counts as 0.
            const int* re = result.virtualCurrency.Find("RE");
            const int* rr = result.virtualCurrency.Find("RR");
            const int referred = re ? *re : 0;
            live->_isFinishGetInventory = true;
            // RR above 0 marks the code entry as used up. The inputs are then left as they are,
            // and the template builds them disabled.
            if ((rr ? *rr : 0) <= 0) live->SetInputEnabled(true);
            else live->_isLimitReferal = true;
            std::vector<std::string> held;
            for (const auto& item : result.inventory)
                if (item.itemClass == kContainerClass) held.push_back(item.itemId);
            // A held container wins over the count. With RECount 5 and the container not held, a
            // count of 3 gives NONACTIVE and 5 gives CLEAR; with it held, the row is ACTIVE at
            // either count.
            for (const auto& handle : live->_referalReward) {
                ReferalRewardContent* row = handle.Get();
                if (!row) continue;
                const ReferalUnit& unit = row->referalUnit;
                // Reached and no longer held means claimed.
                if (std::find(held.begin(), held.end(), unit.referalItemID) != held.end())
                    row->SetStateReferal(REFERAL_STATE::ACTIVE);
                else
                    row->SetStateReferal(referred < unit.RECount ? REFERAL_STATE::NONACTIVE : REFERAL_STATE::CLEAR);
            }
            Wait(false);
        },
        [self](const backend::BackendError& error) {
            Wait(false);
            // Set on failure too, or OnEnable would not ask again.
            if (RefealCodeManager* live = self.Get()) live->_isFinishGetInventory = true;
            Popup(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}

void RefealCodeManager::SetInputEnabled(bool value) {
    if (inputKode) inputKode->interactable = value;
    if (btnKirimKode) btnKirimKode->interactable = value;
}

void RefealCodeManager::BtnAction_KirimKode() {
    menu::Click();
    if (_isLimitReferal) {
        Popup("Hanya dapat mengundang teman 1x");
        return;
    }
    const std::string code = inputKode ? inputKode->text() : std::string();
    // Exact: the code is the account id as it stands.
    if (code == DataCenter::playerInfo.playfabID) {
        Popup("Tidak dapat mengundang ID sendiri.");
        if (inputKode) inputKode->SetText("");
        return;
    }
    if (code.empty()) {
        Popup("ID tidak boleh kosong.");
        return;
    }
    // Disabled before the request so that a second press cannot send the code twice; failure
    // enables it again, success keeps it off together with the input.
    if (btnKirimKode) btnKirimKode->interactable = false;
    Wait(true);
    const Json parameter = Json(ReferralPlayerRequest{code});
    engine::Handle<RefealCodeManager> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ReferralPlayer,
        [self](const Json&) {
            Wait(false);
            RefealCodeManager* live = self.Get();
            if (!live) return;
            if (live->inputKode) live->inputKode->SetText("");
            // The first entry is the welcome reward, the same one Start loads for baseRewardUI.
            if (!DataCenter::shopData.referalContent.empty())
                live->ShowPopupReward(DataCenter::shopData.referalContent.front().referalItemID);
            live->_isLimitReferal = true;
            live->SetInputEnabled(false);
        },
        [self](const std::string& message) {
            Wait(false);
            if (RefealCodeManager* live = self.Get()) {
                if (live->btnKirimKode) live->btnKirimKode->interactable = true;
                if (live->inputKode) live->inputKode->SetText("");
            }
            Popup(message);
        },
        &parameter);
}

void RefealCodeManager::BtnAction_SimpanKode() {
    behaviour::CopyWithNotice(DataCenter::playerInfo.playfabID, "ID berhasil disalin ke papan klip.");
}

void RefealCodeManager::BtnAction_Kembali() {
    menu::Click();
    gameObject()->SetActive(false);
    // Undoes the hiding done in OnEnable; within this class, this is the one call that brings the
    // header, footer and currency bar back.
    ShowMenuFrame(true);
}

void RefealCodeManager::BtnAction_PlaySoundSFX() { menu::Click(); }

void RefealCodeManager::ShowPopupReward(const std::string& rewardId) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::Create(kCompleteKey, connector ? connector->canvasRootParent.Get() : nullptr,
                               [rewardId](engine::GameObject* popup) {
                                   if (auto* rewards = popup->GetComponent<ReferalCompleteDisplayer>()) rewards->SetRewardInfo(rewardId);
                               });
}
