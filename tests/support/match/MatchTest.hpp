#pragma once
// The match harness: a fresh client run with the run-wide objects, the match
// area and the test game registered and every in-match template location
// filled, then a match entered through the loading screen as the menu does.
// Frames step by kFrame (1/64 s: exact in single precision, so the clock's
// float countdown reaches 0 in exactly 64 frames); RunFor and
// RunUntil come from ClientTest. Random draws can be scripted with
// engine::Random::Script.
//
//     EnterMatch(MODE_EVENT::practice);
//     ASSERT_TRUE(RunUntilPlaying());
//     Manager()->Hit(10);
//     ASSERT_TRUE(RunUntilResult());
#include <string>

#include "client/match/GAME_STATE.hpp"
#include "client/models/MODE_EVENT.hpp"
#include "tests/support/client/ClientTest.hpp"
#include "tests/support/match/TestGame.hpp"

class GameScoreManagerPVP;
class MatchResultManager;
class GlobalScriptScene;

namespace testing_support {

class MatchTest : public ClientTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    /// With `standInResults` the practice and mission screens are the test
    /// game's stand-ins; without, the real ones.
    explicit MatchTest(bool standInResults = true);

    /// Fills every AddressLocationGame field whose key has a registered template.
    static void FillAddressLocationGame();
    /// Sets the hand-over record (test game, a tier of `propertyType`) and
    /// opens the loading screen towards `scene`; true once the manager exists.
    bool EnterMatch(MODE_EVENT mode, const std::string& propertyType = "DUEL", bool portrait = true,
                    const std::string& scene = kTestGameScene);
    /// On the menu's home row (signed in): the card of an event of `gameId`
    /// (the row's order is shuffled), its first tier, the rules' detail closed
    /// when it opens by itself, and the golden-ticket payment; true once paid.
    bool PayFirstTierFromMenu(const std::string& gameId);
    /// Until the manager's state is ON_GAME.
    bool RunUntilPlaying(int maxFrames = 1000);
    /// Until a result screen has shown its score (a stand-in's record, or a
    /// competitive screen shown by the end sequence).
    bool RunUntilResult(int maxFrames = 5000);
    void Frames(int count) { ClientTest::Frames(count, kFrame); }
    void RunFor(double seconds) { ClientTest::RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return ClientTest::RunUntil(done, maxFrames, kFrame);
    }


    static TestGameManager* Manager() { return TestGameManager::Instance.Get(); }
    static GameScoreManagerPVP* Score();
    /// The competitive result screen once the end sequence has shown it; else null.
    static MatchResultManager* ResultScreen();
    static GlobalScriptScene* Global();
    static std::string Scene();
};

} // namespace testing_support
