#pragma once
// The heal pick-up: restores healPoint health (capped at full).
#include "client/games/shooter/ShtItemBase.hpp"

class ShtItemHeal : public ShtItemBase {
public:
    engine::Handle<engine::Transform> healExplode;

    void Awake() override;

protected:
    bool Take() override;
};
