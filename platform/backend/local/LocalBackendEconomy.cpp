// Catalogues, inventory, purchases, containers, receipts, statistics and
// leaderboards of the local backend.
#include <algorithm>

#include <fmt/format.h>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/engine/DeviceClock.hpp"

namespace backend {

namespace {

// Marks the device clock's time as UTC, so that purchase and expiration dates made from it carry
// that kind.
engine::DateTime Now() { return engine::DeviceClock::UtcNow().WithKind(engine::DateTimeKind::Utc); }

BackendError ItemNotFound(std::string_view what) {
    return LocalError(BackendError::ItemNotFound, "ItemNotFound", fmt::format("Item {} not found", what));
}

// Declares `var` as the handler's own copy of the signed-in player, or returns the error from the
// enclosing lambda. It can therefore stand only where impl_ and PlayFabId() are in reach and the
// return type accepts a BackendError. Because the copy is private, a handler that returns before
// Save drops all its changes to the player, and handlers rely on this when they fail halfway.
#define ZELTO_LOAD_PLAYER(var)                                                   \
    auto var##Loaded = impl_->Player(PlayFabId());                               \
    if (auto* error = std::get_if<BackendError>(&var##Loaded)) return *error;    \
    auto var = std::get<LocalPlayerState>(std::move(var##Loaded));

} // namespace

// Builds an instance with a new id from the store but does not put it in an inventory; Grant does
// that. The uses and the expiration are set only when the catalogue defines them: a period of
// 86400 seconds makes the item expire one day after `now`.
ItemInstance LocalBackend::Impl::NewInstance(const CatalogItem& item, engine::DateTime now) {
    ItemInstance instance;
    instance.itemId = item.itemId;
    instance.itemInstanceId = store.NewInstanceId();
    instance.itemClass = item.itemClass;
    instance.catalogVersion = item.catalogVersion;
    instance.displayName = item.displayName;
    instance.purchaseDate = now;
    if (item.consumable) {
        instance.remainingUses = item.consumable->usageCount;
        if (item.consumable->usageCount) instance.usesIncrementedBy = item.consumable->usageCount;
        if (item.consumable->usagePeriodSeconds) instance.expiration = now.AddSeconds(*item.consumable->usagePeriodSeconds);
    }
    return instance;
}

// Changes only the `player` passed in; the caller must Save. The result lists the item itself
// first, then the contents of its bundle, as copies of the inventory entries.
std::vector<ItemInstance> LocalBackend::Impl::Grant(LocalPlayerState& player, const CatalogItem& item,
                                                    engine::DateTime now, const std::string& bundleParent) {
    std::vector<ItemInstance> granted;
    ItemInstance* stack = nullptr;
    // Only stackable items with a usage count are merged, and only into an entry of the same
    // catalogue version. The search ends at the first match.
    if (item.isStackable && item.consumable && item.consumable->usageCount)
        for (auto& owned : player.inventory)
            if (owned.itemId == item.itemId && owned.catalogVersion == item.catalogVersion) { stack = &owned; break; }
    if (stack) {
        // An owned stack of 3 uses granted 5 more becomes 8, and usesIncrementedBy reports the 5.
        // The entry keeps its instance id, purchase date and expiration.
        stack->remainingUses = stack->remainingUses.value_or(0) + *item.consumable->usageCount;
        stack->usesIncrementedBy = item.consumable->usageCount;
        granted.push_back(*stack);
    } else {
        ItemInstance instance = NewInstance(item, now);
        instance.bundleParent = bundleParent;
        player.inventory.push_back(instance);
        granted.push_back(instance);
    }
    if (item.bundle) {
        // Copied, not referenced, because the push_back calls below may move the elements of
        // `granted`. For a stacked item this is the id of the existing stack.
        const std::string parent = granted.front().itemInstanceId;
        // Bundled items are granted through the same method, so they stack and may be bundles
        // themselves. Ids the catalogue does not know are skipped without an error.
        for (const auto& itemId : item.bundle->bundledItems)
            if (const CatalogItem* content = this->content.FindItem(item.catalogVersion, itemId))
                for (auto& g : Grant(player, *content, now, parent)) granted.push_back(std::move(g));
        // Bundled currency goes straight into the wallet and does not appear among the granted
        // items.
        for (const auto& [code, amount] : item.bundle->bundledVirtualCurrencies) player.AddCurrency(code, amount);
    }
    return granted;
}

void LocalBackend::DoGetCatalogItems(const GetCatalogItemsRequest& request, Reply<GetCatalogItemsResult> reply) {
    impl_->Handle("GetCatalogItems", request, reply, [&]() -> LocalOutcome<GetCatalogItemsResult> {
        // A call that names no version gets the primary catalogue.
        const std::string version = request.catalogVersion.value_or(impl_->content.primaryCatalogVersion);
        const auto* items = impl_->content.catalogs.Find(version);
        if (!items) return LocalError(BackendError::InvalidParams, "InvalidParams", "Unknown catalogue version " + version);
        return GetCatalogItemsResult{*items};
    });
}

void LocalBackend::DoGetUserInventory(const GetUserInventoryRequest& request, Reply<GetUserInventoryResult> reply) {
    impl_->Handle("GetUserInventory", request, reply, [&]() -> LocalOutcome<GetUserInventoryResult> {
        ZELTO_LOAD_PLAYER(player)
        return GetUserInventoryResult{player.inventory, player.virtualCurrency, RechargeTimes(player, Now())};
    });
}

void LocalBackend::DoPurchaseItem(const PurchaseItemRequest& request, Reply<PurchaseItemResult> reply) {
    // All checks come before the first charge, and the single Save at the end stores price, items
    // and limit item together. A refused purchase thus leaves the stored wallet and inventory as
    // they were.
    impl_->Handle("PurchaseItem", request, reply, [&]() -> LocalOutcome<PurchaseItemResult> {
        ZELTO_LOAD_PLAYER(player)
        const CatalogItem* item = impl_->content.FindItem(request.catalogVersion, request.itemId);
        if (!item) return ItemNotFound(request.itemId);
        const int* price = item->virtualCurrencyPrices.Find(request.virtualCurrency);
        // The price sent by the client must equal the catalogue's, so a client with an outdated
        // catalogue is refused and not charged an amount it did not show. An item without a price
        // in that currency fails the same way.
        if (!price || *price != request.price)
            return LocalError(BackendError::WrongPrice, "WrongPrice",
                              fmt::format("{} does not cost {} {}", request.itemId, request.price, request.virtualCurrency));
        if (player.Balance(request.virtualCurrency) < *price)
            return LocalError(BackendError::InsufficientFunds, "InsufficientFunds",
                              fmt::format("Not enough {} for {}", request.virtualCurrency, request.itemId));
        const engine::DateTime now = Now();
        // A limited voucher is sold again only once its limit item has expired.
        const CatalogItem* limit = nullptr;
        // Empty custom data is not parsed; the null value then fails the is_object test, and the
        // item counts as unlimited.
        const Json limitData = item->customData.empty() ? Json() : jsonrecord::ParseJson(item->customData);
        if (const std::string limiterId = limitData.is_object() ? Text(limitData, "limiterID") : std::string(); !limiterId.empty()) {
            // Looked up in the catalogue the purchase names. A limit item missing there refuses
            // the purchase, as the limit could not be recorded.
            limit = impl_->content.FindItem(request.catalogVersion, limiterId);
            if (!limit) return ItemNotFound(limiterId);
            // Expired limit items must go before the ownership test below, which looks at the id
            // alone. With a limit item lasting 86400 seconds, a second purchase is refused for a
            // day and accepted from the moment of expiry. One without an expiration is never
            // removed here and keeps blocking.
            std::erase_if(player.inventory, [&](const ItemInstance& owned) {
                return owned.itemId == limiterId && owned.expiration && *owned.expiration <= now;
            });
            if (std::any_of(player.inventory.begin(), player.inventory.end(),
                            [&](const ItemInstance& owned) { return owned.itemId == limiterId; }))
                return LocalError(BackendError::InvalidParams, "InvalidParams",
                                  fmt::format("{} cannot be bought again yet", request.itemId));
        }
        player.AddCurrency(request.virtualCurrency, -*price);
        auto granted = impl_->Grant(player, *item, now);
        // Granting the limit item is what starts the waiting time for the next purchase. It joins
        // the answer, so the client learns of it too.
        if (limit)
            for (auto& g : impl_->Grant(player, *limit, now)) granted.push_back(std::move(g));
        for (auto& g : granted) {
            // Only the bought item shows the price; bundle contents and the limit item came along
            // with it. The price is set on the answer's copies after they were put in the
            // inventory.
            if (g.itemId != item->itemId) continue;
            g.unitCurrency = request.virtualCurrency;
            g.unitPrice = *price;
        }
        if (auto error = impl_->Save(player)) return *error;
        return PurchaseItemResult{std::move(granted)};
    });
}

void LocalBackend::DoConsumeItem(const ConsumeItemRequest& request, Reply<ConsumeItemResult> reply) {
    impl_->Handle("ConsumeItem", request, reply, [&]() -> LocalOutcome<ConsumeItemResult> {
        // Without this check a negative count would add uses in the subtraction below.
        if (request.consumeCount < 1) return LocalError(BackendError::InvalidParams, "InvalidParams", "consumeCount must be at least 1");
        ZELTO_LOAD_PLAYER(player)
        ItemInstance* item = player.FindInstance(request.itemInstanceId);
        if (!item) return ItemNotFound(request.itemInstanceId);
        const int uses = item->remainingUses.value_or(0);
        // An item without a usage count is durable and cannot be consumed, so it fails here like
        // one with too few uses.
        if (!item->remainingUses || uses < request.consumeCount)
            return LocalError(BackendError::NoRemainingUses, "NoRemainingUses",
                              fmt::format("Item {} has {} uses left", request.itemInstanceId, uses));
        // With 3 uses, consuming 2 leaves the instance with 1, and consuming 3 removes it and
        // answers 0. Instances do not stay in the inventory with no uses left.
        const int left = uses - request.consumeCount;
        if (left == 0) std::erase_if(player.inventory, [&](const ItemInstance& i) { return i.itemInstanceId == request.itemInstanceId; });
        else item->remainingUses = left;
        if (auto error = impl_->Save(player)) return *error;
        return ConsumeItemResult{request.itemInstanceId, left};
    });
}

namespace {

// Opens the container instance `containerId` of `player`: takes one use (or
// the instance), the key when one is needed, and grants the contents.
LocalOutcome<UnlockContainerItemResult> Unlock(LocalBackend::Impl& impl, LocalPlayerState& player,
                                               const std::string& containerId, const std::optional<std::string>& keyId) {
    // Valid only until something is erased from the inventory. The catalogue item is therefore
    // fetched before takeOne runs, and the code after that works from `item` and `containerId`.
    ItemInstance* container = player.FindInstance(containerId);
    if (!container) return ItemNotFound(containerId);
    const CatalogItem* item = impl.content.FindItem(container->catalogVersion, container->itemId);
    if (!item || !item->container) return ItemNotFound(container->itemId + " (not a container)");
    UnlockContainerItemResult result;
    result.unlockedItemInstanceId = containerId;
    // An instance with 3 uses goes down to 2, while one with a single use or no count is removed.
    // The id must belong to an owned instance, because the look-up result is used directly.
    auto takeOne = [&](const std::string& instanceId) {
        ItemInstance* owned = player.FindInstance(instanceId);
        if (owned->remainingUses && *owned->remainingUses > 1) *owned->remainingUses -= 1;
        else std::erase_if(player.inventory, [&](const ItemInstance& i) { return i.itemInstanceId == instanceId; });
    };
    // A container with an empty key id opens without a key, and a key named in the request is then
    // ignored.
    if (!item->container->keyItemId.empty()) {
        std::string keyInstance;
        // Without `keyId` the first owned key of the right kind serves. With it, that instance
        // must be owned and also be of the right kind.
        for (const auto& owned : player.inventory)
            if (owned.itemId == item->container->keyItemId && (!keyId || owned.itemInstanceId == *keyId)) {
                keyInstance = owned.itemInstanceId;
                break;
            }
        // Returns before anything is taken, so a missing key costs neither key nor container.
        if (keyInstance.empty()) return ItemNotFound("key " + item->container->keyItemId);
        result.unlockedWithItemInstanceId = keyInstance;
        takeOne(keyInstance);
    }
    const engine::DateTime now = Now();
    // Taken before the contents are granted, so contents that stack with the container's own kind
    // cannot change which use is spent.
    takeOne(containerId);
    // The contents come from the container's catalogue and carry the container's instance id as
    // their parent when they form new instances. Unknown content ids are skipped.
    for (const auto& contentId : item->container->itemContents)
        if (const CatalogItem* content = impl.content.FindItem(item->catalogVersion, contentId))
            for (auto& g : impl.Grant(player, *content, now, containerId)) result.grantedItems.push_back(std::move(g));
    for (const auto& [code, amount] : item->container->virtualCurrencyContents) {
        // The amount is both paid into the wallet and reported, since the answer lists currency
        // apart from the items.
        player.AddCurrency(code, amount);
        result.virtualCurrency.Set(code, amount);
    }
    if (auto error = impl.Save(player)) return *error;
    return result;
}

} // namespace

void LocalBackend::DoUnlockContainerInstance(const UnlockContainerInstanceRequest& request, Reply<UnlockContainerItemResult> reply) {
    impl_->Handle("UnlockContainerInstance", request, reply, [&]() -> LocalOutcome<UnlockContainerItemResult> {
        // The caller names the exact instance and may name the exact key; Unlock does the checks
        // and the saving.
        ZELTO_LOAD_PLAYER(player)
        return Unlock(*impl_, player, request.containerItemInstanceId, request.keyItemInstanceId);
    });
}

void LocalBackend::DoUnlockContainerItem(const UnlockContainerItemRequest& request, Reply<UnlockContainerItemResult> reply) {
    impl_->Handle("UnlockContainerItem", request, reply, [&]() -> LocalOutcome<UnlockContainerItemResult> {
        // Opens the first owned instance of the item, in any catalogue version unless one is
        // given, and lets Unlock choose the key. The instance id is passed as a copy because
        // Unlock may erase the very entry it comes from.
        ZELTO_LOAD_PLAYER(player)
        for (const auto& owned : player.inventory)
            if (owned.itemId == request.containerItemId &&
                (!request.catalogVersion || owned.catalogVersion == *request.catalogVersion))
                return Unlock(*impl_, player, std::string(owned.itemInstanceId), std::nullopt);
        return ItemNotFound(request.containerItemId);
    });
}

void LocalBackend::DoValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, Reply<ValidateGooglePlayPurchaseResult> reply) {
    impl_->Handle("ValidateGooglePlayPurchase", request, reply, [&]() -> LocalOutcome<ValidateGooglePlayPurchaseResult> {
        ZELTO_LOAD_PLAYER(player)
        const Json receipt = jsonrecord::ParseJson(request.receiptJson);
        auto text = [&](const char* key) {
            auto it = receipt.is_object() ? receipt.find(key) : receipt.end();
            return it != receipt.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string orderId = text("orderId");
        const std::string productId = text("productId");
        if (orderId.empty() || productId.empty() || request.signature.empty())
            return LocalError(BackendError::InvalidReceipt, "InvalidReceipt", "The receipt is malformed");
        // The order id identifies a receipt. Testing it before the grant means that sending the
        // same order again yields an error and no second item.
        if (impl_->store.IsReceiptUsed(orderId))
            return LocalError(BackendError::ReceiptAlreadyUsed, "ReceiptAlreadyUsed", "The receipt was already used");
        // The receipt names a product but no catalogue, so all catalogues are searched, the
        // primary first.
        const CatalogItem* item = impl_->content.FindItemAnywhere(productId);
        if (!item) return LocalError(BackendError::InvalidReceipt, "InvalidReceipt", "No item is sold as " + productId);
        auto granted = impl_->Grant(player, *item, Now());
        // The grant and the receipt's redemption are stored together.
        if (auto error = impl_->Save(player, orderId)) return *error;
        return ValidateGooglePlayPurchaseResult{std::move(granted)};
    });
}

// ---- statistics and leaderboards ----

void LocalBackend::DoGetPlayerStatistics(const GetPlayerStatisticsRequest& request, Reply<GetPlayerStatisticsResult> reply) {
    impl_->Handle("GetPlayerStatistics", request, reply, [&]() -> LocalOutcome<GetPlayerStatisticsResult> {
        ZELTO_LOAD_PLAYER(player)
        GetPlayerStatisticsResult result;
        // No name list means all statistics, whereas an empty list matches none. Names the player
        // has no value for are left out of the answer.
        for (const auto& s : player.statistics)
            if (!request.statisticNames || std::ranges::count(*request.statisticNames, s.statisticName))
                result.statistics.push_back(s);
        return result;
    });
}

namespace {

// Returns up to `count` rows from the 0-based rank `first`. A start past the end gives an empty
// list, and fewer rows remain near the end. Each row loads its player from the store, so the cost
// grows with `count`.
std::vector<PlayerLeaderboardEntry> Rows(const LocalBackend::Impl& impl, const std::vector<std::pair<std::string, int>>& ranking,
                                         size_t first, size_t count, const std::optional<PlayerProfileViewConstraints>& view) {
    std::vector<PlayerLeaderboardEntry> rows;
    for (size_t i = first; i < ranking.size() && rows.size() < count; ++i) {
        auto player = impl.store.Load(ranking[i].first);
        // The position is the index in the whole ranking, not in this page: the first row of a
        // page starting at 20 has position 20. A player that cannot be loaded keeps the row, with
        // an empty name.
        PlayerLeaderboardEntry entry{ranking[i].first, player ? player->profile.displayName : "", ranking[i].second, int(i), std::nullopt};
        // A profile is attached only when the caller asked for one, and it holds just the id and
        // the fields switched on.
        if (view && player) {
            PlayerProfileModel profile;
            profile.playerId = player->playFabId;
            if (view->showDisplayName) profile.displayName = player->profile.displayName;
            if (view->showAvatarUrl) profile.avatarUrl = player->profile.avatarUrl;
            entry.profile = profile;
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

// None gives 10, 0 or a negative number gives 1, and 500 gives 100. The result is at least 1, so
// the cast to an unsigned type is sound.
size_t ResultCount(const std::optional<int>& asked) { return size_t(std::clamp(asked.value_or(10), 1, 100)); }

} // namespace

void LocalBackend::DoGetLeaderboard(const GetLeaderboardRequest& request, Reply<GetLeaderboardResult> reply) {
    impl_->Handle("GetLeaderboard", request, reply, [&]() -> LocalOutcome<GetLeaderboardResult> {
        // Tested here because this call does not load the signed-in player, which would otherwise
        // report the missing sign-in.
        if (!IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
        // A negative start must be refused before the cast to size_t below, which would turn it
        // into a huge index.
        if (request.statisticName.empty() || request.startPosition < 0)
            return LocalError(BackendError::InvalidParams, "InvalidParams", "A statistic name and a start position of 0 or more are needed");
        auto ranking = impl_->store.Ranking(request.statisticName);
        return GetLeaderboardResult{Rows(*impl_, ranking, size_t(request.startPosition), ResultCount(request.maxResultsCount),
                                         request.profileConstraints), 0};
    });
}

void LocalBackend::DoGetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, Reply<GetLeaderboardResult> reply) {
    impl_->Handle("GetLeaderboardAroundPlayer", request, reply, [&]() -> LocalOutcome<GetLeaderboardResult> {
        if (!IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
        if (request.statisticName.empty()) return LocalError(BackendError::InvalidParams, "InvalidParams", "A statistic name is needed");
        // Without an id the ranking is centred on the signed-in player.
        const std::string id = request.playFabId.value_or(PlayFabId());
        // Needed because the code below adds a row for any id absent from the ranking, which would
        // invent a row for an unknown player.
        if (!impl_->store.Exists(id)) return LocalError(BackendError::AccountNotFound, "AccountNotFound", "User not found");
        auto ranking = impl_->store.Ranking(request.statisticName);
        // A player without the statistic ranks after everyone, at 0.
        auto it = std::ranges::find_if(ranking, [&](const auto& row) { return row.first == id; });
        if (it == ranking.end()) {
            // Goes into this call's own list; no statistic is stored for the player.
            ranking.emplace_back(id, 0);
            // Being stable, the sort leaves the added row behind the others that have 0, but ahead
            // of negative scores.
            std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
            // Adding and sorting moved the rows, so the old iterator no longer serves and the
            // player is searched again.
            it = std::ranges::find_if(ranking, [&](const auto& row) { return row.first == id; });
        }
        const size_t count = ResultCount(request.maxResultsCount);
        const size_t index = size_t(it - ranking.begin());
        // Puts the player in the middle: at index 50 with 10 rows the window starts at 45. Near
        // the top, say at index 2, it starts at 0; the comparison comes first because the unsigned
        // subtraction would wrap around.
        size_t first = index >= count / 2 ? index - count / 2 : 0;
        // Near the end the window slides up to stay full: with 52 ranked players, a start of 45
        // becomes 42. A ranking shorter than the window is shown whole from 0.
        if (first + count > ranking.size()) first = ranking.size() > count ? ranking.size() - count : 0;
        return GetLeaderboardResult{Rows(*impl_, ranking, first, count, request.profileConstraints), 0};
    });
}

#undef ZELTO_LOAD_PLAYER

} // namespace backend
