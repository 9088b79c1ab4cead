#pragma once
// The page of one sub-event: the event page's tiers played in leaderboard
// mode, its rules and prizes, and a countdown to its end that goes on
// counting while the app is in the background. An ended sub-event shows the
// next start and cannot be played.
#include <memory>
#include <string>

#include "client/menu/event/MenuDetailEventManager.hpp"
#include "client/menu/special/SpecialEventContent.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

class BrandPlacementMenu;
namespace ui {
class Button;
class Text;
} // namespace ui

class MenuDetailSpecialEventManager : public MenuDetailEventManager {
public:
    static constexpr const char* FORMAT_TIME = "Sisa waktu event = {0} Hari - {1}:{2}:{3}";
    static constexpr const char* FORMAT_TIME_END = "Event telah berakhir, Selanjutnya = {0}";

    engine::Handle<engine::Transform> contentRulePrizeParent;
    engine::Handle<engine::GameObject> objSelectProperty, panelEndEvent;
    engine::Handle<ui::Button> btnPlayPanel;
    engine::Handle<BrandPlacementMenu> brandPlacement;
    engine::Handle<ui::Text> txtTimerEvent, txtFutureDate;
    /// The rules-and-prizes object shown.
    engine::Handle<engine::GameObject> _ruleAndPrizeSpecial;
    engine::TimeSpan _timeLeft;
    engine::WaitForSecondsRealtime _wait1s{1.0f};
    float _pauseTime = 0.0f;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void SetEventDetail(const std::shared_ptr<const SpecialEventContent>& content, const EventStructureUnit& eventUnit);
    void BtnAction_SetSelectPanel(bool isActive);
    void BtnAction_Back() override;
    bool IsCountingDown() const { return _countdown.IsRunning(); }

private:
    engine::Routine EnumCountdown();
    void ShowEnded();

    engine::RoutineHandle _countdown;
};
