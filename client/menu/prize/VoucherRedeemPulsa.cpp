/*
 * Decides which voucher type a phone credit or e-money claim carries. SetOtherAttribut fixes it to
 * "PULSA" for a voucher with that tag, and otherwise takes the text of the drop-down's current
 * option, which BtnAction_SelectDropDown replaces on each choice. The redeem button then goes
 * through the base class's confirmation.
 */
#include "client/menu/prize/VoucherRedeemPulsa.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Text.hpp"

ZELTO_JSON_RECORD(EmoneyOptionalData, defaultDropdownIndex, blockDropDown)

namespace {
// The index may come from catalog data, so one outside the list gives an empty text instead of
// reading past the options.
std::string OptionText(const ui::Dropdown& dropdown, int index) {
    return index >= 0 && index < static_cast<int>(dropdown.options.size()) ? dropdown.options[index].text : std::string();
}
} // namespace

void VoucherRedeemPulsa::SetOtherAttribut() {
    _fixEmail = DataCenter::playerInfo.playerEmail;
    _fixPhone = DataCenter::playerInfo.phoneData.crrNumber;
    if (txtNoHP) txtNoHP->SetText(_fixPhone);
    if (CheckTagVoucher(VOCTAG_PULSA)) {
        _strVoucherType = "PULSA";
        if (groupEmoney) groupEmoney->SetActive(false);
        if (groupPulsa) groupPulsa->SetActive(true);
        return;
    }
    if (emoneyDropDown) {
        const std::string custom = CatalogCustomData();
        EmoneyOptionalData optional;
        std::string why;
        if (custom.empty()) {
            emoneyDropDown->SetValueWithoutNotify(0);
        } else if (jsonrecord::ParseRecord(custom, optional, &why)) {
            emoneyDropDown->SetValueWithoutNotify(optional.defaultDropdownIndex);
            // With defaultDropdownIndex 2 and blockDropDown true, the third option is chosen and
            // the player cannot change it.
            emoneyDropDown->interactable = !optional.blockDropDown;
        } else {
            engine::Log::Warning("E-money voucher " + _itmID + " has unreadable custom data: " + why);
            emoneyDropDown->SetValueWithoutNotify(0);
        }
        // The quiet setters do not run BtnAction_SelectDropDown, so the type is read here by hand,
        // from the value the drop-down really holds.
        _strVoucherType = OptionText(*emoneyDropDown, emoneyDropDown->value());
    }
    if (groupEmoney) groupEmoney->SetActive(true);
    if (groupPulsa) groupPulsa->SetActive(false);
}

void VoucherRedeemPulsa::BtnAction_SelectDropDown(int index) {
    menu::Click();
    _strVoucherType = emoneyDropDown ? OptionText(*emoneyDropDown, index) : std::string();
    // An empty type names no wallet, so redeeming stays off until an option with text is chosen.
    if (btnRedeem) btnRedeem->interactable = !_strVoucherType.empty();
}

void VoucherRedeemPulsa::BtnAction_RedeemVoucher() {
    VoucherRedeemDisplayer::BtnAction_RedeemVoucher();
    if (_onRedeem) return;
    ConfirmThenRedeem();
}
