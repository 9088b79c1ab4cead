// The client from start-up to the login screen on the local backend, driven
// through the harness as a player would.
#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

class BootTest : public testing_support::ClientTest {};

TEST_F(BootTest, StartsOnTheSplashAndReachesTheLoginScreenWithTheRunWideObjects) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Login");
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_NE(global, nullptr);
    // The object must sit in the scene that outlives scene loads, not in the login scene.
    EXPECT_EQ(global->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_TRUE(global->IsServerClockRunning()) << "the login scene's start-up ran";
    ASSERT_NE(ui::EventSystem::FindText("Versi Aplikasi: 1.5.0"), nullptr);
}

TEST_F(BootTest, APopUpAnsweredByPathRunsItsActionOnce) {
    ASSERT_TRUE(Boot());
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    int yes = 0, no = 0;
    global->ShowPopUpYesNo("Keluar dari akun?", [&] { ++yes; }, [&] { ++no; });
    Step();
    // Paths are taken from the live objects, so the test follows the pop-up wherever it sits in
    // the hierarchy.
    const std::string message = ui::EventSystem::PathOf(global->txtMessagePortraitYesNo->gameObject());
    EXPECT_EQ(TextOf(message), "Keluar dari akun?");
    const std::string noPath = ui::EventSystem::PathOf(global->btnNoPopUpPortrait->gameObject());
    ASSERT_TRUE(Click(noPath)) << noPath;
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    // The second click must find nothing to press. Together with the count still at 1 below, this
    // shows that the action cannot run twice from one pop-up.
    EXPECT_FALSE(Click(noPath)) << "a closed pop-up takes no more clicks";
    EXPECT_EQ(no, 1);
}

TEST_F(BootTest, TheServerClockKeepsRealTimeThroughABackgroundSpell) {
    ASSERT_TRUE(Boot());
    const engine::DateTime before = DataCenter::serverTime;
    Background(90.0);
    RunFor(1.0);
    const double advanced = (DataCenter::serverTime - before).TotalSeconds();
    // 90 seconds in the background and 1 second of frames should add about 91, and the bounds
    // leave one second on either side. A clock that stopped in the background would show about 1.
    EXPECT_GE(advanced, 90.0);
    EXPECT_LE(advanced, 92.0);
}

} // namespace
