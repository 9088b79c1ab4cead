#pragma once
// A game's button on the mission screen: its name and list icon (the game's
// GeneralEventContent artwork) and a selection mark. Pressing it hands the
// button to the screen's callback.
#include <functional>

#include "client/menu/event/GeneralEventContent.hpp"
#include "client/models/GameTaskModel.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class GameTaskButton : public engine::Component {
public:
    engine::Handle<ui::Image> imgIcon;
    engine::Handle<engine::GameObject> objSelected;
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ui::Button> button;
    std::function<void(GameTaskButton&)> onPressed;

    void Awake() override;
    /// Shows the game's name and, once loaded, its list icon.
    void SetData(const GameTaskModel& model);
    void SetSelected(bool selected);
    void OnButtonPressed();

    const GameTaskModel& GameTask() const { return _gameTask; }

private:
    GameTaskModel _gameTask;
    // Kept for the screen's life: the artwork is shared with the event lists.
    content::AssetHandle<GeneralEventContent> _icon;
};
