/*
 * Fills the rumble detail from one history entry and leaves it in one of two states, a running
 * countdown or the ended text. SetAttribut chooses between them. The routine takes a second per
 * step from _timeLeft, and OnApplicationPause takes the time spent in the background from the same
 * field, so both work on one remaining time. When it runs out, the routine moves to the ended
 * state itself.
 */
#include "client/menu/history/HistoryMatchRumbleDetail.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {
std::string Coins(int amount, int size) { return DataCenter::GetFormatStringCurrency(CURRENCY::MC, std::to_string(amount), size); }
} // namespace

void HistoryMatchRumbleDetail::SetAttribut(MatchhistoryDetail history) {
    // The artwork may arrive after the detail was closed, so the callback holds a handle and tests
    // it before touching the icon.
    engine::Handle<HistoryMatchRumbleDetail> self(this);
    HistoryMatchManager::WithArtwork(history.title, [self](const GeneralEventContent& artwork) {
        if (self && self->iconGame) self->iconGame->sprite = artwork.iconGameList.key;
    });
    if (txtGameName) txtGameName->SetText(history.title);
    if (txtPrizePool) txtPrizePool->SetText(Coins(history.rewardPools, 75));
    if (txtParticipant) txtParticipant->SetText(std::to_string(history.participant) + "/" + std::to_string(history.capacity));
    if (profileSelf) profileSelf->SetAttribut(history.score);
    if (history.status == "pending") {
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText("??");
        if (profileSelf && profileSelf->txtRank) profileSelf->txtRank->SetText("??");
        if (history.timestamp > 0) {
            // Measured against the server's time, not the device clock. The return below keeps
            // ShowEnded from clearing the time just set; a pending entry without a timestamp falls
            // through to it.
            _timeLeft = TemporaryData::Timestamp2Date(history.timestamp / 1000) - DataCenter::serverTime;
            _countdown = StartCoroutine(EnumCountdown());
            return;
        }
    } else {
        // The places are filled by index, so the members must be in rank order first. The entry
        // was passed by value, so the caller's list keeps its order.
        history.SortMemberByRank();
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText(Coins(history.reward, 40));
        if (profileSelf && profileSelf->txtRank) profileSelf->txtRank->SetText(std::to_string(history.rank) + ".");
        for (size_t i = 0; i < profileMember.size() && i < history.members.size(); ++i) {
            ProfileAvatarFrameLoader* place = profileMember[i].Get();
            if (!place) continue;
            place->SetAvatarAndFrame(history.members[i].profile, history.members[i].score, "");
            if (place->txtReward) place->txtReward->SetText(Coins(history.members[i].reward, 40));
        }
    }
    ShowEnded();
}

void HistoryMatchRumbleDetail::ShowEnded() {
    _timeLeft = engine::TimeSpan{};
    if (txtTimerEvent) txtTimerEvent->SetText("Waktu Habis");
}

engine::Routine HistoryMatchRumbleDetail::EnumCountdown() {
    while (true) {
        // The second comes off before the text is written: from 3 seconds left it shows 2, then 1,
        // then the ended text.
        _timeLeft = _timeLeft - engine::TimeSpan::FromSeconds(1);
        if (_timeLeft.TotalSeconds() <= 0) break;
        if (txtTimerEvent)
            txtTimerEvent->SetText(fmt::format(FORMAT_TIME, _timeLeft.Days(), _timeLeft.Hours(), _timeLeft.Minutes(), _timeLeft.Seconds()));
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    ShowEnded();
    _countdown = {};
}

void HistoryMatchRumbleDetail::OnApplicationPause(bool paused) {
    if (paused) {
        _pauseTime = engine::Time::realtimeSinceStartup();
        return;
    }
    _timeLeft = _timeLeft - engine::TimeSpan::FromSeconds(engine::Time::realtimeSinceStartup() - _pauseTime);
}

void HistoryMatchRumbleDetail::BtnAction_Close() {
    menu::Click();
    // The routine writes to this component, so it is stopped before the object goes.
    if (_countdown.IsRunning()) StopCoroutine(_countdown);
    _countdown = {};
    engine::GameObject::Destroy(gameObject());
}
