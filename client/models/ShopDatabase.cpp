/*
 * Uses the shop code as an index; the pointer goes stale when listStore changes.
 */
#include "client/models/ShopDatabase.hpp"

const StoreUnitItem* ShopDatabase::GetStoreItem(int shopCode) const {
    if (shopCode < 0 || static_cast<size_t>(shopCode) >= listStore.size()) return nullptr;
    return &listStore[static_cast<size_t>(shopCode)];
}
