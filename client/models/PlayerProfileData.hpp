#pragma once
// Another player's public profile as the backend sends it.
#include <string>

struct PlayerProfileData {
    std::string AvatarUrl;  // the costume JSON {"FEM", "AVA"}
    std::string DisplayName;
    std::string PlayerId;

    /// DisplayName, or "Anonim" when it is empty.
    std::string GetDisplayName() const;
    bool operator==(const PlayerProfileData&) const = default;
};
