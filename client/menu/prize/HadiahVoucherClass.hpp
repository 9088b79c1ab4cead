#pragma once
// Base of a voucher card of the prize tab: holds the inventory item, loads
// the voucher's artwork (its VoucherReward asset, keyed by the catalog item's
// image field), stays hidden until that has loaded and gives the artwork back
// at the menu's release broadcast or when it is destroyed.
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "client/models/VoucherReward.hpp"
#include "platform/backend/ItemInstance.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
} // namespace ui

class HadiahVoucherClass : public engine::Component {
public:
    engine::Handle<ui::Image> imgVoucher;
    engine::Handle<ui::Button> btnVoucher;
    engine::Handle<engine::GameObject> objRedem;

    std::shared_ptr<const VoucherReward> _voucherReward;
    backend::ItemInstance _voucherItem;

    void OnDestroy() override;

    virtual void BtnAction_BukaVoucher();
    virtual void SetAttributVoucher(const backend::ItemInstance& item);
    /// Marks the card redeemed: button off, the redeemed marker shown.
    void DisableVoucher();
    /// Gives the artwork back and leaves the release broadcast.
    void ReleaseAssetInstance();

protected:
    /// Runs once the artwork is there, after the card is shown.
    virtual void OnVoucherLoaded() {}

private:
    content::AssetHandle<VoucherReward> _load;
    std::string _assetKey;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
