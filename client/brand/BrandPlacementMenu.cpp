/*
 * Keeps an impression count, an exposure time and a brand name per slot, in three vectors of equal
 * length that share one index. ActivateBrandMenu chooses the slot, Update adds frame time to it,
 * and SendAnalytic walks the slots. The release broadcast and OnDestroy both lead to SendAnalytic,
 * where _isSend lets the first successful report block later ones.
 */
#include "client/brand/BrandPlacementMenu.hpp"

#include <fmt/format.h>

#include "client/brand/BrandAnalytics.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

namespace {

const char* MediumOf(BRAND_MENU menu) {
    switch (menu) {
    case BRAND_MENU::MENU_HOME: return AnalyticEventModel::MEDIUM_MENU_HOME;
    case BRAND_MENU::MENU_CATEGROY: return AnalyticEventModel::MEDIUM_MENU_CATEGORY;
    case BRAND_MENU::MENU_DETAIL: return AnalyticEventModel::MEDIUM_MENU_DETAIL;
    }
    return "NONE";
}

// The sign is tested first because a negative int cast to size_t becomes a huge number.
bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

} // namespace

void BrandPlacementMenu::Start() {
    if (!releaseBroadcast) return;
    // The callback holds a handle and tests it, so a call arriving after the component is gone
    // does nothing.
    engine::Handle<BrandPlacementMenu> self(this);
    _releaseHandle = releaseBroadcast->Add([self] {
        if (!self) return;
        self->LeaveBroadcast();
        self->SendAnalytic();
    });
}

void BrandPlacementMenu::Update() {
    // Slot 0 is current as soon as InitialBrandMenu has run, so it gathers time even before an
    // activation. SendAnalytic drops that time if the slot never gets an impression.
    if (IsInitialize && InRange(_currentIndex, _primaryExposureCount.size()))
        _primaryExposureCount[static_cast<size_t>(_currentIndex)] += engine::Time::deltaTime();
}

void BrandPlacementMenu::OnDestroy() {
    // After a broadcast has done the work both calls are harmless: the handle is already 0 and
    // _isSend is set.
    LeaveBroadcast();
    SendAnalytic();
}

void BrandPlacementMenu::LeaveBroadcast() {
    if (releaseBroadcast && _releaseHandle) releaseBroadcast->Remove(_releaseHandle);
    _releaseHandle = 0;
}

void BrandPlacementMenu::InitialBrandMenu(int size) {
    // A negative size becomes 0, which leaves no valid slot, so activations only log the warning.
    _size = size < 0 ? 0 : size;
    _primaryImpressionCount.assign(static_cast<size_t>(_size), 0);
    _primaryExposureCount.assign(static_cast<size_t>(_size), 0.0f);
    _primaryBrandName.assign(static_cast<size_t>(_size), std::string());
    _currentIndex = 0;
    // The medium is copied here, so brandMenu must be set before this call; a later change has no
    // effect until the next one.
    _medium = MediumOf(brandMenu);
    IsInitialize = true;
}

void BrandPlacementMenu::ActivateBrandMenu(int index) {
    const auto& table = DataCenter::newBrandPlacements.brandList;
    // With one slot, set 4 is counted in slot 0 under the name from table[4]. With three slots,
    // set 4 would need slot 4 and is rejected.
    const int slot = _size == 1 ? 0 : index;
    if (!InRange(index, table.size()) || !InRange(slot, _primaryImpressionCount.size())) {
        engine::Log::Warning(fmt::format("BrandPlacementMenu: sponsor set {} (slot {} of {}, table of {}) is not counted",
                                         index, slot, _size, table.size()));
        // The previous slot stays current and its exposure goes on growing.
        return;
    }
    _currentIndex = slot;
    // A slot that shows several sets in turn is reported under the last one's name, with their
    // counts and time added together.
    _primaryBrandName[static_cast<size_t>(slot)] = table[static_cast<size_t>(index)].primaryBrand.clientName;
    _primaryImpressionCount[static_cast<size_t>(slot)] += 1;
}

void BrandPlacementMenu::SendAnalytic() {
    // Leaving before initialisation does not set _isSend, so a broadcast that comes too early does
    // not use up the one report; destruction can still send it.
    if (_isSend || !IsInitialize) return;
    using A = AnalyticEventModel;
    for (size_t slot = 0; slot < _primaryImpressionCount.size(); ++slot) {
        if (_primaryImpressionCount[slot] < 1) continue;
        const double seconds = brand::RoundExposure(_primaryExposureCount[slot]);
        _primaryExposureCount[slot] = static_cast<float>(seconds);
        brand::SendImpressionAndExposure(A::EVNAME_BRAND_IMPRESS, A::EVNAME_BRAND_EXPOSE, _primaryBrandName[slot], _medium,
                                         _primaryImpressionCount[slot], seconds);
    }
    _isSend = true;
}

int BrandPlacementMenu::impressions(int slot) const {
    return InRange(slot, _primaryImpressionCount.size()) ? _primaryImpressionCount[static_cast<size_t>(slot)] : 0;
}

float BrandPlacementMenu::exposure(int slot) const {
    return InRange(slot, _primaryExposureCount.size()) ? _primaryExposureCount[static_cast<size_t>(slot)] : 0.0f;
}
