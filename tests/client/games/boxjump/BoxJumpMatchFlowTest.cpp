/*
 * Plays box-jump matches through their larger turns: the end, jackpot mode, two touches at once,
 * the climb past the buildings and a sponsor's art. A test first installs its tuning or sponsor
 * set, then enters the match, and then drives the character by its jump button, by touches or by
 * placing its body. The effects are read back from the game, the pool, the settings and the score,
 * often after a frame or more, because the game reacts in its updates. Boxes are launched at speed
 * 0 where a test needs to place them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/games/boxjump/BoxJumpBuilding.hpp"
#include "client/games/boxjump/BoxJumpDahan.hpp"
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpTemplates.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"

namespace testing_support {
namespace {

using BoxJumpFlow = BoxJumpMatchTest;

TEST_F(BoxJumpFlow, AWholeMatchPlaysToItsResultAndTheEndHidesHazardsAndSlidingBoxes) {
    Json tuning = DefaultTuning();
    // Six seconds keep the run short, while the rest of the default tuning stays in force.
    tuning["baseGameAttribut"]["timeGameDuration"] = 6;
    Install(tuning);
    ASSERT_TRUE(EnterBoxJump());
    engine::GameObject* hud = engine::GameObject::Find("CanvasGame");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetComponent<ui::Canvas>()->viewCamera(), engine::Camera::main());
    // A player who jumps now and then.
    for (int i = 0; i < 5 && !GameManagerPVP::IsGameOver; ++i) {
        // Up to five jumps, 0.7 s apart, fill about 3.5 of the 6 seconds; the loop ends early if
        // the match does. What is left runs out in RunUntilResult.
        RunFor(0.7);
        Character()->BtnAction_Jump();
    }
    ASSERT_TRUE(RunUntilResult(64 * 15));
    // Exactly one result screen, so the end of the match must not be reported twice.
    ASSERT_EQ(StandInResultScreen::shown.size(), 1u);
    EXPECT_EQ(StandInResultScreen::shown[0].score, Points());
    // The end switches off the parents, which hides whatever hazards and boxes hang below them
    // without touching each one.
    EXPECT_FALSE(Pool()->obstacleParent->gameObject()->activeSelf());
    EXPECT_FALSE(Settings()->boxMoveParent->gameObject()->activeSelf());
    EXPECT_FALSE(Game()->objGlowAvatar->activeSelf());
}

TEST_F(BoxJumpFlow, NothingScoresOnceTheMatchIsOver) {
    Install(QuietTuning(0.0f));
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    LaunchBox(true);
    // The box is fetched before it leaves its parent, because SlidingBox searches the children of
    // boxMoveParent.
    BoxJumpMovement* box = SlidingBox();
    ASSERT_NE(box, nullptr);
    box->transform()->SetPosition({0.0f, box->transform()->position().y, 0.0f});
    box->transform()->SetParent(nullptr);  // kept in sight when the end hides the sliding ones
    // The flag is set by hand instead of letting the time run out, so the landing below is the one
    // thing that could change the score.
    GameManagerPVP::IsGameOver = true;
    const int before = Points();
    DropOnto(*box);
    Frames(20);
    EXPECT_EQ(Points(), before);
    // The landing is not counted as a stacked box either, so both the score and the stack stand
    // still.
    EXPECT_EQ(Settings()->stackCount, 0);
}

TEST_F(BoxJumpFlow, JackpotModeUsesTheJackpotArtSideJumpsAndTheGlow) {
    Install(QuietTuning(0.0f));
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    for (int i = 0; i < 8; ++i) Score()->IncreaseCombo(1, CHANGE_TYPE::ADD);
    ASSERT_TRUE(Score()->OnJackpotMode);
    // The score enters the mode at once, but the game state and the glow are checked after a
    // frame, when the game has had an update to follow it.
    Frames(1);
    EXPECT_EQ(Game()->gameState, GAME_STATE::JACKPOT);
    EXPECT_TRUE(Game()->objGlowAvatar->activeSelf());

    LaunchBox(false);
    BoxJumpMovement* box = SlidingBox();
    ASSERT_NE(box, nullptr);
    // An index of -1 marks a box that carries the jackpot art and not one of the ordinary
    // pictures.
    EXPECT_EQ(box->spriteIndex(), -1);
    EXPECT_EQ(box->thisSprite->sprite, "bj_jpBox");
    Character()->BtnAction_Jump();
    Frames(2);
    EXPECT_EQ(Character()->animator()->currentStateName(), "JumpRight") << "the box comes from the right";
    // The character has to be back on the ground, or the drop and the next jump would start from
    // the middle of this one.
    RunUntil([] { return Character()->isAllowJump(); }, 64 * 2);

    // Jackpot mode ends while the box waits: it keeps the jackpot art, broken on landing.
    Score()->BreakJackpotCombo();
    Frames(1);
    EXPECT_EQ(Game()->gameState, GAME_STATE::ON_GAME);
    EXPECT_FALSE(Game()->objGlowAvatar->activeSelf());
    // At speed 0 the box waits where it was launched, so it is moved to x 0, where DropOnto puts
    // the character.
    box->transform()->SetPosition({0.0f, box->transform()->position().y, 0.0f});
    DropOnto(*box);
    ASSERT_TRUE(RunUntil([] { return Settings()->stackCount == 1; }, 64));
    // The broken picture follows the art the box was launched with, not the mode at the time of
    // landing.
    EXPECT_EQ(box->thisSprite->sprite, "bj_jpBroken");
    // Outside jackpot mode the plain jump, whatever the side.
    RunUntil([] { return Character()->isAllowJump(); }, 64 * 2);
    Character()->BtnAction_Jump();
    Frames(2);
    EXPECT_EQ(Character()->animator()->currentStateName(), "Jump");
}

TEST_F(BoxJumpFlow, TwoTapsInOneFrameMakeOneJump) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    // Touches are given in screen coordinates, so a world point is converted first. The second
    // finger gets its own id and lies 40 units to the left, which makes it a separate tap.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({1.0f, 1.0f, 0.0f});
    engine::Touch first, second;
    first.position = {screen.x, screen.y};
    second.fingerId = 1;
    second.position = {screen.x - 40, screen.y};
    engine::Input::SetTouches({first, second});
    Frames(1);
    EXPECT_FALSE(Character()->isAllowJump());
    RunFor(0.1);
    const float vy = Character()->GetComponent<physics::Rigidbody2D>()->velocity().y;
    // The jump starts at 8.6 and loses 9.81 times the character's gravity scale times 0.1 s. A
    // second impulse on top would leave it about 8.6 faster, far outside the tolerance of 1.
    EXPECT_NEAR(vy, 8.6f - 9.81f * boxjump::kCharacterGravity * 0.1f, 1.0f) << "one impulse, not two";
    ASSERT_TRUE(RunUntil([] { return Character()->isAllowJump(); }, 64 * 2)) << "back on the ground";
}

TEST_F(BoxJumpFlow, BuildingsLeapFrogUpTheColumnAndTheBranchesFollow) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    std::vector<BoxJumpBuilding*> placed;
    for (BoxJumpBuilding* b : engine::GameObject::FindObjectsOfType<BoxJumpBuilding>())
        if (b->gameObject()->activeSelf()) placed.push_back(b);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0]->transform()->position().y, 9.3f);
    EXPECT_EQ(Settings()->dahanManager->crrIndex(), 1);
    // The count is kept from before the climb, so that any building created on the way would show
    // up at the end.
    const int made = Pool()->objectsCreated();
    auto* body = Character()->gameObject()->GetComponent<physics::Rigidbody2D>();
    // Without gravity the character stays where each step places it, and the heights do not depend
    // on how far it falls.
    body->SetGravityScale(0.0f);
    for (int step = 1; step <= 3; ++step) {
        // Puts the character 4.5 below the centre of the highest building: 4.8, 15.0 and 25.2 for
        // the three steps. Reaching that height makes the next building appear 10.2 further up, at
        // 19.5, 29.7 and 39.9.
        body->SetPosition({0.0f, 9.3f + 10.2f * static_cast<float>(step - 1) - 4.5f});
        body->SetVelocity({});
        Frames(2);
        std::vector<float> heights;
        for (BoxJumpBuilding* b : engine::GameObject::FindObjectsOfType<BoxJumpBuilding>())
            if (b->gameObject()->activeSelf()) heights.push_back(b->transform()->position().y);
        // Two buildings stand after the first step and three after the second. The third step
        // still shows three, because the lowest one is moved to the top.
        ASSERT_EQ(heights.size(), static_cast<size_t>(std::min(step + 1, 3)));
        EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 9.3f + 10.2f * static_cast<float>(step), 1e-3f);
    }
    EXPECT_EQ(Pool()->objectsCreated(), made) << "the three buildings made at start serve";
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<BoxJumpBuilding>().size(), 3u);
    EXPECT_EQ(Settings()->dahanManager->crrIndex(), 0);
    // The branches drift at half the camera's climb.
    Settings()->cameraTransform->SetPosition({0.0f, 4.0f, -10.0f});
    Frames(1);
    // The height is read back after the frame, since the camera may have moved from the 4.0 it was
    // given. The check above 3 keeps the next comparison from passing with everything still near
    // 0.
    const float camY = Settings()->cameraTransform->position().y;
    EXPECT_GT(camY, 3.0f);
    // With the camera at 4, for example, the branches stand at -2.
    EXPECT_NEAR(Settings()->dahanManager->transform()->position().y, -0.5f * camY, 1e-4f);
}

// The sponsor table of a run: one set whose secondary is active, or none.
class BoxJumpSponsor : public BoxJumpMatchTest {
protected:
    // Call it before EnterBoxJump, so that the sponsor and the template are in place when the
    // match is built. The flag chooses whether the template brings its own character.
    static void SponsorSet(bool withCharacter) {
        BrandPlacementContent kopi;
        kopi.brandID = "brand_kopi";
        kopi.primaryBrand.clientName = "Kopi Nusantara";
        BrandPlacementUnit teh;
        teh.clientName = "Teh Segar";
        teh.objectAdsID = "ads_teh";
        teh.statusActive = true;
        kopi.secondaryBrand = {teh};
        DataCenter::newBrandPlacements.brandList = {kopi};
        // Index 0 points into the brand list assigned just before, so the list has to be filled
        // first.
        DataCenter::newBrandPlacements.SetCurrentBrandContent(0);
        content::TemplateCatalog::Main().RegisterTemplate(boxjump::KEY_BRAND, boxjump::BrandTemplate(withCharacter));
    }
    static BrandPlacementOnGame* Placement() { return engine::GameObject::FindObjectOfType<BrandPlacementOnGame>(); }
    // Visibility is read from the billboard's parent, which holds the picture and is switched on
    // or off as a whole.
    static bool BillboardShown() { return Pool()->brandAds->parent()->gameObject()->activeSelf(); }
    static std::string ControllerName() { return Character()->animator()->runtimeAnimatorController()->name; }
};

TEST_F(BoxJumpSponsor, TheShownSecondarysPictureGoesOnEveryBillboardAndTheSponsorsSkinOnTheCharacter) {
    SponsorSet(true);
    ASSERT_TRUE(EnterBoxJump());
    ASSERT_NE(Placement(), nullptr);
    const std::string sprite = Placement()->mainSpriteBrand.key;
    // An empty key would make the comparisons below pass with no picture set at all.
    ASSERT_FALSE(sprite.empty());
    EXPECT_EQ(Pool()->brandAdsSprite(), sprite);
    EXPECT_TRUE(BillboardShown());
    EXPECT_EQ(Pool()->brandAds->gameObject()->GetComponent<render::SpriteRenderer>()->sprite, sprite);
    // Goes through the buildings not yet in use as well, because they come into view later with
    // whatever picture they were given.
    for (BoxJumpBuilding* b : engine::GameObject::FindObjectsOfType<BoxJumpBuilding>()) {
        EXPECT_EQ(b->brandSprite->gameObject()->GetComponent<render::SpriteRenderer>()->sprite, sprite);
        EXPECT_TRUE(b->brandSprite->parent()->gameObject()->activeSelf());
    }
    EXPECT_EQ(ControllerName(), "boxJumpBrandCharacter");
}

TEST_F(BoxJumpSponsor, ASponsorTemplateWithoutTheCharacterLeavesItsOwnAnimations) {
    SponsorSet(false);
    ASSERT_TRUE(EnterBoxJump());
    // The billboards depend on the sponsor alone, while the character's skin also needs the
    // template to carry one.
    EXPECT_TRUE(BillboardShown());
    EXPECT_EQ(ControllerName(), "boxJumpCharacter");
}

TEST_F(BoxJumpSponsor, WithoutSponsorsTheBillboardsAndTheCharacterStayAsBuilt) {
    ASSERT_TRUE(EnterBoxJump());
    EXPECT_EQ(Pool()->brandAdsSprite(), "");
    EXPECT_FALSE(BillboardShown());
    for (BoxJumpBuilding* b : engine::GameObject::FindObjectsOfType<BoxJumpBuilding>())
        EXPECT_FALSE(b->brandSprite->parent()->gameObject()->activeSelf());
    EXPECT_EQ(ControllerName(), "boxJumpCharacter");
}

} // namespace
} // namespace testing_support
