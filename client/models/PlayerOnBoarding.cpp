#include "client/models/PlayerOnBoarding.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/PlayerDataSave.hpp"
#include "client/models/PlayerRecordsJson.hpp"

PlayerOnBoarding PlayerOnBoarding::InitialData() { return PlayerOnBoarding{}; }

PlayerOnBoarding PlayerOnBoarding::GetCompletedTourData() const {
    // The island introduction is kept as memory holds it, so that a player who
    // already saw it is not introduced again.
    return PlayerOnBoarding{{"checkPoint1"}, true, isInitIsland};
}

void PlayerOnBoarding::PF_UpdateOnboardingData(std::function<void(bool)> callback) const {
    SavePlayerUserData(CONSTANT_VARIABLE::KEY_ON_BOARDING, jsonrecord::ToJsonText(GetCompletedTourData()),
                       std::move(callback));
}
