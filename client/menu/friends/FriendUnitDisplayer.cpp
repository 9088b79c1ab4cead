/*
 * Fills one friend row and passes its button presses back to the code that supplied the callbacks.
 * SetFriend stores the profile and both callbacks, and the detail and challenge handlers later
 * read them from there, so a press on an unfilled row clicks and goes no further.
 */
#include "client/menu/friends/FriendUnitDisplayer.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/ui/Text.hpp"

void FriendUnitDisplayer::SetFriend(const PlayerProfileData& profile, DChallengeFriend onChallenge, DDetailFriend onDetail,
                                    engine::DateTime lastLogin) {
    SetLastLogin(lastLogin);
    _challengeFriend = std::move(onChallenge);
    _detailFriend = std::move(onDetail);
    _profileData = profile;
    if (friendProfile) friendProfile->SetAvatarAndFrame(profile, 0, "");
}

// Shows one unit, the largest that is positive, and drops the rest: 1 day 5 hours reads as 1 hari,
// 59 minutes 59 seconds as 59 menit. A zero or negative span, as when the login lies ahead of the
// server clock, reaches the last line.
std::string FriendUnitDisplayer::LastLoginText(engine::TimeSpan since) {
    if (since.Days() > 0) return fmt::format("Login {0} hari yang lalu", since.Days());
    if (since.Hours() > 0) return fmt::format("Login {0} jam yang lalu", since.Hours());
    if (since.Minutes() > 0) return fmt::format("Login {0} menit yang lalu", since.Minutes());
    if (since.Seconds() > 0) return fmt::format("Login {0} detik yang lalu", since.Seconds());
    return "Login 0 detik yang lalu";
}

void FriendUnitDisplayer::SetLastLogin(engine::DateTime lastLogin) {
    if (txtLastLogin) txtLastLogin->SetText(LastLoginText(DataCenter::serverTime - lastLogin));
}

void FriendUnitDisplayer::BtnAction_Chat() {
    menu::Click();
    friends::Popup("Fitur masih dalam pengembangan, ditunggu yaa~");
}

void FriendUnitDisplayer::BtnAction_Detail() {
    menu::Click();
    if (_detailFriend) _detailFriend(_profileData, gameObject());
}

void FriendUnitDisplayer::BtnAction_Challenge() {
    menu::Click();
    if (_challengeFriend) _challengeFriend(_profileData.PlayerId, _profileData.DisplayName);
}
