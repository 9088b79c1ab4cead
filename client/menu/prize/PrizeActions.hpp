#pragma once
// What the prize screens share: the run-wide pop-up and wait overlay, and
// paying the currencies of a catalog item's bundle (prize containers, codes,
// the lottery and the roulette pay this way).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/models/BasicResponFirebase.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/OrderedDict.hpp"

namespace prize {

/// The one-button pop-up of the run-wide object, when it exists.
void Popup(std::string_view message, std::function<void()> onClose = nullptr);
/// Text from outside (server messages, names from a web endpoint) for a
/// rich-text field: shown as typed when it holds markup.
std::string Outside(std::string_view text);
/// The wait overlay of the run-wide object, when it exists.
void Wait(bool shown);

/// The item of `catalog`; null (logged) when the catalog is not loaded or lacks it.
const backend::CatalogItem* FindItem(const std::optional<DataCenter::Catalog>& catalog, const std::string& itemId);

/// Credits `grant` (code -> amount, in order) with one "ResourceGain" event per
/// currency from `source`, then the wallet and the fly-in effect.
void Credit(const OrderedDict<int>& grant, const std::string& source);
/// Credits the bundle's currencies of the catalog item, in the catalog's
/// order; an item the catalog lacks credits nothing (logged). False then.
bool GrantBundle(const std::optional<DataCenter::Catalog>& catalog, const std::string& itemId,
                 const std::string& source);

/// POSTs the JSON text to one of the program's own web endpoints. An answer
/// that reads as the endpoint envelope goes to `onAnswer` (whatever its HTTP
/// status); no answer, or an unreadable one, to `onFailure` with its text.
void PostEnvelope(const std::string& url, std::string json, std::function<void(const BasicResponFirebase&)> onAnswer,
                  std::function<void(const std::string&)> onFailure);

} // namespace prize
