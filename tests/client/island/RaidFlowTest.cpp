// A raid from the slot machine on the local backend: scouted, drawn, shot
// with its animation, shielded, timed out, refused by the server or on the
// client, and the building of an earlier raid never sent again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandAssetData.hpp"
#include "client/island/RaidAttackAnimation.hpp"
#include "client/island/Raid_Init.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

// Path prefixes under the two halves of the raid canvas: the panel with texts, targets and timer,
// and the enemy island with its buildings and attack animation. Both end in a slash, so a test
// appends just the object's name.
constexpr const char* kRaid = "CanvasRaidIsland/CanvasRaid/";
constexpr const char* kIsland = "CanvasRaidIsland/EnemyIsland/";

// Serves for levels and for states alike, so a building is damaged where its state lies below its
// level: level 2 with state 1 is damaged, 3 with 3 is whole.
Json Buildings(int b1, int b2, int b3, int b4, int b5) {
    return Json{{"building1", b1}, {"building2", b2}, {"building3", b3}, {"building4", b4}, {"building5", b5}};
}

// The tests script the server's answers first, then drive the slot scene by clicks and simulated
// time, and judge the outcome by the scene objects, the recorded requests and the player data. A
// raid passes through scout, drawn enemy, shot, request and result popup, and the helpers below
// cover those steps.
class RaidFlowTest : public testing_support::FeatureSceneTest {
protected:
    // The answer is dumped to a string because functionResult carries JSON as text inside the
    // outer JSON. Scout and raid replies share the "ExecuteFunction" name, so a test scripts them
    // in the order in which the raid asks for them.
    void Script(const Json& answer) {
        localBackend()->ScriptReply("ExecuteFunction", Json{{"functionResult", answer.dump()}, {"functionName", "island"}});
    }
    /// Sari's island at level 1: building2 and building3 damaged, building3 down to nothing.
    void ScriptScout(bool shielded) {
        Script(Json{{"code", 200}, {"error", ""}, {"message", "OK"},
                    {"detail", Json{{"islandLevel", 1}, {"shielded", shielded},
                                    {"profile", Json{{"DisplayName", "Sari"}, {"PlayerId", "7C8D9E0F1A2B3C4D"}}},
                                    {"buildingLevel", Buildings(3, 2, 2, 2, 2)}, {"buildingState", Buildings(3, 1, 0, 2, 2)},
                                    {"storage", Json{{"currentAmount", 30}, {"totalAmount", 80}, {"lastRedeem", "0"}}}}}});
    }
    // A code other than 200 makes a refusal inside an otherwise normal reply: the call itself
    // succeeds and the client has to look at the code.
    void ScriptRaid(int gain, int code = 200) {
        Script(Json{{"code", code}, {"error", code == 200 ? "" : "Bad"}, {"message", code == 200 ? "OK" : "no"},
                    {"detail", Json{{"gain", gain}}}});
    }
    // Sets up both things the raid button checks, a visited island and at least one cannon. SET
    // replaces the count, so the tests can expect exact numbers afterwards.
    bool EnterSlotArmed(int cannons = 2) {
        if (!SignedIn()) return false;
        DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = true;
        DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON, cannons, CHANGE_TYPE::SET);
        return OpenSlot();
    }
    /// The raid button, then the enemy drawn with its timer running.
    bool ScoutDrawn() {
        // The scout's answer has to be scripted before this call, since the click leads straight
        // to the request.
        if (!Click("CanvasSlot/BtnRaid")) return false;
        return RunUntil([] { return Find(std::string(kRaid) + "PanelTimer") != nullptr; }, 60 * 10);
    }
    // Looked up afresh at each call, because closing a raid removes its canvas and the next raid
    // brings another object. Animator() goes through it and so needs a raid on screen.
    static Raid_Init* Raid() { return engine::GameObject::FindObjectOfType<Raid_Init>(); }
    static render::Animator* Animator() { return Raid()->attackAnimation.Get(); }
    static bool Contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    /// The JSON of every "RaidStorage" request so far.
    std::vector<std::string> RaidRequests() {
        // Picks requests by the function name in their JSON, which leaves out the scout.
        // ClearRequests() starts the list anew.
        std::vector<std::string> found;
        for (const auto& request : localBackend()->Requests())
            if (request.json.find(CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_RAIDSTORAGE) != std::string::npos) found.push_back(request.json);
        return found;
    }
    static int Cannons() { return DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON); }
    static int Golden() { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG); }
    static bool ResultShown() { return Find(std::string(kRaid) + "AttackPopup") != nullptr; }
};

TEST_F(RaidFlowTest, AScoutedIslandIsDrawnAndAShotPlaysItsAnimationAndPaysTheGain) {
    ASSERT_TRUE(EnterSlotArmed());
    const int golden = Golden();
    ScriptScout(false);
    ScriptRaid(12);
    localBackend()->ClearRequests();
    ASSERT_TRUE(ScoutDrawn());
    EXPECT_EQ(TextOf(std::string(kRaid) + "Top/TxtEnemyName"), "Sari");
    // The scripted islandLevel is 1, yet the text counts from one more and says island 2.
    EXPECT_EQ(TextOf(std::string(kRaid) + "Top/TxtEnemyIsland"), "Pulau 2 Nusa Karang");
    EXPECT_EQ(TextOf(std::string(kRaid) + "Top/TxtStorage"), "30/80");
    EXPECT_EQ(TextOf(std::string(kRaid) + "PanelTimer/TxtTimer"), "30");
    // Only the first damaged building is drawn damaged.
    EXPECT_NE(Find(std::string(kIsland) + "Building2/Fire"), nullptr);
    EXPECT_EQ(Find(std::string(kIsland) + "Building3/Fire"), nullptr);
    EXPECT_NE(Find(std::string(kIsland) + "AttackAnimation/Ship"), nullptr) << "the attack is shown from the scout";
    EXPECT_EQ(Find(std::string(kIsland) + "AttackAnimation/CannonBall"), nullptr);

    // Moves the timer off its starting 30, so that a timer wrongly set back to 30 by the shot
    // would show in the later comparison.
    RunFor(2.0);
    const int secondsLeft = Raid()->secondsLeft();
    ASSERT_TRUE(Click(std::string(kRaid) + "Target1"));
    EXPECT_TRUE(Animator()->IsInState(RaidAttackAnimation::ShotState(0)));
    RunFor(0.5);
    EXPECT_NE(Find(std::string(kIsland) + "AttackAnimation/CannonBall"), nullptr) << "the ball is on its way";
    EXPECT_EQ(Find(std::string(kIsland) + "Building1/Fire"), nullptr);
    // 0.5 + 0.6 = 1.1 s after the click, just past the hit.
    RunFor(0.6);
    EXPECT_TRUE(Contains(Animator()->FiredEvents(), RaidAttackAnimation::kHitEvent));
    EXPECT_NE(Find(std::string(kIsland) + "AttackAnimation/Explosion"), nullptr);
    EXPECT_NE(Find(std::string(kIsland) + "Building1/Fire"), nullptr) << "the building burns from the hit";
    EXPECT_EQ(Raid()->building[0]->color, kDamagedBuilding);
    EXPECT_TRUE(RaidRequests().empty()) << "sent 3 s after the hit";

    ASSERT_TRUE(RunUntil(ResultShown, 60 * 5));
    EXPECT_EQ(Raid()->secondsLeft(), secondsLeft) << "the shot stopped the timer";
    ASSERT_EQ(RaidRequests().size(), 1u);
    EXPECT_NE(RaidRequests()[0].find("building1"), std::string::npos);
    EXPECT_EQ(TextOf(std::string(kRaid) + "AttackPopup/TxtGain"), "12");
    // The gain is the 12 of the scripted reply, measured against the balance taken before the
    // raid.
    EXPECT_EQ(Golden(), golden + 12);
    EXPECT_EQ(Cannons(), 1);
    EXPECT_TRUE(Animator()->IsInState(RaidAttackAnimation::kIdle)) << "the shot is over";
    ASSERT_TRUE(Click(std::string(kRaid) + "AttackPopup/BtnClose"));
    EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtCannon"), "1");
}

// Both cannons are used here: the first raid leaves 1 and the shielded one leaves 0, so a blocked
// shot costs a cannon too.
TEST_F(RaidFlowTest, AShieldedIslandBlocksTheShotAndIsSentWithNoBuildingEvenAfterAnEarlierRaid) {
    ASSERT_TRUE(EnterSlotArmed());
    // A first raid of the visit names building4.
    ScriptScout(false);
    ScriptRaid(5);
    ASSERT_TRUE(ScoutDrawn());
    ASSERT_TRUE(Click(std::string(kRaid) + "Target4"));
    ASSERT_TRUE(RunUntil(ResultShown, 60 * 6));
    ASSERT_TRUE(Click(std::string(kRaid) + "AttackPopup/BtnClose"));

    ScriptScout(true);
    ScriptRaid(0);
    // Drops the first raid's request, which does name building4 and would spoil the check for that
    // name below.
    localBackend()->ClearRequests();
    ASSERT_TRUE(ScoutDrawn());
    // The histories then hold just what follows the click.
    Animator()->ClearHistory();
    ASSERT_TRUE(Click(std::string(kRaid) + "Target1"));
    // An unshielded shot has hit by this time, as the first test shows, so a missing fire means
    // blocked and not merely early.
    RunFor(1.1);
    EXPECT_TRUE(Contains(Animator()->PlayedStates(), RaidAttackAnimation::kBlocked));
    EXPECT_FALSE(Contains(Animator()->PlayedStates(), RaidAttackAnimation::ShotState(0)));
    EXPECT_NE(Find(std::string(kIsland) + "AttackAnimation/ShieldGlow"), nullptr);
    EXPECT_EQ(Find(std::string(kIsland) + "Building1/Fire"), nullptr) << "nothing is hit";
    // 1.1 + 1.7 = 2.8 s, still short of the 3 s after which the request leaves.
    RunFor(1.7);
    EXPECT_TRUE(RaidRequests().empty()) << "sent 3 s after the shot";
    ASSERT_TRUE(RunUntil(ResultShown, 60 * 2));
    ASSERT_EQ(RaidRequests().size(), 1u);
    EXPECT_NE(RaidRequests()[0].find("null"), std::string::npos);
    EXPECT_EQ(RaidRequests()[0].find("building4"), std::string::npos) << "not the earlier raid's building";
    EXPECT_EQ(Cannons(), 0);
}

TEST_F(RaidFlowTest, ARaidWithoutAShotTimesOutThirtyOneSecondsAfterTheTimerStarts) {
    ASSERT_TRUE(EnterSlotArmed());
    ScriptScout(false);
    localBackend()->ClearRequests();
    ASSERT_TRUE(ScoutDrawn());
    // The text reaches 0 at 30 s, but the raid stays open for one more second: no message at 30.5
    // s, the message by 31.1 s.
    RunFor(30.5);
    EXPECT_EQ(TextOf(std::string(kRaid) + "PanelTimer/TxtTimer"), "0");
    EXPECT_TRUE(PopUpText().empty());
    RunFor(0.6);
    EXPECT_EQ(PopUpText(), Raid_Init::kTimeUp);
    ASSERT_TRUE(GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press());
    Step();
    EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
    EXPECT_TRUE(RaidRequests().empty());
    EXPECT_EQ(Cannons(), 2) << "no cannon is spent";
}

TEST_F(RaidFlowTest, AServersRefusalEndsTheRaidWithoutSpendingACannon) {
    ASSERT_TRUE(EnterSlotArmed());
    const int golden = Golden();
    ScriptScout(false);
    // The refusal comes with code 400 in the body, and neither cannons nor gold may change.
    ScriptRaid(0, 400);
    ASSERT_TRUE(ScoutDrawn());
    ASSERT_TRUE(Click(std::string(kRaid) + "Target5"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60 * 6));
    EXPECT_EQ(PopUpText(), Raid_Init::kRaidRefused);
    EXPECT_FALSE(ResultShown());
    ASSERT_TRUE(GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press());
    Step();
    EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
    EXPECT_EQ(Cannons(), 2);
    EXPECT_EQ(Golden(), golden);
}

TEST_F(RaidFlowTest, TheRaidIsRefusedOnTheClientWithoutACannonOrBeforeTheIslandWasVisited) {
    // The last case lacks both the cannon and the visit and expects the cannon text, which fixes
    // the order of the two checks.
    const struct {
        int cannons;
        bool visited;
        const char* text;
    } cases[] = {
        {0, true, "Kamu tidak punya meriam untuk menyerang pulau, mainkan slot dan dapatkan meriamnya"},
        {1, false, "Mohon untuk masuk ke pulau dengan klik tombol \"Pergi ke Pulau\" sebelum bisa menyerang."},
        {0, false, "Kamu tidak punya meriam untuk menyerang pulau, mainkan slot dan dapatkan meriamnya"},
    };
    ASSERT_TRUE(EnterSlotArmed());
    localBackend()->ClearRequests();
    for (const auto& c : cases) {
        // Overrides what EnterSlotArmed() set up; the click reads these values anew for each case.
        DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON, c.cannons, CHANGE_TYPE::SET);
        DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = c.visited;
        ASSERT_TRUE(Click("CanvasSlot/BtnRaid"));
        EXPECT_EQ(PopUpText(), c.text) << c.cannons << " cannons, visited " << c.visited;
        EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
        // The message is closed before the next case, or PopUpText() could still return the old
        // text.
        ASSERT_TRUE(GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press());
        Step();
    }
    EXPECT_TRUE(localBackend()->RequestNames().empty()) << "nothing is sent";
}

} // namespace
