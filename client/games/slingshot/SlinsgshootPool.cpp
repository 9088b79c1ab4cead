/*
 * Supplies the match with platforms, effects, grade pop-ups and jackpot stars made ahead of need.
 * Start checks the monster sprite sets and launches a coroutine that fills the pools, waits for
 * the settings object and then places the first three platforms. Later requests take a waiting
 * object first and create one only when none is left. Effects wait in GamePoolUnit's pools by id,
 * while pop-ups and stars use this component's own queues. The templates must be set before Start
 * runs.
 */
#include "client/games/slingshot/SlinsgshootPool.hpp"

#include <fmt/format.h>

#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlingshootStar.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace {
constexpr int kPrefillEmojis = 3;
constexpr int kPrefillStars = 10;
} // namespace

// The first pool keeps the Instance slot; a second one still works with its own transform as
// parent but is not found through Instance.
void SlinsgshootPool::Awake() {
    if (!Instance) Instance = this;
    _poolParent = transform();
}

void SlinsgshootPool::OnDestroy() {
    // Only the registered pool clears the slot, so a second pool's end does not unhook the first.
    if (Instance.Get() == this) Instance.Reset();
}

// The one place where templates become objects, so the count covers them all. An invalid template
// gives null and is not counted; callers must check.
engine::GameObject* SlinsgshootPool::Make(const engine::Prefab& prefab) {
    engine::GameObject* made = prefab.IsValid() ? prefab.Instantiate(_poolParent.Get()) : nullptr;
    if (made) ++_objectsCreated;
    return made;
}

void SlinsgshootPool::MakeEffect(int id) {
    if (id < OBJ_ID_BOMB_EFFECT || id > OBJ_ID_DUST_GROUND) return;
    // InitialPool files the new unit under its id, which is how SpawnObjectPool can take it right
    // afterwards.
    if (engine::GameObject* made = Make(prefabEffects[static_cast<size_t>(id)]))
        if (auto* unit = made->GetComponent<GamePoolUnit>()) unit->InitialPool(id);
}

SlingshootStar* SlinsgshootPool::MakeStar() {
    engine::GameObject* made = Make(prefabStar);
    return made ? made->GetComponent<SlingshootStar>() : nullptr;
}

void SlinsgshootPool::Start() {
    ReportSpriteSets();
    StartCoroutine(EnumStart());
}

std::string SlinsgshootPool::SpriteSetProblem(const std::shared_ptr<const MatchIdentity>& set) {
    // An empty answer means that the set exists and found no fault in itself. ReportSpriteSets
    // only logs the others, and the pool starts regardless.
    return set ? set->Problem() : "no sprite set";
}

void SlinsgshootPool::ReportSpriteSets() const {
    const struct {
        const std::shared_ptr<const MatchIdentity>* set;
        const char* monster;
    } sets[] = {{&monsGroundSprites, "walker"}, {&monsJumpSprites, "jumper"}, {&monsFlySprites, "flyer"}};
    for (const auto& entry : sets)
        if (const std::string problem = SpriteSetProblem(*entry.set); !problem.empty())
            engine::Log::Error(fmt::format("Slingshot: the {} sprite set has {}; those monsters keep their look", entry.monster, problem));
}

engine::Routine SlinsgshootPool::EnumStart() {
    for (int id = OBJ_ID_BOMB_EFFECT; id <= OBJ_ID_DUST_GROUND; ++id) MakeEffect(id);
    for (int i = 0; i < kPrefillEmojis; ++i)
        if (engine::GameObject* made = Make(prefabScoreEmoji)) scoreEmojiPool.push(made->GetComponent<BoxJumpEmoji>());
    for (int i = 0; i < kPrefillStars; ++i)
        if (SlingshootStar* star = MakeStar()) bubbleJackpotPool.push(star);
    for (int i = 0; i < platformSize; ++i)
        if (engine::GameObject* made = Make(prefabPlatform))
            if (auto* platform = made->GetComponent<SlingshootPlatform>()) {
                // The parts are joined before the platform enters the ring, so SpawnNextPlatform
                // meets only joined ones.
                platform->JoinParts();
                thePlatforms[static_cast<size_t>(i)] = platform;
            }
    // The handle is looked up again on each check, so a settings object that is absent or not yet
    // ready simply prolongs the wait.
    co_await engine::WaitUntil([] {
        const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
        return settings && settings->isDoneInitialScorePVP;
    });
    for (int i = 0; i < 3; ++i) SpawnNextPlatform();
}

void SlinsgshootPool::SpawnNextPlatform() {
    // From the start value of -4.5 the first three platforms land at -1.2, 2.1 and 5.4, in ring
    // slots 0, 1 and 2. After slot 9 the index returns to 0 and the oldest platform is moved up.
    // Height and index advance even when a slot is empty, so the spacing of the others holds.
    _crrPlatformY += _groundGap;
    if (SlingshootPlatform* platform = thePlatforms[static_cast<size_t>(_idxPlatformSpawn)].Get())
        platform->SpawnPlatform(0.0f, _crrPlatformY, _idxPlatformSpawn);
    _idxPlatformSpawn = (_idxPlatformSpawn + 1) % platformSize;
}

void SlinsgshootPool::SpawnObjectPool(float x, float y, int id) {
    GamePoolUnit* unit = GamePoolUnit::TakeFromPool(id);
    if (!unit) {
        // MakeEffect returns nothing, so the new unit is fetched by a second take. If no unit
        // could be made, that take finds none and no effect is shown.
        MakeEffect(id);
        unit = GamePoolUnit::TakeFromPool(id);
    }
    if (unit) unit->SpawnObject(x, y);
}

BoxJumpEmoji* SlinsgshootPool::SpawnScoreEmoji() {
    if (BoxJumpEmoji* emoji = scoreEmojiPool.pop()) return emoji;
    engine::GameObject* made = Make(prefabScoreEmoji);
    return made ? made->GetComponent<BoxJumpEmoji>() : nullptr;
}

void SlinsgshootPool::SpawnBomEffect(bool isVirus, float x, float y) {
    SpawnObjectPool(x, y, isVirus ? OBJ_ID_VIRUS_EFFECT : OBJ_ID_BOMB_EFFECT);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(isVirus ? clipVirus : clipBom);
}

void SlinsgshootPool::SpawnBrustStars(float x, float y) {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    // Without a settings object the count is 0 and no star is released.
    const int count = settings ? settings->currentDifficultParam.jackpotBubbleCount : 0;
    for (int i = 0; i < count; ++i) {
        SlingshootStar* star = bubbleJackpotPool.pop();
        if (!star) star = MakeStar();
        if (star) star->ActiveStar(x, y);
    }
}

// Both coordinates are ignored: the splash goes to x 0 at the rig's height, or to height 0 when
// the settings object or its camera is unset.
void SlinsgshootPool::SpawnSplashVirus(float, float) {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    const float cameraY = settings && settings->cameraTransform ? settings->cameraTransform->position().y : 0.0f;
    SpawnObjectPool(0.0f, cameraY, OBJ_ID_VIRUS_SPLASH);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(clipVirus);
}
