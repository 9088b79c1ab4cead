// The character's contacts: a monster met in flight scores by the grade of
// the launch, one met standing costs points, obstacles and blasts by name,
// immunity and its blink, and the power-up's launch.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootMonster.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

// Contacts come about in two ways here: through real flights and walks, or by calling the
// character's contact methods with a collision or area built by the test. The second way makes a
// contact certain and repeatable.
class SlingshotContact : public SlingshotMatchTest {
protected:
    void SetUp() override {
        Json tuning = QuietTuning();
        tuning["difficultLevelParam"][0]["monsterWalkSpeed"] = 1.5;
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
        // Starting at 100 gives the penalties something to take away, so a loss can be read from
        // the score.
        Score()->IncreaseScore(100);
    }
    /// What the physics layer hands the character when it meets `other`.
    static physics::Collision2D Meeting(engine::GameObject* other) {
        physics::Collision2D collision;
        collision.collider = other->GetComponent<physics::Collider2D>();
        collision.gameObject = other;
        collision.transform = other->transform();
        return collision;
    }
    static physics::Collider2D* Area(const char* name) {
        engine::GameObject* area = engine::GameObject::Create(name);
        // The areas share one tag and differ in name, so differing results come from the name.
        area->tag = "tag_food";
        return area->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.isTrigger = true});
    }
};

// One good hit sets off the whole chain: score, combo, cleared platform, flag, a new platform on
// top and a landing on the cleared floor.
TEST_F(SlingshotContact, AMonsterMetInFlightScoresTheGradeAndClearsItsPlatform) {
    SlingshootMonster* walker = PlaceMonster(0, kWalker, 0.0f);
    // Full energy lies above the PERFECT limit of 0.7.
    Character()->SetEnergy(1.0f);
    Pull({0.0f, -0.2f});
    ASSERT_TRUE(RunUntil([walker] { return walker->isHit(); }, 64));
    EXPECT_EQ(Points(), 100 + DefaultTuning()["perfectScore"].get<int>());
    EXPECT_EQ(Combo(), 1) << "a PERFECT raises the combo";
    EXPECT_TRUE(Platform(0)->isClearPlatform());
    EXPECT_TRUE(Platform(0)->theFlag->activeSelf());
    EXPECT_EQ(Pool()->idxPlatformSpawn(), 4) << "the next platform went on top";
    EXPECT_TRUE(Character()->onContactEnemy());
    ASSERT_TRUE(RunUntilStanding());
    // The starting 100 and 30 for one PERFECT. The character passes through further contacts on
    // its way down, and they must add nothing.
    EXPECT_EQ(Points(), 130) << "the launch scored once";
    // The floor of this platform is at -1.2 and the character rests 0.5 above it, at -0.7.
    EXPECT_NEAR(Character()->transform()->position().y, -1.2f + 0.5f, 0.05f) << "it came to rest on the cleared floor";
}

// An energy of 0.5 lies between the limits 0.4 and 0.7, so the launch is COOL. The grade is stored
// at the release and used when the monster is met later.
TEST_F(SlingshotContact, TheGradeOfTheReleaseHoldsWhateverTheEnergyDoesAfter) {
    SlingshootMonster* walker = PlaceMonster(0, kWalker, 0.0f);
    Character()->SetEnergy(0.5f);
    Pull({0.0f, -0.2f});
    ASSERT_EQ(Character()->energyCode(), JumpBoxScore::COOL);
    // The combo is raised to 1 first, since a break could not be seen at 0.
    Score()->IncreaseCombo(1, CHANGE_TYPE::ADD);
    ASSERT_TRUE(RunUntil([walker] { return walker->isHit(); }, 64));
    EXPECT_EQ(Points(), 100 + DefaultTuning()["coolScore"].get<int>());
    EXPECT_EQ(Combo(), 0) << "a COOL breaks the combo";
}

// The same contact has opposite results depending on state: a standing character is hurt, while
// one that is already immune hits the monster and scores.
TEST_F(SlingshotContact, AStandingCharacterTouchedByAMonsterLosesPointsAndBlinksUntilItScores) {
    PutCharacter(0.0f, -1.2f + 0.5f);
    // Placed 1.8 to the side, so the walker comes to the character and the character does not
    // move.
    PlaceMonster(0, kWalker, 1.8f);
    ASSERT_TRUE(RunUntil([] { return Character()->isImune(); }, 64 * 3)) << "the walker reaches the character";
    EXPECT_EQ(Points(), 100 - DefaultTuning()["decreaseScoreEnemy"].get<int>());
    EXPECT_TRUE(Character()->pow->activeSelf());
    EXPECT_FLOAT_EQ(Character()->avatarAlpha(), 0.5f);
    // The blink changes about every 0.15 s: half visible at first, full after 0.16 s and half
    // again after 0.31 s.
    RunFor(0.16);
    EXPECT_FLOAT_EQ(Character()->avatarAlpha(), 1.0f);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Character()->avatarAlpha(), 0.5f);

    // Immune, the same touch hits the monster and scores; the blink ends.
    const int before = Points();
    auto* walker = Platform(0)->monsterParent->transform()->GetChild(kWalker)->gameObject();
    // Handing over the contact directly avoids waiting for the two bodies to part and meet again.
    Character()->OnCollisionEnter2D(Meeting(walker));
    EXPECT_TRUE(walker->GetComponent<SlingshootMonster>()->isHit());
    EXPECT_GT(Points(), before);
    EXPECT_FALSE(Character()->isImune());
    // Longer than one blink step, so a blink that went on would have changed the alpha again. The
    // avatar has to end fully visible.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Character()->avatarAlpha(), 1.0f);
}

// A launch pays for one contact. The second monster sits on another platform, so it was not
// already hit along with the first.
TEST_F(SlingshotContact, AfterTheScoringContactFurtherContactsOfTheLaunchDoNothing) {
    SlingshootMonster* first = PlaceMonster(0, kWalker, 0.0f);
    Pull({0.0f, -0.2f});
    ASSERT_TRUE(RunUntil([first] { return first->isHit(); }, 64));
    const int scored = Points();
    // Placed after the score is read, and met by a direct call, so the flight path plays no part.
    SlingshootMonster* second = PlaceMonster(1, kWalker, 0.0f);
    Character()->OnCollisionEnter2D(Meeting(second->gameObject()));
    EXPECT_FALSE(second->isHit());
    EXPECT_EQ(Points(), scored);
}

// Runs four named areas through the same trigger method. Three cost points, break the combo and
// give immunity, while the virus does none of these and covers the screen instead.
TEST_F(SlingshotContact, ObstaclesAndBlastsActByName) {
    const struct {
        const char* name;
        const char* lossMember;  // null: no score change
        bool shakes;
    } cases[] = {{"obstacleTNT", "decreaseScoreObstacle", true},
                 {"fireBomb", "decreaseScoreBomb", true},
                 {"virusBomb", nullptr, false},
                 {"obstacleDuri", "decreaseScoreObstacle", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Character()->ContactEvent(0.0f, 0.0f);  // not immune, a combo of 1 or more
        // Ensures a combo of at least 1, so both a break and an untouched combo can be told apart.
        Score()->IncreaseCombo(1, CHANGE_TYPE::ADD);
        const int before = Points();
        const int combo = Combo();
        physics::Collider2D* area = Area(c.name);
        Character()->OnTriggerEnter2D(area);
        const int loss = c.lossMember ? DefaultTuning()[c.lossMember].get<int>() : 0;
        EXPECT_EQ(Points(), before - loss);
        EXPECT_EQ(Combo(), c.lossMember ? 0 : combo) << "a penalty breaks the combo; the virus does not";
        EXPECT_EQ(Character()->isImune(), c.lossMember != nullptr);
        // The flash goes with the two explosive areas and not with the other two.
        EXPECT_EQ(Character()->flashAnim->enabled(), c.shakes);
        if (!c.lossMember) {
            EXPECT_NE(engine::GameObject::Find("effVirusSplash"), nullptr) << "the splash covers the screen";
        }
        // Immune: a second one does nothing.
        const int after = Points();
        Character()->OnTriggerEnter2D(area);
        EXPECT_EQ(Points(), after);
        // Removes the area so that it cannot touch the character during the following cases.
        engine::GameObject::Destroy(area->gameObject());
        // Gives the flash time to end. If it were still on from the fire case, the virus case
        // would wrongly read it as its own.
        RunFor(0.6);
    }
}

// The power-up is taken over by the launch: what counts in flight is isLaunchAbility, set at the
// release, and not whether the ability is still active.
TEST_F(SlingshotContact, WithThePowerUpHazardsArePassedAndALivePlatformScoresAndFreezes) {
    physics::Collider2D* tnt = Area("obstacleTNT");
    AbilityManager::IsActiveAbility = true;
    SlingshootMonster* walker = PlaceMonster(0, kWalker, 0.0f);
    auto* flyer = Platform(0)->monsterParent->transform()->GetChild(kFlyer)->gameObject();
    // Switching the flyer on draws random values, so they are scripted to give it a fixed start,
    // and cleared right after.
    engine::Random::Script({2.0, 2.5});
    flyer->SetActive(true);  // a second monster on the platform
    engine::Random::ClearScript();
    Pull({0.0f, -0.2f});
    // Switched off directly after the launch, so everything below has to rest on the state the
    // launch took with it.
    AbilityManager::IsActiveAbility = false;
    ASSERT_TRUE(Settings()->isLaunchAbility);
    const int before = Points();
    Character()->OnTriggerEnter2D(tnt);
    EXPECT_EQ(Points(), before) << "no hazard hurts a launch with the power-up";
    EXPECT_FALSE(Character()->isImune());
    ASSERT_TRUE(RunUntil([walker] { return walker->isHit(); }, 64));
    // The character met the walker, and the flyer is hit as well because the whole platform
    // freezes.
    EXPECT_TRUE(flyer->GetComponent<SlingshootMonster>()->isHit()) << "everything on a frozen platform is hit";
    EXPECT_EQ(Platform(0)->thisSprite->sprite, Pool()->platformFrezze);
    // Two monsters were hit but the score rises by a single PERFECT, so the freeze must not pay
    // for each monster.
    EXPECT_EQ(Points(), before + DefaultTuning()["perfectScore"].get<int>()) << "one graded contact";
    ASSERT_TRUE(RunUntilStanding());
    // If it stayed set, the next launch would keep the protection without having the power-up.
    EXPECT_FALSE(Settings()->isLaunchAbility) << "cleared at the landing";
}

} // namespace
} // namespace testing_support
