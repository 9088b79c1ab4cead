#pragma once
// Sponsor impressions and exposure of a menu screen: the home banners of the
// special events (one slot each) and the special-event category and detail
// pages (one slot per special event). A screen calls InitialBrandMenu once
// with its number of slots, then ActivateBrandMenu with a sponsor set's index
// each time it shows that set; while initialised, the shown slot's exposure
// grows by the game time of every frame. The report goes out once: when the
// menu's release broadcast runs (set releaseBroadcast, as the menu's templates
// do with MenuSceneV2Manager::DReleaseReferenceMenu) or when the component is
// destroyed, whichever comes first, so no exit from the menu loses the counts.
//
//     auto* placement = banner->AddComponent<BrandPlacementMenu>();
//     placement->brandMenu = BRAND_MENU::MENU_HOME;
//     placement->releaseBroadcast = &MenuSceneV2Manager::DReleaseReferenceMenu;
//     placement->InitialBrandMenu(1);
//     placement->ActivateBrandMenu(entry.brandPlacementIndex);
#include <string>
#include <vector>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"

/// The menu screen a placement sits on; names its analytics medium.
enum class BRAND_MENU { MENU_HOME = 0, MENU_CATEGROY = 1, MENU_DETAIL = 2 };

class BrandPlacementMenu : public engine::Component {
public:
    /// Set in the template.
    BRAND_MENU brandMenu = BRAND_MENU::MENU_HOME;
    /// The broadcast after which the report goes out (a run-wide static, not
    /// owned here); none: only destruction sends it.
    VoidDelegateNoparam* releaseBroadcast = nullptr;
    bool IsInitialize = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// New zeroed slots; the medium from brandMenu ("MenuHome", "MenuCategory",
    /// "MenuDetail"). Does not clear the sent mark.
    void InitialBrandMenu(int size);
    /// One impression of sponsor set `index` (slot 0 for a single slot, else
    /// slot `index`), which becomes the slot whose exposure grows. An index
    /// outside the sponsor table, or a slot outside the size, counts nothing
    /// (with a warning).
    void ActivateBrandMenu(int index);
    /// Once for the component's life: per slot with an impression,
    /// "BrandImpression" (the count) and "BrandExposure" (the rounded seconds)
    /// named by the slot's primary brand. Nothing before InitialBrandMenu.
    void SendAnalytic();

    int currentIndex() const { return _currentIndex; }
    const std::string& medium() const { return _medium; }
    bool isSend() const { return _isSend; }
    int impressions(int slot) const;
    float exposure(int slot) const;

private:
    void LeaveBroadcast();

    std::vector<int> _primaryImpressionCount;
    std::vector<float> _primaryExposureCount;  // game seconds
    std::vector<std::string> _primaryBrandName;
    int _size = 0;
    int _currentIndex = 0;
    std::string _medium = "NONE";
    bool _isSend = false;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
