/*
 * Carries one milestone row from its reward load to its claim. InitialReward stores the unit,
 * shows it as not reached and starts the bundle load, whose callback fills in the cells and shows
 * the row. The page then sets the row's state from its progress read. A claim unlocks the unit's
 * container, opens the page's pop-up and marks the row claimed without another read.
 */
#include "client/menu/referral/ReferalRewardContent.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/referral/RefealCodeManager.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

void Wait(bool shown) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(shown);
}

} // namespace

void ReferalRewardContent::Start() {
    // A handle of 0 means not subscribed, so the row joins the broadcast at most once at a time.
    if (_releaseHandle) return;
    engine::Handle<ReferalRewardContent> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void ReferalRewardContent::OnDestroy() { ReleaseAsset(); }

void ReferalRewardContent::ReleaseAsset() {
    quest::Release(_referalReward);
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(std::exchange(_releaseHandle, 0));
}

void ReferalRewardContent::InitialReward(const ReferalUnit& unit, const engine::Prefab& rewardCell) {
    referalUnit = unit;
    if (txtReferalName) txtReferalName->SetText(unit.referalName);
    // The claim button stays off until the page's progress read sets another state.
    SetStateReferal(REFERAL_STATE::NONACTIVE);
    engine::Handle<ReferalRewardContent> self(this);
    // The closure keeps its own copy of the prefab, so it does not depend on the caller's
    // reference lasting until the bundle arrives.
    engine::Prefab cell = rewardCell;
    _referalReward = quest::LoadReward(unit.referalItemID, this, [self, cell](const QuestRewardContent& bundle) {
        quest::AddRewardCells(self->contentRewardParent.Get(), cell, bundle);
        self->gameObject()->SetActive(true);
    });
}

void ReferalRewardContent::SetStateReferal(REFERAL_STATE state) {
    _state = state;
    if (objCheck) objCheck->SetActive(state == REFERAL_STATE::CLEAR);
    if (!btnAmbil) return;
    // The claimed label and the button share one spot in the row template, so a claimed row hides
    // the button, while the other two states only switch whether it can be pressed.
    if (state == REFERAL_STATE::CLEAR) {
        btnAmbil->gameObject()->SetActive(false);
    } else {
        btnAmbil->interactable = state == REFERAL_STATE::ACTIVE;
    }
}

void ReferalRewardContent::BtnAction_KlaimReferal() {
    menu::Click();
    // Blocks a second unlock while one is pending; both callbacks clear the flag, so a failed
    // claim can be tried again.
    if (_onClaimReferal) return;
    _onClaimReferal = true;
    Wait(true);
    shop::NoteBackendCall("UnlockContainerItem");
    backend::UnlockContainerItemRequest request;
    request.catalogVersion = "miscItem";
    request.containerItemId = referalUnit.referalItemID;
    engine::Handle<ReferalRewardContent> self(this);
    backend::Client().UnlockContainerItem(
        request,
        [self](const backend::UnlockContainerItemResult&) {
            Wait(false);
            ReferalRewardContent* live = self.Get();
            if (!live) return;
            live->_onClaimReferal = false;
            // The unlock's report is not read: the pop-up grants the bundle of the same key.
            if (auto* page = live->gameObject()->GetComponentInParent<RefealCodeManager>())
                page->ShowPopupReward(live->referalUnit.referalItemID);
            live->SetStateReferal(REFERAL_STATE::CLEAR);
        },
        [self](const backend::BackendError& error) {
            Wait(false);
            if (ReferalRewardContent* live = self.Get()) live->_onClaimReferal = false;
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}
