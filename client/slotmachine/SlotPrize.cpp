/*
 * Maps a prize's item id to the balance it raises and reports the kind, so the caller can refresh
 * just the displays concerned. Tickets go through the player's wallet, island items through the
 * remaining-use counts.
 */
#include "client/slotmachine/SlotPrize.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"

SlotPrizeKind CreditSlotPrize(std::string_view itemId, int amount) {
    PlayerInfo& player = DataCenter::playerInfo;
    if (itemId == "TG") {
        player.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, amount, CHANGE_TYPE::ADD, true);
        return SlotPrizeKind::Golden;
    }
    if (itemId == "TS") {
        player.playerCurrency.UpdateCurrencyValue(CURRENCY::TS, amount, CHANGE_TYPE::ADD, true);
        return SlotPrizeKind::Silver;
    }
    if (itemId == CONSTANT_VARIABLE::ITEM_ISLAND_BRICK) {
        player.UpdateItemRemainingUse(itemId, amount, CHANGE_TYPE::ADD);
        return SlotPrizeKind::Brick;
    }
    if (itemId == CONSTANT_VARIABLE::ITEM_ISLAND_SHIELD) {
        // The limit is read from the island data at the moment of crediting. The result names the
        // item, not the amount that fitted: a shield prize returns Shield even when the count
        // already stands at its limit.
        player.UpdateItemRemainingUse(itemId, amount, CHANGE_TYPE::ADD, DataCenter::islandData.maxShieldLimit);
        return SlotPrizeKind::Shield;
    }
    if (itemId == CONSTANT_VARIABLE::ITEM_ISLAND_CANNON) {
        player.UpdateItemRemainingUse(itemId, amount, CHANGE_TYPE::ADD, DataCenter::islandData.maxCannonLimit);
        return SlotPrizeKind::Cannon;
    }
    return SlotPrizeKind::None;
}
