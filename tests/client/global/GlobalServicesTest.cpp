/*
 * Checks that one call on the run-wide object starts the server clock and connects its service
 * component to the shared sign-in service, with no user yet. A later copy of the object must not
 * leave a second set of services behind.
 */
#include <gtest/gtest.h>

#include "client/service/FirebaseServices.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/PushMessaging.hpp"
#include "tests/client/global/GlobalFixture.hpp"

namespace global_test {
namespace {

class GlobalServicesTest : public GlobalFixture {};

TEST_F(GlobalServicesTest, InitFirebaseAuthStartsTheClockAndHooksUpTheServicesOnce) {
    GlobalScriptScene* global = CreateGlobal();
    FirebaseServices* firebase = global->firebase();
    ASSERT_NE(firebase, nullptr) << "the run-wide object carries the services";
    EXPECT_FALSE(global->IsServerClockRunning());
    // Null before the call, so the later match with the default instance proves that the call made
    // the connection.
    EXPECT_EQ(firebase->fbAuth, nullptr);

    global->InitFirebaseAuth();
    EXPECT_TRUE(global->IsServerClockRunning()) << "the clock starts inside the call";
    EXPECT_EQ(firebase->fbAuth, &services::AuthService::DefaultInstance());
    EXPECT_FALSE(firebase->fbUser.has_value());

    // A later copy of the run-wide object destroys itself and leaves one set of services.
    CreateGlobal();
    // The copy removes itself during this frame; counting earlier could still find two components.
    Step();
    EXPECT_EQ(GlobalScriptScene::Instance.Get(), global);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<FirebaseServices>().size(), 1u);
}

} // namespace
} // namespace global_test
