/*
 * Tracks the current brand content by index and flag, and prepares the contents' secondary order.
 */
#include "client/models/BrandPlacementList.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

BrandPlacementContent* BrandPlacementList::currentBrandContent() {
    // The flag matters because the default index 0 looks valid before a selection; the bounds are
    // rechecked because brandList is public and can shrink afterwards.
    if (!hasCurrentContent_ || currentIndexBrand < 0 || static_cast<size_t>(currentIndexBrand) >= brandList.size())
        return nullptr;
    return &brandList[static_cast<size_t>(currentIndexBrand)];
}

const BrandPlacementContent* BrandPlacementList::currentBrandContent() const {
    // Shares the checks above; the called overload changes nothing.
    return const_cast<BrandPlacementList*>(this)->currentBrandContent();
}

void BrandPlacementList::SetCurrentBrandContent(int index) {
    // Stored even when out of range; the flag then keeps the getter at null.
    currentIndexBrand = index;
    hasCurrentContent_ = index >= 0 && static_cast<size_t>(index) < brandList.size();
    if (!hasCurrentContent_)
        engine::Log::Warning(fmt::format("BrandPlacementList: no brand content at index {} of {}; none is current",
                                         index, brandList.size()));
}

void BrandPlacementList::ShuffleAllSecondaryBrand() {
    // An empty table warns here, and the loop below does nothing.
    SetCurrentBrandContent(0);
    brandLength = static_cast<int>(brandList.size());
    for (BrandPlacementContent& content : brandList) content.ShuffleSecondaryBrand();
}

bool BrandPlacementList::IsAvailableSecondaryBrand() const {
    const BrandPlacementContent* current = currentBrandContent();
    return current && current->HasActiveSecondaryBrand();
}
