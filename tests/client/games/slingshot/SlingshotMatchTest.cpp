/*
 * Puts a tuning into the game database, enters a slingshot match on it and drives that match frame
 * by frame with made-up touches and hand-placed objects. The constructor installs the default
 * tuning, a test may install another, and EnterSlingshot then has to succeed before the other
 * helpers are used, since they look up objects of the running scene. The random generator is
 * shared by the whole game: it is seeded once per test and scripted only for the moment a monster
 * is switched on.
 */
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/slingshot/SlingshootDefaultTuning.hpp"
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace testing_support {

// The fixed seed makes the unscripted draws repeat from run to run, and the default entry lets a
// test enter without installing anything.
SlingshotMatchTest::SlingshotMatchTest() {
    RegisterSlingshotGame();
    engine::Random::InitState(25);
    Install(DefaultTuning());
}

// Parses the text anew on each call, so a caller can change its copy without touching another's.
Json SlingshotMatchTest::DefaultTuning() { return Json::parse(SlingshootDefaultTuningText())["smashGameAttribut"]; }

// Replaces the whole entry, so the last call before entering is the one that counts.
void SlingshotMatchTest::Install(const Json& smashGameAttribut) {
    Json entry = {{"sceneName", kSlingshotGameScene}, {"gameName", "Slingshot"}, {"isPortraitScreen", true}};
    entry["smashGameAttribut"] = smashGameAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

Json SlingshotMatchTest::QuietTuning() {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    // The difficulty timer is set far beyond the 600 s of the match, so the match stays on its
    // first level.
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    for (Json& level : t["difficultLevelParam"]) {
        level["monsterWalkSpeed"] = level["monsterJumpSpeed"] = level["monsterFlySpeed"] = level["monsterBossSpeed"] = 0.0;
        level["energySpeed"] = 0.01;
        level["probabilityObstacle"] = 0;
        level["probabilityBomb"] = 0;
    }
    return t;
}

// Waits in two stages and gives up at the first that fails: up to 1000 frames for play to begin,
// then up to 200 for the character's updater and the first three platforms. Both conditions test
// their pointers first, because the objects may not exist yet while the scene opens.
bool SlingshotMatchTest::EnterSlingshot(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kSlingshotGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = "Slingshot";
    if (!RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000)) return false;
    // The character reads input from 1 s after its start.
    return RunUntil([] { return Settings() && Settings()->SlingshootUpdater.Count() > 0 && Pool()->idxPlatformSpawn() == 3; }, 200);
}

// Turns the viewport fraction into screen coordinates through the camera in use, then runs one
// frame, so each call gives the game one frame with that phase.
void SlingshotMatchTest::Touch(engine::Vector2 viewport, engine::TouchPhase phase) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 world = cam->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    engine::Input::SetTouches({engine::Touch{.fingerId = 0, .position = {screen.x, screen.y}, .deltaPosition = {}, .phase = phase}});
    Step(kFrame);
}

// Takes four frames. With a drag of (0, -0.1) from (0.5, 0.3) the finger goes down at 0.3, anchors
// the aim at 0.35, moves to 0.25 and lets go there.
void SlingshotMatchTest::Pull(engine::Vector2 drag, engine::Vector2 from) {
    const engine::Vector2 anchor{from.x, from.y + 0.05f};
    Touch(from, engine::TouchPhase::Began);
    Touch(anchor, engine::TouchPhase::Moved);
    Touch({anchor.x + drag.x, anchor.y + drag.y}, engine::TouchPhase::Moved);
    Touch({anchor.x + drag.x, anchor.y + drag.y}, engine::TouchPhase::Ended);
}

bool SlingshotMatchTest::RunUntilStanding(int maxFrames) {
    return RunUntil([] { return Character()->isStanding(); }, maxFrames);
}

// A monster draws its place when it is switched on, so the script has to be set just before.
// Switching all of them off first gives a monster that was already live a new activation, with its
// hit state starting over.
SlingshootMonster* SlingshotMatchTest::PlaceMonster(int ring, Kind kind, float x) {
    engine::Transform* holder = Platform(ring)->monsterParent->transform();
    for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(false);
    engine::GameObject* monster = holder->GetChild(kind)->gameObject();
    if (kind == kFlyer) engine::Random::Script({x, 1.0});  // the waypoint: x, then y
    else engine::Random::Script({x});
    monster->SetActive(true);
    engine::Random::ClearScript();
    return monster->GetComponent<SlingshootMonster>();
}

// Clears the velocity as well, or the body would carry its old flight on from the new place.
void SlingshotMatchTest::PutCharacter(float x, float y) {
    physics::Rigidbody2D* body = Character()->thisRbd.Get();
    body->SetPosition({x, y});
    body->SetVelocity({});
}

SlingshootManager* SlingshotMatchTest::Game() { return engine::GameObject::FindObjectOfType<SlingshootManager>(); }

SlingshootCharacter* SlingshotMatchTest::Character() { return engine::GameObject::FindObjectOfType<SlingshootCharacter>(); }

engine::GameObject* SlingshotMatchTest::Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Gives -1 when there is no score manager, which cannot be mistaken for a score of 0.
int SlingshotMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int SlingshotMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

} // namespace testing_support
