#include "client/games/minion/MinionGameSingleton.hpp"

#include <algorithm>

#include "client/games/minion/MinionDefaultTuning.hpp"
#include "client/games/minion/MinionGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"

namespace {
constexpr float kVerticalInset = 80.0f;     // screen pixels inside the right edge: the widest top or bottom entry
constexpr float kHorizontalOutset = 50.0f;  // screen pixels past the right edge: side entries
constexpr float kScoreTextInset = 2.2f;     // world units inside the side entries
} // namespace

void MinionGameSingleton::Awake() {
    if (!Instance) Instance = this;
    currentDifficultParam = {};
    GameSingletonManager::Awake();
}

void MinionGameSingleton::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void MinionGameSingleton::Start() {
    minionAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    GameSingletonManager::Start();
    MeasureEntryGeometry();
}

MinionGameAttribut MinionGameSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<MinionGameAttribut>(gameId, "minionCrushAttribut", MinionDefaultTuningText(), "Minion game");
}

void MinionGameSingleton::MeasureEntryGeometry() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Error("Minion game: no main camera to measure the entry geometry");
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    _xSpawnLimitVertical = cam->ScreenToWorldPoint({width - kVerticalInset, 0.0f, 0.0f}).x;
    _xSpawnLimitHorizontal = cam->ScreenToWorldPoint({width + kHorizontalOutset, 0.0f, 0.0f}).x;
    _xSpawnLimitHorizontal2 = _xSpawnLimitHorizontal - kScoreTextInset;
}

void MinionGameSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    if (const MinionGameParam* param = GetLevelParam(minionAttribut.difficultLevelParam, level)) currentDifficultParam = *param;
}

void MinionGameSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(minionAttribut.baseGameAttribut);
}

void MinionGameSingleton::GetSpeedAndPosition(float baseSpeed, engine::Vector2& speed, engine::Vector2& position) {
    speed = {};
    position = {};
    _random = engine::Random::Range(0, 4);
    if (_random <= 1) {
        // From the left (0) or the right (1): drift down from the upper half, up otherwise.
        const float side = _random == 0 ? -1.0f : 1.0f;
        const float y = engine::Random::Range(-kSideEntryY, kSideEntryY);
        const float r = engine::Random::Range(0.0f, kMaxDrift);
        position = {side * _xSpawnLimitHorizontal, y};
        speed = {-side * baseSpeed, y > 0.0f ? -r : r};
    } else {
        // From the top (2) or the bottom (3): drift left from the right half (x 0 included), right otherwise.
        const float side = _random == 2 ? 1.0f : -1.0f;
        const float x = engine::Random::Range(-_xSpawnLimitVertical, _xSpawnLimitVertical);
        const float r = engine::Random::Range(0.0f, kMaxDrift);
        position = {x, side * kVerticalEntryY};
        speed = {x >= 0.0f ? -r : r, -side * baseSpeed};
    }
}

engine::Vector2 MinionGameSingleton::GetPositionWithLimit(float x, float y) const {
    // A screen narrower than the inset leaves no band: the middle line.
    const float limit = std::max(0.0f, _xSpawnLimitHorizontal2);
    return {std::clamp(x, -limit, limit), std::clamp(y, -kScoreTextY, kScoreTextY)};
}
