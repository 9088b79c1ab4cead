/*
 * Gives the box-jump tests their tuning, their way into a match and their hands on the running
 * game. The constructor registers the game, seeds the random numbers and installs the default
 * tuning, which a test may replace through Install before EnterBoxJump. Once the match runs,
 * ClearBoxes empties the lane, LaunchBox sends a chosen box, and DropOnto or TapWorld act as the
 * player. The lookups search the scene anew on each call, so no pointer is kept from one match to
 * the next.
 */
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/boxjump/BoxJumpDefaultTuning.hpp"
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpTNT.hpp"
#include "client/games/boxjump/BoxJumpTemplates.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace testing_support {

// The fixed seed makes the draws that no script covers repeat from run to run.
BoxJumpMatchTest::BoxJumpMatchTest() {
    RegisterBoxJumpGame();
    engine::Random::InitState(21);
    Install(DefaultTuning());
}

// The text is parsed anew on each call, so a test can change its copy freely.
Json BoxJumpMatchTest::DefaultTuning() { return Json::parse(BoxJumpDefaultTuningText())["jumpBoxGameAttribut"]; }

void BoxJumpMatchTest::Install(const Json& jumpBoxGameAttribut) {
    Json entry = {{"sceneName", kBoxJumpGameScene}, {"gameName", "Box Jump"}, {"isPortraitScreen", true}};
    entry["jumpBoxGameAttribut"] = jumpBoxGameAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

// Leaves a match in which little happens by itself: it lasts 600 s, the difficulty timer stands at
// 10000, and hazards, TNT and bubbles have a probability of 0. Equal minimum and maximum speeds
// take the chance out of them; a boxSpeed of 0 keeps a box where it was launched.
Json BoxJumpMatchTest::QuietTuning(float boxSpeed) {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    t["delaySpawnBoxAfterMiss"] = 1.0;
    for (Json& level : t["difficultLevelParam"]) {
        level["speedBoxMin"] = level["speedBoxMax"] = boxSpeed;
        level["speedTNTMin"] = level["speedTNTMax"] = 4.0;
        level["probabilityTNT"] = 0;
        level["probabilityObstacle"] = 0;
        level["probabilityBubbleJackpot"] = 0;
    }
    return t;
}

bool BoxJumpMatchTest::EnterBoxJump(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kBoxJumpGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = "Box Jump";
    // Game() is tested first because the manager may not exist yet while the scene loads.
    return RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
}

void BoxJumpMatchTest::ClearBoxes() {
    // The pending spawn is cancelled too, or a new box would arrive after the lane was cleared.
    Pool()->CancelInvoke(BoxJumpPoolManager::MTD_SPAWN_BOX);
    Settings()->DeactiveAllMoveBox();
}

void BoxJumpMatchTest::LaunchBox(bool fromLeft, bool tnt) {
    // Side, launched at once, the TNT roll, the speed, the art, the hazard roll (and the bubble's).
    engine::Random::Script({fromLeft ? 1.0 : 0.0, 0.0, tnt ? 1.0 : 100.0, 0.0, 0.0, 100.0, 100.0});
    Pool()->SpawnBox(false);
    // Drops draws the spawn did not take, such as the bubble's, before other code can use them.
    engine::Random::ClearScript();
}

BoxJumpMovement* BoxJumpMatchTest::SlidingBox() {
    engine::Transform* sliding = Settings()->boxMoveParent.Get();
    for (int i = 0; i < sliding->childCount(); ++i)
        if (auto* box = sliding->GetChild(i)->gameObject()->GetComponent<BoxJumpMovement>();
            box && box->gameObject()->activeSelf())
            return box;
    return nullptr;
}

BoxJumpTNT* BoxJumpMatchTest::SlidingTNT() {
    engine::Transform* sliding = Settings()->boxMoveParent.Get();
    for (int i = 0; i < sliding->childCount(); ++i)
        if (auto* tnt = sliding->GetChild(i)->gameObject()->GetComponent<BoxJumpTNT>(); tnt && tnt->gameObject()->activeSelf())
            return tnt;
    return nullptr;
}

void BoxJumpMatchTest::DropOnto(const BoxJumpMovement& box) {
    auto* body = Character()->gameObject()->GetComponent<physics::Rigidbody2D>();
    const engine::Vector3 at = box.transform()->position();
    // Half of each height puts the feet on the box's top, and 0.02 more leaves a small gap to fall
    // through. The x is fixed at 0, so the box must be there already.
    body->SetPosition({0.0f, at.y + (boxjump::kBoxHeight + boxjump::kCharacterHeight) * 0.5f + 0.02f});
    body->SetVelocity({});
}

void BoxJumpMatchTest::TapWorld(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine::Touch touch;
    touch.position = {screen.x, screen.y};
    engine::Input::SetTouches({touch});
    // One frame has to run for the game to read the touch.
    Frames(1);
}

BoxJumpManager* BoxJumpMatchTest::Game() { return engine::GameObject::FindObjectOfType<BoxJumpManager>(); }

BoxJumpCharacter* BoxJumpMatchTest::Character() { return engine::GameObject::FindObjectOfType<BoxJumpCharacter>(); }

// Gives -1 when there is no score manager, which cannot be mistaken for a score of 0.
int BoxJumpMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int BoxJumpMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

} // namespace testing_support
