/*
 * Positions the four border walls at start, using the side entry distance held by the settings
 * object.
 */
#include "client/games/minion/MinionFieldBorder.hpp"

#include "client/games/minion/MinionGameSingleton.hpp"
#include "platform/engine/GameObject.hpp"

void MinionFieldBorder::Start() {
    if (const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get())
        Place(settings->xSpawnLimitHorizontal(), MinionGameSingleton::kVerticalEntryY);
}

void MinionFieldBorder::Place(float sideEntryX, float verticalEntryY) {
    // Positions are wall centres, hence the half thickness: a side entry at 3 puts the centre at
    // 4.4 and the inner face at 3.9.
    const float side = sideEntryX + kMargin + kThickness / 2.0f;
    const float vertical = verticalEntryY + kMargin + kThickness / 2.0f;
    const engine::Vector3 places[4] = {{-side, 0.0f, 0.0f}, {side, 0.0f, 0.0f}, {0.0f, vertical, 0.0f}, {0.0f, -vertical, 0.0f}};
    for (size_t i = 0; i < walls.size(); ++i)
        if (walls[i]) walls[i]->SetPosition(places[i]);
}
