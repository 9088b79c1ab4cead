/*
 * Turns a server reply into player state in two steps: Read fills a local answer and returns it
 * only after the last check, and Apply copies it into the shared player record. Callers must test
 * the result of Read before they call Apply.
 */
#include "client/login/PlayerInitAnswer.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"

std::optional<PlayerInitAnswer> PlayerInitAnswer::Read(const Json& detail, std::string& why) {
    if (!detail.is_object()) {
        why = "the detail is not an object";
        return std::nullopt;
    }
    PlayerInitAnswer answer;
    // The pointer leads into `detail` and holds only as long as that value does. On null, `why` is
    // already filled, so the callers just return.
    auto object = [&](const char* key) -> const Json* {
        auto it = detail.find(key);
        if (it == detail.end() || !it->is_object()) {
            why = std::string("\"") + key + "\" is missing or not an object";
            return nullptr;
        }
        return &*it;
    };
    const Json* tier = object(CONSTANT_VARIABLE::KEY_PLAYER_TIER);
    if (!tier) return std::nullopt;
    if (!jsonrecord::FromJson(*tier, answer.playerDataTier, &why)) return std::nullopt;
    // A tier record can parse and still carry no id; it is refused here, as Apply would overwrite
    // the player's tier with it.
    if (answer.playerDataTier.tierId.empty()) {
        why = "\"playerDataTier.tierId\" is missing";
        return std::nullopt;
    }
    const Json* shop = object(CONSTANT_VARIABLE::KEY_PLAYER_SHOP);
    if (!shop || !jsonrecord::FromJson(*shop, answer.userShop, &why)) return std::nullopt;
    const Json* currencies = object("currencyValue");
    if (!currencies) return std::nullopt;
    // Only JSON integers pass: with {"TS": 5, "TG": "2"} TS is read, then TG stops the loop, `why`
    // names "currencyValue.TG", and the 5 is dropped with the local answer.
    for (auto [code, target] : {std::pair{"TS", &answer.TS}, std::pair{"TG", &answer.TG}, std::pair{"TP", &answer.TP}}) {
        auto it = currencies->find(code);
        if (it == currencies->end() || !it->is_number_integer()) {
            why = std::string("\"currencyValue.") + code + "\" is missing or not an integer";
            return std::nullopt;
        }
        *target = it->get<int>();
    }
    auto keys = detail.find(CONSTANT_VARIABLE::STAT_LOTTERY_KEY);
    if (keys == detail.end() || !keys->is_number_integer()) {
        why = "\"lotteryKey\" is missing or not an integer";
        return std::nullopt;
    }
    answer.lotteryKey = keys->get<int>();
    return answer;
}

void PlayerInitAnswer::Apply() const {
    PlayerInfo& player = DataCenter::playerInfo;
    player.playerTierData = playerDataTier;
    player.playerShopData = userShop;
    player.playerCurrency.UpdateCurrencyValue(CURRENCY::TS, TS, CHANGE_TYPE::SET);
    player.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, TG, CHANGE_TYPE::SET);
    player.playerCurrency.UpdateCurrencyValue(CURRENCY::TP, TP, CHANGE_TYPE::SET);
    player.UpdateStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY, lotteryKey, CHANGE_TYPE::SET);
}
