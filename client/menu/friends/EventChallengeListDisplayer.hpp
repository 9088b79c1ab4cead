#pragma once
// One challenge event in the invite panel: its game's name and icon (hidden
// until the artwork has loaded, which it holds until the menu's release
// broadcast), opening the event's tiers in the panel's tier list.
#include <memory>
#include <string>

#include "client/menu/event/GeneralEventContent.hpp"
#include "client/models/EventStructureUnit.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class PropertyListChallengeDisplayer;
namespace ui {
class Image;
class Text;
} // namespace ui

class EventChallengeListDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ui::Image> iconListGame;

    void Start() override;
    void OnDestroy() override;
    void SetAttribut(const std::string& eventID, engine::GameObject* propertyPanel);
    void BtnAction_DetailEvent();
    void ReleaseAsset();

private:
    EventStructureUnit _eventUnit;
    std::shared_ptr<const GeneralEventContent> _eventContent;
    engine::Handle<PropertyListChallengeDisplayer> _propertyPanel;
    content::AssetHandle<GeneralEventContent> _load;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
