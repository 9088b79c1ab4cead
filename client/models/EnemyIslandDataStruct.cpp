/*
 * Empties the client-side building map and leaves the reply's own members alone.
 */
#include "client/models/EnemyIslandDataStruct.hpp"

void EnemyIslandProfile::Mapper() { dictBuildingState.clear(); }
