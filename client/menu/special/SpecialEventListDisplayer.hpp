#pragma once
// One special event's banner on the home tab. It stays hidden until its
// artwork has loaded, counts one sponsor impression each time it shows, and
// opens the event's category page (created on first use and kept).
#include <memory>

#include "client/menu/special/SpecialEventContent.hpp"
#include "client/models/EventScheduleZeltoV2.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class BrandPlacementMenu;
namespace ui {
class Image;
}

class SpecialEventListDisplayer : public engine::Component {
public:
    engine::Handle<ui::Image> iconSpecialEvent;
    bool _isDoneInstantiate = true;
    std::shared_ptr<const SpecialEventAssetContent> _eventContent;
    EventSpecialStructureData _eventData;
    engine::Handle<BrandPlacementMenu> _brandPlacement;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetAttribut(EventSpecialStructureData eventData);
    void BtnAction_OpenCategorySpecialEvent();
    /// Gives the artwork back and leaves the release broadcast.
    void ReleaseAsset();

private:
    void OpenCategory(engine::GameObject* page);

    content::AssetHandle<SpecialEventAssetContent> _load;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
