#pragma once
// A fresh client run for each test: an engine on a virtual clock and every
// run-wide static of the engine, the device, the services and the client
// reset through the app's one reset. The helpers drive the client the way a
// player does, by object path: "Canvas/Panel/BtnYes".
#include <memory>
#include <string>
#include <string_view>

#include "app/ClientApp.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/Vector2.hpp"
#include "tests/support/EngineTest.hpp"

namespace engine {
class GameObject;
}

namespace testing_support {

class ClientTest : public EngineTest {
protected:
    ClientTest();
    ~ClientTest() override;

    /// Whether the downloadable content is already on the device at boot.
    enum class ContentCache { Warm, Cold };
    /// Installs the local backend (in memory, with its web server) and starts
    /// the client from the splash; true once the login scene is up and its
    /// start-up has run. The content caches live in a folder of the test; a
    /// warm one holds every bundle of the local content host already, and the
    /// login background of the server's asset-bundle version, taken over
    /// ("P_asbVersion", unless the test set it). The ads agreement counts as
    /// accepted ("P_userAggrement", unless the test set it).
    bool Boot(ContentCache cache = ContentCache::Warm);
    backend::LocalBackend* localBackend() const { return local_.get(); }
    /// Signs in on the login scene with the typed account id; true once the
    /// enter button is shown (false when the sign-in stops on the scene).
    bool SignIn(std::string_view accountId);
    /// Types the account id on the login scene and presses its sign-in button.
    bool SubmitAccountId(std::string_view accountId);
    /// Presses the enter button (cancelling the name prompt of a player without
    /// a display name first); true once the menu scene is active and its curtain is up.
    bool EnterMenu();
    /// Cancels the name prompt when it is shown.
    void DismissNamePrompt();
    /// The message of the shown pop-up; empty when none is shown.
    static std::string PopUpText();

    /// The active object at `path` (null when there is none).
    static engine::GameObject* Find(std::string_view path);
    /// The home row's card of an event of game `gameId`, shown; null when
    /// none is (the row comes shuffled, so a test names its game).
    static engine::GameObject* GameCard(std::string_view gameId);
    /// Clicks through the event system at the object's centre, then runs a frame;
    /// false when nothing clickable is there.
    bool Click(std::string_view path);
    bool Type(std::string_view inputPath, std::string_view text);
    bool Drag(std::string_view path, engine::Vector2 from, engine::Vector2 to, int steps = 10);
    /// Presses the back key for one frame.
    void BackKey();
    /// The text of the UI text at `path`; empty when there is none.
    static std::string TextOf(std::string_view path);
    /// Pause, `seconds` of real time in the background, resume, one frame.
    void Background(double seconds) { engine().SimulateBackground(seconds); }
    /// Frames until `seconds` of run time passed.
    void RunFor(double seconds, double frame = 1.0 / 60.0);

    /// While set, the signed-in player's daily reward of this period counts as
    /// claimed (in the local copy) each time the menu scene loads, so that the
    /// menu's start does not cover the menu with it. A test of that pop-up
    /// clears it to keep the player's record as signed in.
    bool claimedDailyReward_ = true;

private:
    bool WarmContent(std::string* error);

    std::unique_ptr<backend::LocalBackend> local_;
    std::string cacheDir_;
};

} // namespace testing_support
