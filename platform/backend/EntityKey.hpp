#pragma once
// The signed-in player's entity as the backend names it in entity calls.
#include <string>

namespace backend {

/// An entity of the backend: its id and its type ("title_player_account" for a player).
struct EntityKey {
    std::string id{};
    std::string type{};

    bool IsEmpty() const { return id.empty(); }
    bool operator==(const EntityKey&) const = default;
};

} // namespace backend
