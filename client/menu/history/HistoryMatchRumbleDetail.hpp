#pragma once
// The detail of a rumble: the game, the prize pool, the players so far, the
// own result and the first three once decided, and for a rumble still under
// way a countdown to its end on real time that also counts the time the app
// spent in the background.
#include <vector>

#include "client/models/MatchhistoryDetail.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

class ProfileAvatarFrameLoader;
class ProfileAvatarFrameSelfLoader;
namespace ui {
class Image;
class Text;
} // namespace ui

class HistoryMatchRumbleDetail : public engine::Component {
public:
    static constexpr const char* FORMAT_TIME = "{0} Hari - {1}:{2}:{3}";

    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    std::vector<engine::Handle<ProfileAvatarFrameLoader>> profileMember;  // three places
    engine::Handle<ui::Image> iconGame;
    engine::Handle<ui::Text> txtGameName, txtParticipant, txtTimerEvent, txtPrizePool;

    void SetAttribut(MatchhistoryDetail history);
    void OnApplicationPause(bool paused) override;
    void BtnAction_Close();

    engine::TimeSpan TimeLeft() const { return _timeLeft; }
    bool IsCounting() const { return _countdown.IsRunning(); }

private:
    engine::Routine EnumCountdown();
    void ShowEnded();

    engine::TimeSpan _timeLeft{};
    double _pauseTime = 0;
    engine::RoutineHandle _countdown;
};
