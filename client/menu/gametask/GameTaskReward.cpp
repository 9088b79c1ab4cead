/*
 * Turns a reward id into a bundle, a sprite key or a local credit, using the catalog cached in
 * DataCenter. The readers look only at that cache and never wait, so a caller runs EnsureCatalog
 * first and reads inside its callback. Both bundle forms share one parser. EnsureCatalog and
 * RetryCatalog call each other until a read succeeds or the owner is gone.
 */
#include "client/menu/gametask/GameTaskReward.hpp"

#include <memory>

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/ItemIconReferenceManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Log.hpp"

namespace gametask {

namespace {
constexpr const char* kCatalog = "miscItem";
constexpr float kRetrySeconds = 2.0f;
} // namespace

namespace {

template <class Bundle>
std::optional<Bundle> ReadAs(const std::string& rewardId) {
    // A catalog not yet loaded gives the same null as an unknown id, so both leave with the same
    // warning.
    const backend::CatalogItem* item =
        DataCenter::catalogMiscItem ? DataCenter::catalogMiscItem->Find(rewardId) : nullptr;
    if (!item) {
        engine::Log::Warning("Reward " + rewardId + " is not in catalog miscItem");
        return std::nullopt;
    }
    Bundle bundle;
    std::string why;
    if (!jsonrecord::ParseRecord(item->customData, bundle, &why)) {
        engine::Log::Warning("Reward " + rewardId + " has no bundle: " + why);
        return std::nullopt;
    }
    return bundle;
}

} // namespace

std::optional<ItemBundleContent> ReadBundle(const std::string& rewardId) { return ReadAs<ItemBundleContent>(rewardId); }

std::optional<ItemBundleContentDailyReward> ReadDailyBundle(const std::string& rewardId) {
    return ReadAs<ItemBundleContentDailyReward>(rewardId);
}

void GrantInMenu(const ItemBundleContent& bundle) {
    if (bundle.itemType == "currency") CurrencyEffect::ShowCurrencyEffect(OrderedDict<int>{{bundle.itemId, bundle.itemAmount}});
    else DataCenter::playerInfo.UpdateItemRemainingUse(bundle.itemId, bundle.itemAmount, CHANGE_TYPE::ADD);
}

std::string IconOf(const std::string& itemId) {
    const ItemIconReferenceManager* icons = ItemIconReferenceManager::Instance.Get();
    const std::optional<content::SpriteRef> icon = icons ? icons->GetItemIcon(itemId) : std::nullopt;
    return icon ? icon->key : std::string();
}

namespace {

// Handle and callback are taken by value because they must outlive the wait.
engine::Routine RetryCatalog(engine::Handle<engine::Component> owner, std::function<void()> then) {
    co_await engine::WaitForSeconds(kRetrySeconds);
    if (owner) EnsureCatalog(*owner, std::move(then));
}

} // namespace

// `then` runs inside this call when the catalog is already there, so the caller must be ready for
// it beforehand.
void EnsureCatalog(engine::Component& owner, std::function<void()> then) {
    if (DataCenter::catalogMiscItem) {
        then();
        return;
    }
    engine::Handle<engine::Component> self(&owner);
    backend::Client().GetCatalogItems(
        backend::GetCatalogItemsRequest{kCatalog},
        [self, then](const backend::GetCatalogItemsResult& result) {
            // Several owners may have asked at once; the first answer fills the cache and later
            // ones leave it as it is. This comes before the owner check, so an answer is kept even
            // when its owner is gone.
            if (!DataCenter::catalogMiscItem) {
                DataCenter::Catalog catalog;
                for (const auto& item : result.catalog) catalog.Set(item.itemId, item);
                DataCenter::catalogMiscItem = std::move(catalog);
            }
            if (self) then();
        },
        [self, then](const backend::BackendError& error) {
            engine::Log::Warning("Catalog miscItem cannot be read: " + error.errorMessage);
            if (self) self->StartCoroutine(RetryCatalog(self, then));
        });
}

} // namespace gametask
