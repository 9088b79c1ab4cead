/*
 * Shows a cashback container's ticket count and has the server open the container when the button
 * is pressed. SetValue supplies the instance id that the request sends, so it must run before a
 * press. A valid answer sets the shown count to zero and credits the returned currency; a failed
 * one makes the button usable again.
 */
#include "client/menu/prize/CashBackTicketDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {
constexpr int kSpriteSize = 50;
}

void CashBackTicketDisplayer::SetValue(int count, const std::string& instanceId, const std::string& itemId,
                                       const std::string& itemClass) {
    ticketCount = count;
    _itemInstanceID = instanceId;
    _itemID = itemId;
    _itemClass = itemClass;
    if (txtTicketAmount)
        txtTicketAmount->SetText(
            DataCenter::GetFormatStringCurrency(currencyCode, DataCenter::GetFormatDecimalNumber(count), kSpriteSize));
    if (btnBukaOnItem) btnBukaOnItem->interactable = true;
    gameObject()->SetActive(true);
}

void CashBackTicketDisplayer::RefreshCashback() { gameObject()->SetActive(false); }

void CashBackTicketDisplayer::BtnAction_BukaTiket() {
    menu::Click();
    // Disabled before the request leaves, so a second press cannot ask for the same container
    // while the answer is pending. After a success it stays disabled until SetValue fills the row
    // again.
    if (btnBukaOnItem) btnBukaOnItem->interactable = false;
    prize::Wait(true);
    const Json parameter{{"itemInstanceId", _itemInstanceID}};
    // The answer may arrive after the row is gone. Only the row's own controls depend on the
    // handle; the credit goes ahead regardless.
    engine::Handle<CashBackTicketDisplayer> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        "UnlockingTicketContainer",
        [self](const Json& detail) {
            prize::Wait(false);
            const auto code = detail.find("virtualCurrency");
            const auto amount = detail.find("balanceChange");
            // Both fields must be present with the right type, otherwise nothing is credited. For
            // example, currency "TG" with a change of 5 credits 5 under "TG".
            if (code == detail.end() || !code->is_string() || amount == detail.end() || !amount->is_number_integer()) {
                engine::Log::Warning("UnlockingTicketContainer answered without a currency and an amount");
                return;
            }
            if (self && self->txtTicketAmount) self->txtTicketAmount->SetText("0");
            OrderedDict<int> grant;
            grant.Set(code->get<std::string>(), amount->get<int>());
            prize::Credit(grant, "VoucherWallet");
        },
        [self](const std::string& message) {
            if (self && self->btnBukaOnItem) self->btnBukaOnItem->interactable = true;
            prize::Popup(prize::Outside(message));
        },
        &parameter, false);
}
