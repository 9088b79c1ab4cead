#pragma once
// A client run with the run-wide object, the menu's content registered and a
// demo title filled into the stores (two general events of one portrait game
// with three prize tiers), from which the menu scene opens through the
// loading screen as after a sign-in.
#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Prefab.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace engine {
class GameObject;
}

namespace menu_test {

class MenuSceneFixture : public testing_support::ClientTest {
protected:
    MenuSceneFixture();

    /// Opens "scene_Menu" through the loading screen; true once it is active
    /// (the curtain may still be down: the menu lifts it 1 s after it starts).
    bool OpenMenu();
    /// OpenMenu, then runs until the curtain is up.
    bool OpenMenuAndWait();

    static int Clicks() { return audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_click"); }
    static bool Shown(std::string_view path);
    /// Registers a stand-in tab canvas under `key` that records its tab like a tab screen.
    static void RegisterStandInTab(const std::string& key, int tab);
    /// A stand-in canvas under `key`, named `name`.
    static void RegisterStandIn(const std::string& key, const std::string& name);

    GlobalScriptScene* global() const { return GlobalScriptScene::Instance.Get(); }
};

/// The demo title: events "ev1" and "ev2" of "game_catch" with the tiers of "prop_A".
void FillDemoTitle();

} // namespace menu_test
