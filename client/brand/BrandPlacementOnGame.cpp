#include "client/brand/BrandPlacementOnGame.hpp"

#include "platform/engine/Log.hpp"

void BrandPlacementOnGame::SendAnalytic() { engine::Log::Debug("BrandPlacementOnGame: no brand exposure to report yet"); }
