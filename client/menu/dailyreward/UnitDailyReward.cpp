/*
 * Fills one calendar cell from its list entry and the player's record. The marks depend on
 * DailyId, so it is set before they are worked out.
 */
#include "client/menu/dailyreward/UnitDailyReward.hpp"

#include <fmt/format.h>

#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void UnitDailyReward::SetDailyContent(const DailyRewardUnit& unit, int number) {
    RewardId = unit.rewardId;
    DailyId = unit.dailyId;
    const std::optional<ItemBundleContent> bundle = gametask::ReadBundle(RewardId);
    if (txtAmount) txtAmount->SetText(bundle ? DataCenter::GetFormatDecimalNumber(bundle->itemAmount) : "");
    // An unreadable reward leaves amount and icon blank, but the day still shows.
    if (imgIcon) imgIcon->sprite = bundle ? gametask::IconOf(bundle->itemId) : "";
    if (txtDay) txtDay->SetText(fmt::format("Hari {0}", number));
    // With day 3 claimed last, cell 4 is selected and cells 1 to 3 carry the claimed mark.
    if (objSelected) objSelected->SetActive(DailyId == DataCenter::playerInfo.playerDailyReward.dailyId + 1);
    CheckClaimed();
    gameObject()->SetActive(true);
}

void UnitDailyReward::SetClaimed() {
    if (objClaimed) objClaimed->SetActive(true);
}

void UnitDailyReward::CheckClaimed() {
    if (objClaimed) objClaimed->SetActive(DataCenter::playerInfo.playerDailyReward.dailyId >= DailyId);
}
