#pragma once
// The star chest: stands on its point with unscaled health; broken, it
// scatters its stars and goes back to its queue. It gives no score, no combo
// step and no heal roll, and stays when the match ends.
#include "client/games/shooter/ShtCharacterManager.hpp"

class ShtEnemyChest : public ShtCharacterManager {
public:
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;
    void UpdateHealth(int delta) override;
};
