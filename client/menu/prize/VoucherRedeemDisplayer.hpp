#pragma once
// Base of the voucher redeem forms: shows the voucher, keeps the inventory
// item, sends the claim to the program's own web endpoint and shows the
// result. With URL_VoucherRedeemV2 set the endpoint consumes the item itself;
// otherwise the claim goes to URL_VoucherRedeem and the client consumes it.
// An accepted claim is remembered per item instance, so that after a failed
// consume a retry repeats only the consume; while a claim is out the form
// cannot be closed, so an accepted claim always gets its consume.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "client/models/VoucherRedeemFirebase.hpp"
#include "client/models/VoucherReward.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class VoucherRedeemDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtNamaVoucher, txtZeltoCoin;
    engine::Handle<engine::GameObject> panelBerhasil;
    engine::Handle<ui::Button> btnRedeem;
    engine::Handle<ui::Image> bannerVoucher;

    std::function<void()> DRedeemEvent;
    std::string _itmInstanceID, _itmClass, _itmID, _itmName;
    int64_t _obtDate = 0, _expDate = 0;
    std::string _fixName, _fixEmail, _fixPhone, _strVoucherType, _additionalData;
    bool _onRedeem = false;

    /// Item instances whose claim URL_VoucherRedeem accepted and whose consume
    /// has not succeeded yet (for the run).
    static inline std::set<std::string> acceptedClaims;

    void SetVoucherRewardDisplayer(std::shared_ptr<const VoucherReward> reward, std::function<void()> redeemCallback,
                                   const std::string& instanceId, const std::string& itemClass,
                                   const std::string& itemId, const std::string& displayName, int64_t obtainedDate,
                                   int64_t expiredDate);
    /// Whether the voucher catalog item of `_itmID` carries `tag`.
    bool CheckTagVoucher(const std::string& tag) const;
    /// The form's back button: releases the form (not while a claim is out).
    void BtnAction_Back();
    void FB_RedeemVoucher();
    void PF_RedeemVoucher();

    virtual void SetOtherAttribut() {}
    virtual void BtnAction_RedeemVoucher();

protected:
    /// The catalog item's custom data; empty when it has none.
    std::string CatalogCustomData() const;
    /// Asks "Yakin data sudah benar ?" and runs `onYes` with the wait overlay up.
    void ConfirmThenRedeem();
    VoucherRedeemFirebase ClaimBody() const;

private:
    bool _claimOut = false;  // sent, not yet answered
    void OnClaimed();
    void OnClaimFailed(const std::string& message);
};
