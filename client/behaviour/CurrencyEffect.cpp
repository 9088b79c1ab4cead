/*
 * Adds each reward to the local wallet, then starts the fly-in of those currencies that have one.
 * The template is created asynchronously by its key, and the finished instance is told the amount.
 * A fly-in that cannot be created logs a warning and leaves the wallet change in place.
 */
#include "client/behaviour/CurrencyEffect.hpp"

#include <string>

#include <fmt/format.h>

#include "client/behaviour/CurrencyRewardParticle.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace {

// Must agree with the cases of TemplateLocation: a currency added only there gets no fly-in, one
// added only here gets a warning.
bool HasFlyIn(CURRENCY currency) {
    return currency == CURRENCY::TS || currency == CURRENCY::TG || currency == CURRENCY::TP || currency == CURRENCY::MC;
}

void CreateEffect(CURRENCY currency, int amount) {
    const auto& location = CurrencyEffect::TemplateLocation(currency);
    if (!location) {
        engine::Log::Warning(fmt::format("CurrencyEffect: no fly-in template for {}", ToString(currency)));
        return;
    }
    const std::string key = location->primaryKey;
    // Key and amount are captured by value because the completion may run after this function has
    // returned.
    content::TemplateCatalog::Main().InstantiateAsync(key)->OnCompleted([key, amount](engine::AsyncOperation& op) {
        auto& created = static_cast<engine::AsyncOperationOf<engine::Handle<engine::GameObject>>&>(op);
        engine::GameObject* effect = op.Status() == engine::AsyncStatus::Succeeded ? created.Result().Get() : nullptr;
        // A failed load, an empty handle and a missing component all end as null here and share
        // one warning.
        CurrencyRewardParticle* particle = effect ? effect->GetComponent<CurrencyRewardParticle>() : nullptr;
        if (!particle) {
            engine::Log::Warning(fmt::format("CurrencyEffect: the fly-in \"{}\" could not be shown", key));
            return;
        }
        particle->SetValueWithoutPopup(amount);
    });
}

} // namespace

void CurrencyEffect::ShowCurrencyEffect(const OrderedDict<int>& content) {
    for (const auto& [code, amount] : content) {
        const CURRENCY currency = ParseCurrencyOrSilver(code);
        // The wallet leaves the ad quotas and unknown values alone.
        DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(currency, amount, CHANGE_TYPE::ADD, true);
        // Comes after the wallet update, so the counter the fly-in refreshes later reads the new
        // balance.
        if (HasFlyIn(currency)) CreateEffect(currency, amount);
    }
}

const std::optional<content::ResourceLocation>& CurrencyEffect::TemplateLocation(CURRENCY currency) {
    // Static because the function returns a reference.
    static const std::optional<content::ResourceLocation> none;
    switch (currency) {
    case CURRENCY::TS: return AddressLocationMenu::locPrefabTicketSilver;
    case CURRENCY::TG: return AddressLocationMenu::locPrefabTicketGolden;
    case CURRENCY::TP: return AddressLocationMenu::locPrefabTicketPlatinum;
    case CURRENCY::MC: return AddressLocationMenu::locPrefabZeltoCoin;
    default: return none;
    }
}
