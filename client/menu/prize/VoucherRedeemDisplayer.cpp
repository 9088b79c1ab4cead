/*
 * Carries a voucher claim from the form to the server. SetVoucherRewardDisplayer has to run first,
 * since it stores the ids and dates that the claim sends. After the player confirms,
 * FB_RedeemVoucher posts the claim and, where the server does not consume the item itself,
 * PF_RedeemVoucher does so; OnClaimed or OnClaimFailed then ends it. _onRedeem blocks a second
 * claim and stays set after success, while _claimOut only blocks leaving until the answer is in.
 */
#include "client/menu/prize/VoucherRedeemDisplayer.hpp"

#include <utility>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/CURRENCY.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void VoucherRedeemDisplayer::SetVoucherRewardDisplayer(std::shared_ptr<const VoucherReward> reward,
                                                       std::function<void()> redeemCallback,
                                                       const std::string& instanceId, const std::string& itemClass,
                                                       const std::string& itemId, const std::string& displayName,
                                                       int64_t obtainedDate, int64_t expiredDate) {
    if (txtZeltoCoin)
        txtZeltoCoin->SetText(DataCenter::GetFormatDecimalNumber(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC)));
    if (bannerVoucher && reward) bannerVoucher->sprite = reward->bannerVoucher.key;
    _itmInstanceID = instanceId;
    _itmClass = itemClass;
    _itmID = itemId;
    _itmName = displayName;
    _obtDate = obtainedDate;
    _expDate = expiredDate;
    // Held until OnClaimed calls it; going back drops it uncalled.
    DRedeemEvent = std::move(redeemCallback);
    if (txtNamaVoucher) txtNamaVoucher->SetText(displayName);
    // Comes last so that a form's override can already use the stored item, for instance through
    // CheckTagVoucher, which looks up _itmID.
    SetOtherAttribut();
}

// A missing catalog or an unknown item counts as not having the tag. The comparison is exact,
// including case.
bool VoucherRedeemDisplayer::CheckTagVoucher(const std::string& tag) const {
    const backend::CatalogItem* item = DataCenter::catalogVoucher ? DataCenter::catalogVoucher->Find(_itmID) : nullptr;
    if (!item) return false;
    for (const std::string& t : item->tags)
        if (t == tag) return true;
    return false;
}

std::string VoucherRedeemDisplayer::CatalogCustomData() const {
    const backend::CatalogItem* item = prize::FindItem(DataCenter::catalogVoucher, _itmID);
    return item ? item->customData : std::string();
}

void VoucherRedeemDisplayer::BtnAction_Back() {
    menu::Click();
    // Leaving is refused while a claim is out, because releasing the form would leave the answer
    // with nobody to show it.
    if (_claimOut) return;
    DRedeemEvent = nullptr;
    menu::ReleaseInstance(gameObject());
}

// The base only clicks; a form's override gathers its inputs and then calls ConfirmThenRedeem.
void VoucherRedeemDisplayer::BtnAction_RedeemVoucher() { menu::Click(); }

void VoucherRedeemDisplayer::ConfirmThenRedeem() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    engine::Handle<VoucherRedeemDisplayer> self(this);
    // Nothing is marked as running until the player says yes, so a no leaves the form ready for
    // another try.
    global->ShowPopUpYesNo(
        "Yakin data sudah benar ?",
        [self] {
            if (!self) return;
            prize::Wait(true);
            self->FB_RedeemVoucher();
        },
        nullptr);
}

// Reads the fields at the moment of posting, so a form must have filled its name, e-mail and phone
// values before that.
VoucherRedeemFirebase VoucherRedeemDisplayer::ClaimBody() const {
    return VoucherRedeemFirebase{.playerID = DataCenter::playerInfo.playfabID,
                                 .itemInstanceID = _itmInstanceID,
                                 .itemClass = _itmClass,
                                 .itemID = _itmID,
                                 .displayName = _itmName,
                                 .fullName = _fixName,
                                 .email = _fixEmail,
                                 .expiredDate = _expDate,
                                 .obtainedDate = _obtDate,
                                 .phone = _fixPhone,
                                 .voucherType = _strVoucherType,
                                 .additionalData = _additionalData};
}

void VoucherRedeemDisplayer::FB_RedeemVoucher() {
    if (_onRedeem) return;
    _onRedeem = true;
    _claimOut = true;
    // A non-empty V2 address means the server consumes the item as part of the claim. Otherwise
    // the older address is used and the client consumes the item in a second call.
    const std::string& v2 = DataCenter::urlDefinition.URL_VoucherRedeemV2;
    const bool serverConsumes = !v2.empty();
    // Keeps a retry from posting the same claim twice. If the first try is accepted but the
    // consume fails, the instance id stays in acceptedClaims, and the next try goes straight to
    // the consume.
    if (!serverConsumes && acceptedClaims.contains(_itmInstanceID)) {
        PF_RedeemVoucher();
        return;
    }
    engine::Handle<VoucherRedeemDisplayer> self(this);
    const std::string instanceId = _itmInstanceID;
    prize::PostEnvelope(
        serverConsumes ? v2 : DataCenter::urlDefinition.URL_VoucherRedeem, jsonrecord::ToJsonText(ClaimBody()),
        [self, serverConsumes, instanceId](const BasicResponFirebase& answer) {
            if (!answer.IsSuccess()) {
                if (self) self->OnClaimFailed("Error FB[" + std::to_string(answer.code) + "] : " + prize::Outside(answer.message) +
                                              " silahkan coba lagi");
                return;
            }
            if (serverConsumes) {
                if (self) self->OnClaimed();
                return;
            }
            // Recorded before the form is tested, so an accepted claim is remembered even if the
            // form is gone.
            acceptedClaims.insert(instanceId);
            if (self) self->PF_RedeemVoucher();
        },
        [self](const std::string& failure) {
            if (self) self->OnClaimFailed("Error FB : " + prize::Outside(failure));
        });
}

void VoucherRedeemDisplayer::PF_RedeemVoucher() {
    engine::Handle<VoucherRedeemDisplayer> self(this);
    const std::string instanceId = _itmInstanceID;
    backend::Client().ConsumeItem(
        backend::ConsumeItemRequest{.itemInstanceId = instanceId, .consumeCount = 1},
        [self, instanceId](const backend::ConsumeItemResult&) {
            // Only a successful consume forgets the claim; after an error the id stays for the
            // next try.
            acceptedClaims.erase(instanceId);
            if (self) self->OnClaimed();
        },
        [self](const backend::BackendError& error) {
            if (self) self->OnClaimFailed("Error[" + error.errorCodeName + "] : " + prize::Outside(error.errorMessage));
        });
}

// _onRedeem is left set, so this form cannot claim the same voucher again.
void VoucherRedeemDisplayer::OnClaimed() {
    _claimOut = false;
    if (DRedeemEvent) DRedeemEvent();
    if (panelBerhasil) panelBerhasil->SetActive(true);
    prize::Wait(false);
}

// Both flags are cleared, so the player can either retry or go back.
void VoucherRedeemDisplayer::OnClaimFailed(const std::string& message) {
    _onRedeem = false;
    _claimOut = false;
    prize::Popup(message);
}
