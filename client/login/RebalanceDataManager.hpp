#pragma once
// The rebalance prompt over the login scene, for an account from before the
// tiers: its one button asks the server to rebalance the account and copies
// the answer (tier, shop record, tickets, lottery keys) into the player
// record before the prompt removes itself. One request at a time.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class RebalanceDataManager : public engine::Component {
public:
    /// The notice line; may be unset.
    engine::Handle<ui::Text> txtTimeInfo;

    void Awake() override { _flag = true; }
    void Start() override;
    void BtnAction_RebalancePlayer();
    /// A request may be started.
    bool flag() const { return _flag; }

private:
    bool _flag = true;
};
