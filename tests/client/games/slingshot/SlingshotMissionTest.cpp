// The mission in progress: each monster hit counts once, a frozen platform's
// monsters each once, and a defused bomb once.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootBom.hpp"
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerGameTaskProgress.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

class SlingshotMission : public SlingshotMatchTest {
protected:
    // The task has to be in the player's data before the match is entered in task mode. Its target
    // of 10 is above what these tests reach, so the mission stays in progress throughout.
    void Enter(const char* goal) {
        PlayerGameTaskProgress progress;
        progress.gameId = kGameId;
        progress.taskId = "t2";
        progress.goal = QuestGoal{"COLLECT", goal, 10};
        DataCenter::playerInfo.playerGameTakData.TaskProgress = progress;
        Install(QuietTuning());
        ASSERT_TRUE(EnterSlingshot(MODE_EVENT::gameTask));
    }
    // Reads through an optional that Enter fills, so it may be called only after Enter.
    static int Progress() { return DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress; }
};

TEST_F(SlingshotMission, EveryMonsterOfAFrozenPlatformCountsOnce) {
    Enter("hitMonster");
    SlingshootMonster* walker = PlaceMonster(0, kWalker, 0.0f);
    // The flyer is switched on by hand because PlaceMonster would switch the walker off again.
    engine::GameObject* flyer = Platform(0)->monsterParent->transform()->GetChild(kFlyer)->gameObject();
    engine::Random::Script({2.0, 2.0});
    flyer->SetActive(true);
    engine::Random::ClearScript();
    // With the power-up on, a hit freezes the platform and so reaches the flyer too: one for the
    // walker and one for the flyer make 2.
    Settings()->isLaunchAbility = true;
    walker->OnContactPlayer();
    EXPECT_TRUE(flyer->GetComponent<SlingshootMonster>()->isHit());
    EXPECT_EQ(Progress(), 2);
    // Hits both again directly and then repeats the freeze event, so every way to a second count
    // is tried.
    walker->OnContactPlayer();
    flyer->GetComponent<SlingshootMonster>()->OnContactPlayer();
    Platform(0)->frezzeAllObject.Invoke();
    EXPECT_EQ(Progress(), 2) << "each once";
}

TEST_F(SlingshotMission, ADefusedBombCounts) {
    Enter("defuseBomb");
    // The quiet tuning never rolls a bomb, so the test switches one on itself.
    Platform(0)->theBomb->SetActive(true);
    engine::PointerEventData tap;
    Platform(0)->theBomb->GetComponent<SlingshootBom>()->OnPointerDown(tap);
    EXPECT_EQ(Progress(), 1);
    EXPECT_FALSE(Platform(0)->theBomb->activeSelf());
}

} // namespace
} // namespace testing_support
