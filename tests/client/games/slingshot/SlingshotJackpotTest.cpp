// Jackpot mode: every live platform's monster gives way to its boss 0.3 s in,
// platforms placed meanwhile come with one, and they go again when the
// jackpot ends or the match does; the stars a boss releases.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootMonsBoss.hpp"
#include "client/games/slingshot/SlingshootStar.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

// The tests reach the jackpot through the score manager's combo and then let frames pass, because
// the game state and the bosses follow later. Quiet tuning keeps the level and the normal monsters
// still, so what changes on a platform comes from the jackpot or from the test itself.
class SlingshotJackpot : public SlingshotMatchTest {
protected:
    void SetUp() override {
        Json tuning = QuietTuning();
        // All the entries are 2, so a star's points double whichever of them applies.
        tuning["baseGameAttribut"]["multiplierScore"] = Json::array({2, 2, 2});
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
    }
    // Raises the combo one step at a time up to the tuning's requirement. Only the score manager's
    // flag is checked here; the game state turns to JACKPOT in the frames after.
    void StartJackpot() {
        for (int i = 0; i < DefaultTuning()["baseGameAttribut"]["jackpotRequire"].get<int>(); ++i)
            Score()->IncreaseCombo(1, CHANGE_TYPE::ADD);
        ASSERT_TRUE(Score()->OnJackpotMode);
    }
    // Counts by activeInHierarchy, so a monster whose holder is switched off is not live even if
    // its own flag is still on. The jackpot hides monsters in just that way.
    static int LiveMonsters(int ring) {
        engine::Transform* holder = Platform(ring)->monsterParent->transform();
        int live = 0;
        for (int i = 0; i < holder->childCount(); ++i) live += holder->GetChild(i)->gameObject()->activeInHierarchy() ? 1 : 0;
        return live;
    }
    static bool BossOn(int ring) { return Platform(ring)->bossMonster->gameObject()->activeSelf(); }
    // Stars are direct children of the pool, and those waiting in the queue are switched off, so
    // an active one has been released.
    static std::vector<SlingshootStar*> LiveStars() {
        std::vector<SlingshootStar*> stars;
        engine::Transform* pool = Pool()->transform();
        for (int i = 0; i < pool->childCount(); ++i)
            if (auto* star = pool->GetChild(i)->gameObject()->GetComponent<SlingshootStar>(); star && star->gameObject()->activeSelf())
                stars.push_back(star);
        return stars;
    }
};

TEST_F(SlingshotJackpot, BossesComeAfterTheWaitAndGoWhenTheJackpotEnds) {
    StartJackpot();
    Frames(2);
    EXPECT_EQ(Game()->gameState, GAME_STATE::JACKPOT);
    EXPECT_FALSE(BossOn(0)) << "the bosses wait 0.3 s";
    RunFor(0.3);
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_TRUE(BossOn(ring)) << ring;
        EXPECT_FALSE(Platform(ring)->monsterParent->activeSelf()) << ring;
    }
    // Clearing entry 0 places the next ring entry, 3, while the jackpot is still on.
    Platform(0)->ClearPlatform(true);
    EXPECT_TRUE(BossOn(3)) << "a platform placed in the jackpot carries the boss";
    EXPECT_EQ(LiveMonsters(3), 0) << "and no normal monster";

    Score()->BreakJackpotCombo();
    Frames(1);
    EXPECT_EQ(Game()->gameState, GAME_STATE::ON_GAME) << "straight back to play";
    // Entry 0 is left out because it was cleared above. The others have their holder back with the
    // single monster they had, or were given, before.
    for (int ring = 1; ring <= 3; ++ring) {
        EXPECT_FALSE(BossOn(ring)) << ring;
        EXPECT_EQ(LiveMonsters(ring), 1) << ring;
    }
}

TEST_F(SlingshotJackpot, AComboBrokenDuringTheWaitBringsNoBosses) {
    StartJackpot();
    Frames(2);
    Score()->BreakJackpotCombo();
    // Half a second runs past the 0.3 s at which the bosses would have come.
    RunFor(0.5);
    for (int ring = 0; ring < 3; ++ring) EXPECT_FALSE(BossOn(ring)) << ring;
}

TEST_F(SlingshotJackpot, TheEndOfTheMatchSendsTheBossesAwayAndAnEndWithinTheWaitBringsNone) {
    StartJackpot();
    RunFor(0.4);
    ASSERT_TRUE(BossOn(1));
    // The bosses are already out at 0.4 s, so the match is cut short to see them leave at its end.
    Game()->SetTimeDuration(0.05);
    // Game over and the idle state are both awaited, so the platforms are looked at only once the
    // end has been handled.
    ASSERT_TRUE(RunUntil([] { return GameManagerPVP::IsGameOver && Game()->gameState == GAME_STATE::IDDLE; }, 64));
    for (int ring = 0; ring < 3; ++ring) EXPECT_FALSE(BossOn(ring)) << ring;
}

TEST_F(SlingshotJackpot, AMatchEndingWithinTheWaitLeavesThePlatformsWithoutBosses) {
    // With 0.1 s left the match ends inside the 0.3 s wait, and the 0.6 s run passes both moments.
    Game()->SetTimeDuration(0.1);
    StartJackpot();
    RunFor(0.6);
    ASSERT_TRUE(GameManagerPVP::IsGameOver);
    for (int ring = 0; ring < 3; ++ring) EXPECT_FALSE(BossOn(ring)) << ring;
}

TEST_F(SlingshotJackpot, AHitBossReleasesStarsThatScoreWithTheMultiplierOnceCollectable) {
    StartJackpot();
    RunFor(0.4);
    SlingshootMonsBoss* boss = Platform(1)->bossMonster.Get();
    boss->OnContactPlayer();
    std::vector<SlingshootStar*> stars = LiveStars();
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(stars[0]->gameObject()->layer, Settings()->layerPassive) << "not collectable at first";
    RunFor(0.2);
    EXPECT_EQ(stars[0]->gameObject()->layer, Settings()->layerPassive);
    // That makes 0.35 s since the release, so the change of layer lies between 0.2 and 0.35 s.
    RunFor(0.15);
    EXPECT_EQ(stars[0]->gameObject()->layer, Settings()->layerItem);

    const int before = Points();
    engine::PointerEventData tap;
    stars[0]->OnPointerDown(tap);
    EXPECT_EQ(Points(), before + 2 * DefaultTuning()["jackpotBubblePoint"].get<int>()) << "the jackpot doubles it";
    EXPECT_FALSE(stars[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Pool()->bubbleJackpotPool.contains(stars[0])) << "back in its queue";

    // After the end no star scores, tapped or touched.
    GameManagerPVP::IsGameOver = true;
    const int atEnd = Points();
    stars[1]->OnPointerDown(tap);
    EXPECT_EQ(Points(), atEnd);
    EXPECT_TRUE(stars[1]->gameObject()->activeSelf());
    // The flag is static and would otherwise outlast this test.
    GameManagerPVP::IsGameOver = false;
}

TEST_F(SlingshotJackpot, StarsThatFallOffTheFieldGoBackUnscored) {
    SlingshootMonsBoss* boss = Platform(0)->bossMonster.Get();
    // The boss is switched on directly, without a jackpot, so nothing but a star could change the
    // points.
    boss->SetBoss(true);
    const int before = Points();
    boss->OnContactPlayer();
    ASSERT_EQ(LiveStars().size(), 5u);
    Platform(0)->gameObject()->SetActive(false);  // their floor is gone
    Platform(1)->gameObject()->SetActive(false);
    Platform(2)->gameObject()->SetActive(false);
    engine::GameObject::Find("Ground")->SetActive(false);
    ASSERT_TRUE(RunUntil([this] { return LiveStars().empty(); }, 64 * 10)) << "they fell into the clean-up area";
    EXPECT_EQ(Points(), before);
    // Five were released and five stayed queued, so ten means that each one came back.
    EXPECT_EQ(Pool()->bubbleJackpotPool.size(), 10u);
}

} // namespace
} // namespace testing_support
