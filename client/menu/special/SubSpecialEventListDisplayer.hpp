#pragma once
// One sub-event of a group: its icon, the player's rank in its leaderboard
// and, once it has ended, when the next one starts. It opens the sub-event's
// page, created on first use and kept.
#include <memory>
#include <string>

#include "client/menu/special/SpecialEventContent.hpp"
#include "client/models/EventStructureUnit.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class SubSpecialEventListDisplayer : public engine::Component {
public:
    static constexpr const char* FORMAT_TIME_END = "Event telah berakhir!\nSelanjutnya = {0}";

    engine::Handle<ui::Image> iconListGame;
    engine::Handle<ui::Text> txtMyRank, txtFutureDate;
    engine::Handle<engine::GameObject> panelEventEnd;
    std::shared_ptr<const SpecialEventContent> _eventContent;
    EventStructureUnit _eventUnit;
    bool _isDoneInstantiate = true;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetAttribut(const std::string& eventId);
    void BtnAction_DetailEvent();
    void ReleaseAsset();

private:
    void OnArtworkLoaded();
    void RequestOwnRank();
    void SetUpPage(engine::GameObject* page);

    content::AssetHandle<SpecialEventContent> _load;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
