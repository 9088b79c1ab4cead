/*
 * Drives the onboarding tour and the first match's guide through clicks, direct calls and elapsed
 * time, and checks where each run leaves the menu. Two tests open the whole menu with a prepared
 * checkpoint; three build a bare tour through SmallTour, so that lookup, resuming and ending can
 * be exercised without the menu. Progress is read from two places: crrIndex on the live tour, and
 * the step numbers recorded by analytics, which outlive it. The checkpoint in
 * DataCenter::playerInfo has to be set before the tour gets its first frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/menu/TAB_MENU.hpp"

#include "client/menu/onboarding/OnBoardingButton.hpp"
#include "client/menu/onboarding/OnBoardingGameManager.hpp"
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using menu_test::MenuSceneFixture;

constexpr const char* kTour = "CanvasOnboarding/OnboardingParent";

class OnBoardingTourTest : public MenuSceneFixture {
protected:
    // An event whose status is missing or holds another type is left out, so std::get cannot
    // throw; a comparison with the expected list then fails on its length.
    static std::vector<int64_t> TrackedSteps() {
        std::vector<int64_t> steps;
        for (const auto& event : services::Analytics::DefaultInstance().EventsNamed("onboarding_tracker")) {
            const auto* status = event.Find("status");
            if (status && std::holds_alternative<int64_t>(status->value)) steps.push_back(std::get<int64_t>(status->value));
        }
        return steps;
    }
    // Lets a test that runs one scenario several times count the events of each pass alone.
    static void ResetMenuState() { services::Analytics::DefaultInstance().ResetForTests(); }
    static OnBoardingMenuManager* Tour() { return OnBoardingMenuManager::Instance.Get(); }

    // A tour of `steps` panels whose targets are the given ids, outside any menu.
    OnBoardingMenuManager* SmallTour(std::vector<std::string> ids, int panels) {
        // The ids and the panel parent are filled in between AddComponent and Step, so the tour's
        // first frame already finds them.
        engine::GameObject* root = ui::CreateCanvas("SmallTour")->gameObject();
        auto* tour = root->AddComponent<OnBoardingMenuManager>();
        tour->onboardingIds = std::move(ids);
        engine::GameObject* parent = ui::CreateUIObject("Panels", root->transform());
        tour->onboardingParent = parent->transform();
        // The panels start inactive, so a visible one is the tour's doing. Their number may be
        // lower than the number of ids, which one test uses to resume beyond the last panel.
        for (int i = 0; i < panels; ++i) ui::CreateUIObject("Panel" + std::to_string(i), parent->transform(), {.active = false});
        Step();
        return tour;
    }
};

TEST_F(OnBoardingTourTest, ANewPlayersTourLeadsThroughTheRealMenuControls) {
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = false;
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(Tour());
    EXPECT_TRUE(Shown(std::string(kTour) + "/onBoardingStart"));
    EXPECT_EQ(TrackedSteps(), (std::vector<int64_t>{0}));

    ASSERT_TRUE(Click(std::string(kTour) + "/onBoardingStart/Bubble/BtnNext"));
    EXPECT_TRUE(Tour()->onSearch);
    // The click on step 0 has already moved crrIndex to 1 and started the search for that step's
    // target. A second press must be ignored until the search ends, or the index would reach 2
    // before the button was lifted into its panel.
    Tour()->BtnAction_NextStep();
    EXPECT_EQ(Tour()->crrIndex, 1) << "next does nothing while the search runs";
    // The search looks about once a second, so 1.1 seconds covers its first try.
    RunFor(1.1);
    EXPECT_FALSE(Tour()->onSearch);
    const std::string lifted = std::string(kTour) + "/onBoarding1/BtnAllGame";
    ASSERT_TRUE(Shown(lifted)) << "the real button sits in the step's panel";
    // The button itself is moved between parents, so this pointer serves for the checks both
    // before and after its return.
    ui::Button* all = Find(lifted)->GetComponent<ui::Button>();
    EXPECT_EQ(all->onClick.listenerCount(), 1);

    ASSERT_TRUE(Click(lifted));
    EXPECT_EQ(Tour()->crrIndex, 2);
    EXPECT_EQ(all->onClick.listenerCount(), 0) << "the tour's listener goes with the step";
    EXPECT_EQ(all->onClick.persistentListenerCount(), 1) << "the button's own one stays";
    EXPECT_EQ(all->transform()->parent()->gameObject()->name, "Content") << "back where it was";
    EXPECT_FALSE(all->GetComponent<OnBoardingButton>());
    RunFor(1.1);
    ASSERT_TRUE(Shown(std::string(kTour) + "/onBoarding2/GeneralGameCard")) << "the on-boarding game's card of the panel";
    // A step is reported when it is reached, not when it is finished: 2 is in the list although
    // its card has not been pressed.
    EXPECT_EQ(TrackedSteps(), (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(OnBoardingTourTest, AResumedTourStartsAtStepSixAndEndsWithEverythingPutBack) {
    // The tour opens the prize tab; this menu runs without a backend to fill it.
    RegisterStandInTab("prfMenHdh_contentInventory", static_cast<int>(TAB_MENU::HADIAHKU));
    // This has to be in place before the menu opens, because the tour has picked its starting
    // index by the time it can be looked up. The entry checkPoint1 leads to index 6 instead of 0.
    DataCenter::playerInfo.onBoardingCheckpoint = {{"checkPoint1"}, false, false};
    TemporaryData::IsNewUser = true;
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(Tour());
    EXPECT_EQ(Tour()->crrIndex, 6);
    RunFor(1.1);
    const std::string toggle = std::string(kTour) + "/onBoarding6/TglHadiah";
    ASSERT_TRUE(Shown(toggle));
    EXPECT_EQ(TrackedSteps(), (std::vector<int64_t>{6}));
    ASSERT_TRUE(Click(toggle));
    EXPECT_EQ(Tour()->crrIndex, 7);
    EXPECT_TRUE(Shown("CanvasUpDown/Footer/TglHadiah")) << "the toggle is back in the footer";
    RunFor(1.1);
    const std::string profile = std::string(kTour) + "/onBoarding7/ButtonProfile";
    ASSERT_TRUE(Shown(profile));
    // Taken while the button is in the panel, since this path no longer leads to it once the tour
    // has handed it back.
    ui::Button* button = Find(profile)->GetComponent<ui::Button>();
    ASSERT_TRUE(Click(std::string(kTour) + "/onBoarding7/Bubble/BtnNext"));
    // One frame lets the removal of the tour take effect before it is looked up.
    Step();
    EXPECT_FALSE(OnBoardingMenuManager::Instance);
    EXPECT_FALSE(Find("CanvasOnboarding")) << "the tour gave itself back";
    ASSERT_TRUE(Shown("CanvasUpDown/Header/ButtonProfile")) << "and the header keeps its button";
    EXPECT_EQ(button->onClick.listenerCount(), 0);
    EXPECT_EQ(TrackedSteps(), (std::vector<int64_t>{6, 7}));
}

TEST_F(OnBoardingTourTest, ATargetNeverFoundLetsTheTourGoOnAfterTenTries) {
    testing_support::LogCapture log;
    OnBoardingMenuManager* tour = SmallTour({"", "missing", "alsoMissing"}, 3);
    tour->BtnAction_NextStep();
    // Counted after the manual advance, so that the later comparison covers just the automatic
    // one.
    const int clicks = Clicks();
    // The two waits bracket the limit of ten tries about a second apart. At 9.5 seconds the tour
    // must still be on step 1, which rules out giving up early; at 10.5 seconds it must have moved
    // on.
    RunFor(9.5);
    EXPECT_EQ(tour->crrIndex, 1);
    RunFor(1.0);
    EXPECT_EQ(tour->crrIndex, 2) << "as if the step's next button were pressed";
    EXPECT_EQ(Clicks(), clicks) << "without the click";
    EXPECT_EQ(TrackedSteps(), (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(OnBoardingTourTest, AResumedTourWithTooFewPanelsEndsAtOnce) {
    DataCenter::playerInfo.onBoardingCheckpoint.checkPoint = {"checkPoint1"};
    // Resuming leads to index 6. The eight ids cover it, but the panels end at index 3, so there
    // is no step to show and none is reported.
    OnBoardingMenuManager* tour = SmallTour({"", "a", "b", "c", "d", "e", "f", "g"}, 4);
    (void)tour;
    // The tour may be gone by now, so the checks use the Instance handle and a lookup by name, not
    // the returned pointer.
    Step();
    EXPECT_FALSE(OnBoardingMenuManager::Instance);
    EXPECT_FALSE(Find("SmallTour"));
    EXPECT_TRUE(TrackedSteps().empty());
}

TEST_F(OnBoardingTourTest, ATourEndsOnTheNextPressAtItsLastStep) {
    engine::GameObject* target = ui::CreateButton("Target", ui::CreateCanvas("Menu")->transform(), {})->gameObject();
    // The search matches this id against the tour's entry at index 1; the target sits on another
    // canvas, so finding it does not depend on the tour's own hierarchy.
    target->AddComponent<OnBoardingButton>()->onBoardingId = "t1";
    OnBoardingMenuManager* tour = SmallTour({"", "t1"}, 2);
    tour->BtnAction_NextStep();
    RunFor(1.1);
    ASSERT_EQ(tour->crrIndex, 1);
    EXPECT_EQ(target->transform()->parent()->gameObject()->name, "Panel1");
    // Pressing the lifted target counts as next. Index 1 is the last of two steps, so the tour
    // ends, and it must return the target to its old parent and take its listener off first.
    target->GetComponent<ui::Button>()->Press();
    Step();
    EXPECT_FALSE(OnBoardingMenuManager::Instance);
    EXPECT_EQ(target->transform()->parent()->gameObject()->name, "Menu");
    EXPECT_EQ(target->GetComponent<ui::Button>()->onClick.listenerCount(), 0);
}

} // namespace

namespace {

TEST_F(OnBoardingTourTest, TheFirstMatchsGuideLeadsBackToTheMenuOnce) {
    for (const char* key : {"prfOnBoard_gameVerti", "prfOnBoard_gameHori"}) {
        ResetMenuState();
        auto handle = content::TemplateCatalog::Main().InstantiateAsync(key);
        RunFor(0.1);
        ASSERT_TRUE(handle->Result()) << key;
        engine::GameObject* guide = handle->Result().Get();
        const std::string button = guide->name + "/Bubble/BtnBackToMenu";
        ASSERT_TRUE(Click(button));
        EXPECT_FALSE(guide->activeSelf());
        EXPECT_TRUE(global()->IsActiveLoadingObject()) << "on the way to the menu";
        // The guide is already inactive, so the second press is made by a direct call. It must not
        // send a second event.
        guide->GetComponent<OnBoardingGameManager>()->BtnAction_BackToMenu();
        const auto events = services::Analytics::DefaultInstance().EventsNamed("onboarding_tracker");
        ASSERT_EQ(events.size(), 1u) << "once";
        EXPECT_EQ(std::get<std::string>(events[0].Find("type")->value), "Game");
        // Each pass waits for the menu scene and then for the loading object to go. Otherwise the
        // next guide would be created in the middle of a scene change.
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_Menu"; }, 600));
        ASSERT_TRUE(RunUntil([this] { return !global()->IsActiveLoadingObject(); }, 600));
    }
}

} // namespace
