#pragma once
// A fresh run for each case: engine on a virtual clock, run-wide statics
// reset, the local services emptied and a scriptable backend installed with
// a signed-in player.
#include "client/models/RunState.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/RealtimeDatabase.hpp"
#include "tests/support/client/ClientTest.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

class ServiceTest : public testing_support::ClientTest {
protected:
    ServiceTest() {
        backendClient.Install();
        backendClient.SignInAs("A1B2C3D4E5F60789", backend::EntityKey{"ENT42", "title_player_account"});
    }

    testing_support::FakeBackendClient backendClient;
};
