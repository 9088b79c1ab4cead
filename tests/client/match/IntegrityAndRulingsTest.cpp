// A tampered value ends the run; missing in-match templates are handled as
// the match can bear: decoration is skipped, a match that cannot score or end
// goes back to the menu.
#include <cstring>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchTemplates.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GuardedInt.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using engine::GameObject;
using testing_support::StandInResultScreen;
using testing_support::TestGameManager;

namespace {

// Writes over the first four bytes of a guarded value in memory, bypassing its assignment
// operator, so its own bookkeeping no longer matches. This relies on the guarded type keeping
// checked data at its start.
template <class Guarded>
void Overwrite(Guarded& guarded, uint32_t raw) {
    std::memcpy(static_cast<void*>(&guarded), &raw, sizeof raw);
}

class IntegrityTest : public testing_support::MatchTest {
protected:
    // A failed ASSERT inside this helper returns from the helper only, so the calling test carries
    // on to its next line.
    void Play(MODE_EVENT mode = MODE_EVENT::practice) {
        ASSERT_TRUE(EnterMatch(mode));
        ASSERT_TRUE(RunUntilPlaying());
    }
    static std::vector<services::AnalyticsEvent> Violations() {
        return services::Analytics::DefaultInstance().EventsNamed("integrity_violation");
    }
};

TEST_F(IntegrityTest, ATamperedScoreIsReportedAndTheAppLeaves) {
    Play();
    // A normal hit comes first, so the score has been through a regular update before it is
    // overwritten.
    Manager()->Hit(10);
    Frames(1);
    Overwrite(Score()->CurrentScore, 500000);
    // Overwriting reports nothing by itself. The mismatch is noticed when the next hit makes the
    // score manager use the value.
    Manager()->Hit(10);
    Frames(1);
    ASSERT_EQ(Violations().size(), 1u);
    // Violations() returns a temporary vector, so the event is copied; pointers from Find then
    // stay valid for the checks below.
    const services::AnalyticsEvent event = Violations().front();
    ASSERT_NE(event.Find("player_id"), nullptr);
    EXPECT_EQ(*event.Find("player_id"), (services::AnalyticsParameter{"player_id", "PLAYER01"}));
    EXPECT_EQ(*event.Find("item"), (services::AnalyticsParameter{"item", "score"}));
    EXPECT_NE(event.Find("timestamp"), nullptr);
    EXPECT_TRUE(Global()->IsActiveLoadingObject()) << "the exit road starts";
    ASSERT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 200));
    EXPECT_EQ(Violations().size(), 1u) << "reported once";
}

TEST_F(IntegrityTest, ATamperedComboOrPowerUpCounterIsCaughtToo) {
    Play();
    Overwrite(Score()->ComboCounter, 77);
    Manager()->Hit(1);
    Frames(1);
    ASSERT_EQ(Violations().size(), 1u);
    EXPECT_EQ(*Violations().front().Find("item"), (services::AnalyticsParameter{"item", "combo"}));
}

TEST_F(IntegrityTest, TheNewbieQuestProgressIsGuardedOutsideAMatchAsWell) {
    DataCenter::playerInfo.newbieQuest.currentQuest.amount = 2;
    Overwrite(DataCenter::playerInfo.newbieQuest.currentQuest.amount, 1000);
    // This read is what triggers the detection, so it has to come before the violations are
    // counted. A value that fails its check reads as 0, neither the stored 2 nor the forged 1000.
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.amount, 0);
    ASSERT_EQ(Violations().size(), 1u);
    EXPECT_EQ(*Violations().front().Find("item"), (services::AnalyticsParameter{"item", "newbie_quest"}));
}

// Templates are made unavailable in two ways: a load failure registered in the catalog, or an
// address that has been reset. Both have to be in place before the match is entered.
class MissingTemplateTest : public IntegrityTest {
protected:
    // The curtain, the message and the road back to the menu.
    void ExpectBackToTheMenu() {
        EXPECT_EQ(Global()->txtMessagePortraitClose->text, TestGameManager::MSG_MATCH_UNAVAILABLE);
        ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu"; }, 400));
        EXPECT_TRUE(StandInResultScreen::shown.empty()) << "nothing registered";
        EXPECT_FALSE(TemporaryData::IsOnGameplay);
    }
};

TEST_F(MissingTemplateTest, WithoutTheScoreDisplayTheMatchGoesBackToTheMenu) {
    // The score display is needed from the start, so a few frames after entering are enough for
    // the match to give up.
    content::TemplateCatalog::Main().SetLoadFailure(match_keys::ScoreComboVerti, "bundle missing");
    testing_support::LogCapture log;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    Frames(3);
    EXPECT_TRUE(log.Contains("Match template score and combo display cannot be loaded: "));
    ExpectBackToTheMenu();
}

TEST_F(MissingTemplateTest, WithoutTheResultScreenTheMatchGoesBackToTheMenu) {
    // A two-second match reaches its end quickly. The missing result screen matters only then, so
    // the match itself plays normally until the game is over.
    TestGameManager::settings.tuning.timeGameDuration = 2;
    AddressLocationGame::locMatchResDuelVerti.reset();
    testing_support::LogCapture log;
    Play(MODE_EVENT::challenge);
    ASSERT_TRUE(RunUntil([] { return TestGameManager::IsGameOver; }));
    Frames(2);
    EXPECT_TRUE(log.Contains("Match template result screen cannot be loaded"));
    ExpectBackToTheMenu();
}

TEST_F(MissingTemplateTest, WithoutTheJackpotAndComboEffectsTheMatchScoresAsBefore) {
    content::TemplateCatalog::Main().SetLoadFailure(match_keys::JackpotVerti, "bundle missing");
    AddressLocationGame::locPrefabComboEffect.reset();
    testing_support::LogCapture log;
    TestGameManager::settings.tuning.timeGameDuration = 5;
    Play();
    // Nine hits in a row are enough to start jackpot mode, which forces the match to deal with the
    // missing effect.
    for (int i = 0; i < 9; ++i) Manager()->Hit(2);
    Frames(1);
    EXPECT_TRUE(Score()->OnJackpotMode);
    EXPECT_EQ(Score()->jackpotEffect(), nullptr);
    EXPECT_EQ(Score()->comboEffect(), nullptr);
    // The score manager's flag is set first; the game state is given one more frame to follow it.
    Frames(1);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::JACKPOT);
    // A miss after the jackpot has begun shows that the combo can also be broken without a combo
    // effect to reset, and that the match still reaches its result.
    Manager()->Miss(1);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_TRUE(log.Contains("Match template jackpot effect cannot be loaded"));
    EXPECT_TRUE(log.Contains("Match template combo effect cannot be loaded"));
}

TEST_F(MissingTemplateTest, TheBrandContentShowsTheCurrentBrandsResources) {
    content::TemplateCatalog::Main().RegisterTemplate("prfBrand_scene_TestGame", engine::Prefab("brand", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Brand", parent);
        GameObject* resources = GameObject::Create("additionalResources", root->transform());
        // Both resources start inactive, so finding BR_2 later proves that it was switched on,
        // while BR_9 must stay hidden.
        GameObject::Create("BR_2", resources->transform(), false);
        GameObject::Create("BR_9", resources->transform(), false);
        return root;
    }));
    BrandPlacementContent content;
    // The brand id has to equal the child's name under additionalResources, since that is how the
    // resource is chosen.
    content.brandID = "BR_2";
    DataCenter::newBrandPlacements.brandList = {content};
    DataCenter::newBrandPlacements.SetCurrentBrandContent(0);
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    Frames(2);
    EXPECT_NE(Find("Brand/additionalResources/BR_2"), nullptr);
    EXPECT_EQ(Find("Brand/additionalResources/BR_9"), nullptr);
}

} // namespace
