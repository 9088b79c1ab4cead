#pragma once
// Which profile fields a call returns; everything off by default.
namespace backend {

struct PlayerProfileViewConstraints {
    bool showAvatarUrl = false;
    bool showContactEmailAddresses = false;
    bool showCreated = false;
    bool showDisplayName = false;
    bool showLastLogin = false;
    bool showLinkedAccounts = false;
    bool operator==(const PlayerProfileViewConstraints&) const = default;
};

} // namespace backend
