/*
 * Hands one backend reference to ten feature registrars in turn, with no result checked between
 * the calls; a new feature's functions reach the backend through this path only once its registrar
 * is called here.
 */
#include "platform/backend/local/GameFunctions.hpp"

#include "platform/backend/local/LocalBackend.hpp"

namespace backend {

// Each feature's registration, defined in its own <Feature>Functions.cpp.

void RegisterGameFunctions(LocalBackend& backend) {
    RegisterSignInFunctions(backend);
    RegisterMatchFunctions(backend);
    RegisterMissionFunctions(backend);
    RegisterSlotMachineFunctions(backend);
    RegisterIslandFunctions(backend);
    RegisterShopFunctions(backend);
    RegisterPrizeFunctions(backend);
    RegisterFriendFunctions(backend);
    RegisterReferralFunctions(backend);
    RegisterSurveyFunctions(backend);
}

} // namespace backend
