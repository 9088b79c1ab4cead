#pragma once
// Grants currencies the backend has already granted to the local wallet and
// plays the fly-in effect of each: called after server-confirmed rewards
// (reward pop-ups, daily reward, missions, prizes, roulette, shop, slot machine).
#include <optional>

#include "client/models/CURRENCY.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/OrderedDict.hpp"

class CurrencyEffect {
public:
    CurrencyEffect() = delete;

    /// For each entry in order: the code as a currency (unknown codes count as
    /// silver tickets, with a warning; a decimal number as that value), the
    /// amount added to the wallet (ADD, quest check on), and for TS, TG, TP
    /// and MC the currency's fly-in template created at the scene root, which
    /// then shows the amount. Other currencies change nothing and show nothing.
    static void ShowCurrencyEffect(const OrderedDict<int>& content);

    /// The location of a currency's fly-in template (AddressLocationMenu); none
    /// for a currency without one, or while the location is not resolved.
    static const std::optional<content::ResourceLocation>& TemplateLocation(CURRENCY currency);
};
