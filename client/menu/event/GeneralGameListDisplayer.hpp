#pragma once
// One game card of a general event (home row or all-games panel). It stays
// hidden until its artwork has loaded, holds the artwork until the menu's
// release broadcast, and opens the event's page, created on first use.
#include <memory>
#include <string>

#include "client/menu/event/GeneralEventContent.hpp"
#include "client/models/EventStructureUnit.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class GeneralGameListDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ui::Image> iconListGame;

    EventStructureUnit _eventUnit;
    std::shared_ptr<const GeneralEventContent> _eventContent;
    bool _isDoneInstantiate = true;
    bool _isPanelAllGeneralGame = false;

    void Start() override;
    void OnDestroy() override;

    /// Fills the card for the event; shows it once the artwork has loaded.
    void SetAttribut(const std::string& eventId, bool isPanelAllGeneralGame);
    void BtnAction_DetailEvent();
    /// Gives the artwork back and leaves the release broadcast.
    void ReleaseAsset();

private:
    void OnArtworkLoaded();
    void SetUpPage(engine::GameObject* page);

    content::AssetHandle<GeneralEventContent> _load;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
