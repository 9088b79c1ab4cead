#pragma once
// The home tab: a row of general-event cards (shuffled on every visit) and
// the button to the all-games panel, created on first use and kept; below
// them a row of banners of the active special events. When it is enabled it
// records HOME as the open tab.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class GameGoldenHandler;

class MenuMainGameManager : public engine::Component {
public:
    /// Set by the slot machine's exit to the games: the home tab opens the
    /// all-games panel at once.
    static inline bool directOpenGameAll = false;

    /// The game card.
    engine::Prefab generalEventTemplate;
    /// The special event's banner.
    engine::Prefab specialEventTemplate;
    engine::Handle<engine::GameObject> objSpecialEventContent, objLoadingSpecialEvent;
    engine::Handle<engine::Transform> contentGeneralEventParent, contentSpecialEventParent;
    engine::Handle<GameGoldenHandler> generalEventArrow, specialEventArrow;
    /// False while the all-games panel is being created.
    bool _isDoneInstantiate = true;

    MenuMainGameManager();
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void BtnAction_AllGeneralGame();

private:
    void BuildSpecialEvents();
    /// Reads "eventSchedule" again, then builds the row whatever the answer.
    void ReloadSchedule();
};
