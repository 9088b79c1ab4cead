#pragma once
// One-shot clean-up of a player whose read-only data still holds "game_"
// keys: on start it asks the backend to clean the data; the reply is not read.
#include "platform/engine/Component.hpp"

namespace engine {
class GameObject;
}

class CleanPlayerData : public engine::Component {
public:
    /// Called by the menu scene on creation: when `isCleanPlayerData` is set,
    /// clears it and creates the object "CleanPlayerData" with this component,
    /// so the call runs once per sign-in. Returns the object, or nullptr.
    static engine::GameObject* CreateIfRequested(bool& isCleanPlayerData);

protected:
    void Start() override;
};
