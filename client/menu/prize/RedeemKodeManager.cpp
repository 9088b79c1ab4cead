/*
 * Turns a typed code into a paid reward in two stages. The redeem handler checks the chosen kind
 * and the code, calls the cloud function for that kind and passes the item id from a good answer
 * to GiveReward, which pays when its pop-up closes. Answers arrive later, so the callbacks hold a
 * handle to the panel and test it before use. An unreadable, failed or incomplete answer ends in
 * an error pop-up and pays nothing.
 */
#include "client/menu/prize/RedeemKodeManager.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"

void RedeemKodeManager::BtnAction_OpenPanelRedeem(bool open) {
    menu::Click();
    if (objPanelRedeeml) objPanelRedeeml->SetActive(open);
}

void RedeemKodeManager::BtnAction_RedeemVoucher() {
    menu::Click();
    // A missing dropdown gives -1, and an index outside the options leaves kind empty; both end at
    // the pop-up that asks for a kind.
    const int chosen = dropVoucher ? dropVoucher->value() : -1;
    const std::string kind =
        dropVoucher && chosen >= 0 && chosen < static_cast<int>(dropVoucher->options.size()) ? dropVoucher->options[chosen].text : "";
    std::string function;
    // The option's visible text selects the function, so renaming an option in the dropdown must
    // be matched here.
    if (kind == "Kupon") function = "RedeemCoupon";
    else if (kind == "Kode Promo") function = "RedeemPromoCode";
    else {
        prize::Popup("Silahkan pilih jenis voucher dahulu.");
        return;
    }
    const std::string code = txtKodeVoucher ? txtKodeVoucher->text() : std::string();
    if (code.empty()) {
        prize::Popup("Kode tidak boleh kosong.");
        return;
    }
    // Raised only after the local checks have passed, so the early returns above never leave it
    // up.
    prize::Wait(true);
    engine::Handle<RedeemKodeManager> self(this);
    backend::Client().ExecuteFunction(
        backend::ExecuteFunctionRequest{.functionName = function,
                                        .functionParameter = Json{{"voucher", code}}.dump(),
                                        .generatePlayStreamEvent = false},
        [self](const backend::ExecuteFunctionResult& result) {
            AzureFunctionResponModel respon;
            if (!AzureFunctionResponModel::ReadResult(result, respon)) {
                prize::Popup("Error[FunctionResultMissing] : " + result.functionName);
                return;
            }
            if (!respon.IsSuccess()) {
                prize::Popup("Error : " + prize::Outside(respon.message));
                return;
            }
            // The id must be present and a string; a number, for example, takes the error path
            // instead of making get throw.
            const auto itemId = respon.detailJObject.find("itemId");
            if (itemId == respon.detailJObject.end() || !itemId->is_string()) {
                prize::Popup("Error : " + prize::Outside(respon.message));
                return;
            }
            if (self) self->GiveReward(itemId->get<std::string>());
        },
        [](const backend::BackendError& error) {
            prize::Popup(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}

void RedeemKodeManager::GiveReward(const std::string& itemId) {
    engine::Handle<RedeemKodeManager> self(this);
    prize::Popup("Redeem kode voucher berhasil !!", [self, itemId] {
        // The grant stands outside the handle test, so the reward is paid even if the panel is
        // gone by then.
        prize::GrantBundle(DataCenter::catalogVoucher, itemId, "RedeemKode");
        if (self) self->BtnAction_OpenPanelRedeem(false);
    });
}
