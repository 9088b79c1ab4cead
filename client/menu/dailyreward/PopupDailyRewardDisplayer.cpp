/*
 * Holds one reward bundle between showing and closing. Both setters read it from the catalog and
 * pass it to Show, which stores it and opens the pop-up; ButtonActionClose takes it out again and
 * grants it.
 */
#include "client/menu/dailyreward/PopupDailyRewardDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void PopupDailyRewardDisplayer::SetReward(const std::string& itemId) { Show(gametask::ReadBundle(itemId)); }

void PopupDailyRewardDisplayer::SetRewardBonus(const std::string& itemId) {
    const std::optional<ItemBundleContentDailyReward> daily = gametask::ReadDailyBundle(itemId);
    Show(daily ? std::optional<ItemBundleContent>(daily->bonusAds) : std::nullopt);
}

void PopupDailyRewardDisplayer::Show(std::optional<ItemBundleContent> bundle) {
    _bundle = std::move(bundle);
    // The store above has already replaced the previous bundle, so after an unreadable item a
    // close grants nothing.
    if (!_bundle) return;
    if (txtAmount) txtAmount->SetText(DataCenter::GetFormatDecimalNumber(_bundle->itemAmount));
    if (imgIcon) imgIcon->sprite = gametask::IconOf(_bundle->itemId);
    gameObject()->SetActive(true);
}

void PopupDailyRewardDisplayer::ButtonActionClose() {
    menu::Click();
    if (_bundle) {
        // Emptied before the grant, so a second tap on the button finds no bundle and cannot grant
        // twice.
        const ItemBundleContent bundle = *std::exchange(_bundle, std::nullopt);
        gametask::GrantInMenu(bundle);
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, bundle.itemId, bundle.itemAmount,
                                                   "DailyReward");
    }
    gameObject()->SetActive(false);
}
