// The newbie quests on the local backend: the home tab's widget, the
// completion pop-up and its claim (refused, then claimed, one report per
// reward), the flag that completes the tour, the list of every quest and the
// widget removing itself after the last quest.
#include <gtest/gtest.h>

#include "client/menu/quest/QuestContentDisplayer.hpp"
#include "client/menu/quest/QuestDetailManager.hpp"
#include "client/menu/quest/QuestProgressDisplayer.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

constexpr const char* kWidget = "CanvasMainMenuEvent/QuestProgress";

class NewbieQuestTest : public ProgressionFixture {
protected:
    // Builds a path inside the completion pop-up. An empty argument gives the pop-up itself, while
    // "Panel/BtnClaim" gives Under("PopupQuestComplete") followed by "/Panel/BtnClaim".
    static std::string Popup(const std::string& path = "") {
        return Under("PopupQuestComplete") + (path.empty() ? "" : "/" + path);
    }
    static QuestProgressDisplayer* Widget() { return engine::GameObject::FindObjectOfType<QuestProgressDisplayer>(); }
    // The widget appears some time after the menu does, so entering also waits for it. ReachGoal
    // relies on this, because it dereferences Widget() without a check.
    bool EnterWithWidget() { return EnterMenuAsBudi() && RunUntil([] { return Shown(kWidget); }, 200); }
    // The goal of the current quest reached, and the widget shown again.
    bool ReachGoal(int amount) {
        // Only the client's copy of the progress is changed. Switching the widget off and on makes
        // it look at that copy again, which brings up the completion pop-up once the goal is met.
        DataCenter::playerInfo.newbieQuest.currentQuest.amount = amount;
        engine::GameObject* widget = Widget()->gameObject();
        widget->SetActive(false);
        widget->SetActive(true);
        return RunUntil([] { return Shown(Popup()); }, 200);
    }
    static size_t QuestGains() {
        size_t count = 0;
        // Counts resource changes that came from newbie quests. Events without a "source" are
        // skipped, but a source that is not a string would make std::get throw.
        for (const auto& event : services::Analytics::DefaultInstance().EventsNamed("resource_change"))
            if (const auto* source = event.Find("source");
                source && std::get<std::string>(source->value) == "Quest_Newbie")
                ++count;
        return count;
    }
};

TEST_F(NewbieQuestTest, TheWidgetShowsTheCurrentQuestItsProgressAndRewards) {
    ASSERT_TRUE(EnterWithWidget());
    EXPECT_EQ(TextOf(std::string(kWidget) + "/TxtQuestName"), "Main pertama");
    EXPECT_EQ(TextOf(std::string(kWidget) + "/TxtProgress"), "0 / 1");
    EXPECT_EQ(TextOf(std::string(kWidget) + "/Rewards/QuestRewardUnit/TxtAmount"), "+3");
    EXPECT_FALSE(Shown(Popup())) << "the goal is not reached";
}

TEST_F(NewbieQuestTest, ARefusedClaimKeepsThePopUpAndTheRetryClaimsWithTheSameTourFlag) {
    ASSERT_TRUE(EnterWithWidget());
    // The tour starts out unfinished, which is why both claims below are expected to carry
    // forceCompleteOBD as true.
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = false;
    ASSERT_TRUE(ReachGoal(1));
    EXPECT_EQ(TextOf(Popup("Panel/TxtQuestName")), "Main pertama");
    EXPECT_EQ(QuestGains(), 0u) << "nothing is reported before the claim";
    const int silver = Wallet(CURRENCY::TS);

    // The scripted refusal answers the first claim only; the retry further down reaches the local
    // backend's own handling and succeeds.
    localBackend()->ScriptReply("ClaimNewbieQuest", Envelope(400, "Misi pemula belum selesai"));
    ASSERT_TRUE(Click(Popup("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), "Error Function[400] : Misi pemula belum selesai");
    EXPECT_EQ(LastParameter("ClaimNewbieQuest")["forceCompleteOBD"], true);
    // Had the refused claim already set this flag, the retry would have found the tour complete
    // and could have sent false.
    EXPECT_FALSE(DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete) << "memory follows only a claim";
    EXPECT_EQ(Wallet(CURRENCY::TS), silver);
    EXPECT_EQ(QuestGains(), 0u);
    EXPECT_TRUE(Shown(Popup()));
    // The error pop-up is dismissed through its button's handler before the claim button is
    // clicked a second time.
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();

    ASSERT_TRUE(Click(Popup("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return !Find(Popup()); }, 300)) << "released after the claim";
    const Json sent = LastParameter("ClaimNewbieQuest");
    EXPECT_EQ(sent["forceCompleteOBD"], true) << "the same flag again";
    EXPECT_EQ(sent["questId"], "qZ");
    // The progress goes along with the claim, since ReachGoal changed it on the client alone.
    EXPECT_EQ(sent["playerQuestData"]["currentQuest"]["amount"], 1);
    EXPECT_TRUE(DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete);
    EXPECT_EQ(ServerData("onBoarding", false)["isAllComplete"], true);
    // The three silver match the "+3" that the widget shows for this quest.
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 3);
    EXPECT_EQ(QuestGains(), 1u) << "one report per reward";
    EXPECT_EQ(EventCount("quest_tracker"), 1u);
    // The server's record moves on in one go: qZ joins the cleared list, and qA becomes current
    // with its amount back at 0.
    EXPECT_EQ(ServerData("newbieQuest", false),
              (Json{{"questClearList", Json::array({"qZ"})}, {"currentQuest", {{"questID", "qA"}, {"amount", 0}}}}));
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.questID, "qA");
    // The widget redraws later than the data changes, hence the wait on its name text before the
    // progress is read.
    ASSERT_TRUE(RunUntil([] { return TextOf(std::string(kWidget) + "/TxtQuestName") == "Main tiga kali"; }, 100));
    EXPECT_EQ(TextOf(std::string(kWidget) + "/TxtProgress"), "0 / 3");
}

TEST_F(NewbieQuestTest, TheListShowsEveryQuestAndTheLastClaimRemovesTheWidget) {
    ASSERT_TRUE(EnterWithWidget());
    ASSERT_TRUE(ReachGoal(1));
    ASSERT_TRUE(Click(Popup("Panel/BtnClaim")));
    // Widget() is tested before it is dereferenced, because it can be null while the poll runs.
    // Waiting for qA makes sure the claims that follow concern the second quest.
    ASSERT_TRUE(RunUntil([] { return !Find(Popup()) && Widget() && Widget()->shownQuestId() == "qA"; }, 300));
    // Called directly, since the client offers a claim only through the pop-up of a reached goal.
    // qA needs 3, so an amount of 1 must be refused.
    EXPECT_FALSE(CallFunction("ClaimNewbieQuest", Json{{"questId", "qA"}, {"forceCompleteOBD", false},
                                                      {"playerQuestData", {{"currentQuest", {{"questID", "qA"}, {"amount", 1}}}}}}))
        << "the server refuses a goal not reached";

    ASSERT_TRUE(Click(kWidget));
    ASSERT_TRUE(RunUntil([] { return Shown(Under("CanvasQuestDetail")); }, 100));
    auto* list = engine::GameObject::FindObjectOfType<QuestDetailManager>();
    // Rows are filled in over time. The size is compared first so that rows()[1] is never read
    // from a shorter list.
    ASSERT_TRUE(RunUntil([list] { return list->rows().size() == 2 && list->rows()[1]->gameObject()->activeSelf(); }, 100));
    EXPECT_EQ(list->rows()[0]->questId(), "qZ") << "the title data's order";
    EXPECT_TRUE(list->rows()[0]->objClear->activeSelf());
    EXPECT_FALSE(list->rows()[1]->objClear->activeSelf());
    EXPECT_TRUE(list->rows()[0]->objBond->activeSelf());
    EXPECT_FALSE(list->rows()[1]->objBond->activeSelf()) << "no connector after the last";
    ASSERT_TRUE(Click(Under("CanvasQuestDetail/Panel/BtnClose")));
    EXPECT_FALSE(Shown(Under("CanvasQuestDetail")));

    // Taken while the widget and the list's rows still hold their loads, so the count must drop
    // once the last quest is claimed.
    const size_t loads = content::ContentCatalog::Main().LiveLoadCount();
    // The last quest's goal is 3, as the widget's "0 / 3" showed in the test above.
    ASSERT_TRUE(ReachGoal(3));
    ASSERT_TRUE(Click(Popup("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return !Widget(); }, 300)) << "the chain is done";
    EXPECT_FALSE(DataCenter::playerInfo.newbieQuest.IsAvailableQuest());
    // The list was closed before this, so a search that includes inactive objects backs up the
    // lookup by path.
    EXPECT_TRUE(Find(Under("CanvasQuestDetail")) || engine::GameObject::FindObjectOfType<QuestDetailManager>(true))
        << "the list stays";
    EXPECT_LT(content::ContentCatalog::Main().LiveLoadCount(), loads) << "the widget and the rows gave their bundles back";
}

} // namespace
