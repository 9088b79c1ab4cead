#pragma once
// The category page of one special event: its banner and one row of
// sub-events per group. Groups are built once per groupID and kept, so a
// group met again shows the rows it was built with.
#include <vector>

#include "client/models/EventScheduleZeltoV2.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class BrandPlacementMenu;
namespace ui {
class Image;
}

class MenuCategorySpecialEventManager : public engine::Component {
public:
    engine::Prefab groupTemplate, infoTemplate;
    engine::Handle<ui::Image> bannerEvent;
    engine::Handle<engine::Transform> eventTypeParent;
    engine::Handle<BrandPlacementMenu> brandPlacement;
    std::vector<EventSpecialTypeGroup> _subEventType;

    /// Currency bar off, back button bound to this page.
    void OnEnable() override;

    void SetEventType(const content::SpriteRef& banner, const std::vector<EventSpecialTypeGroup>& groups);
    void BtnAction_Back();
    void BtnAction_DetailInfo();
};
