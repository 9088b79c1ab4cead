#pragma once
// The base of the event pages: the game's artwork and name, the tier rows,
// the back button, the way to the slot machine and the game's tutorial. When
// a page first starts it stores the game-entry exit that the tier pop-up runs
// once the token has arrived.
#include <vector>

#include "client/models/EventStructureUnit.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class UnitEventProperty;
namespace ui {
class Image;
class Text;
} // namespace ui

class MenuDetailEventManager : public engine::Component {
public:
    engine::Handle<ui::Image> bannerGame, iconGame;
    engine::Handle<ui::Text> txtGameName;
    /// The page's tier rows, in display order.
    std::vector<engine::Handle<UnitEventProperty>> propertyUnit;
    /// False while the tutorial is being created.
    bool _flag = true;

    void Start() override;
    /// Binds the header's back button to this page and switches the currency bar off.
    void OnEnable() override;
    /// Click, hide the page.
    virtual void BtnAction_Back();

    /// Fills the rows from the event's tier list and makes the event current.
    void SetPropertyUnit(const EventStructureUnit& eventUnit);
    void BtnAction_GotoSlotGame();
    void BtnAction_OpenTutorial();

    /// The exit into the game of the current event: the loading delay by the
    /// game's orientation, the release broadcast, the game scene.
    static void EnterGameScene();
};
