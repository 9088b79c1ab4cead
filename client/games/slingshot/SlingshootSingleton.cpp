/*
 * Holds the settings the slingshot's objects share and applies game-wide changes to its platforms.
 * Start fills in layers, colours and tuning, and OnChangeDifficult copies the current level's
 * values into `currentDifficultParam`, which monsters and platforms read as they act. Jackpot
 * switches and brand pictures are passed to the platforms through the pool. Other code reaches
 * this object through `Instance` and has to allow for it being null.
 */
#include "client/games/slingshot/SlingshootSingleton.hpp"

#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/games/slingshot/SlingshootDefaultTuning.hpp"
#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/games/slingshot/SlingshootTemplates.hpp"
#include "client/games/slingshot/SmashManGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

void SlingshootSingleton::Awake() {
    // The first object to wake keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
    SlingshootUpdater.Clear();
    isDoneInitialScorePVP = false;
    GameSingletonManager::Awake();
}

void SlingshootSingleton::OnDestroy() {
    // The test keeps the destruction of a second object from clearing a reference to the first.
    if (Instance.Get() == this) Instance.Reset();
}

SmashManGameAttribut SlingshootSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<SmashManGameAttribut>(gameId, "smashGameAttribut", SlingshootDefaultTuningText(), "Slingshot");
}

void SlingshootSingleton::Start() {
    bomFireName = "fireBomb";
    bomVirusName = "virusBomb";
    // Hashing the names once lets later animator calls use numbers instead of strings.
    hashAnimWalk = render::Animator::StringToHash("trggWalk");
    hashAnimJump = render::Animator::StringToHash("trggJump");
    hashAnimSpeed = render::Animator::StringToHash("speedMulti");
    layerPassive = physics::LayerMask::NameToLayer(slingshot::LAYER_PASSIVE);
    layerEnemy = physics::LayerMask::NameToLayer(slingshot::LAYER_ENEMY);
    layerItem = physics::LayerMask::NameToLayer(slingshot::LAYER_ITEM);
    // These three strings match names registered with DefineInvokable in the platform and monster
    // constructors; a rename has to be made in both places.
    deactiveMethod = "DeactiveRoof";
    changeLayerMethod = "ChangeLayer";
    nonactObstacleMethod = "NonactiveObstacle";
    normalColor = engine::Color::white();
    // Half alpha, which obstacles take on when they go passive after a clear.
    transColor = {1.0f, 1.0f, 1.0f, 0.5f};
    _jackpotWait = engine::WaitForSeconds(kJackpotSwitchWait);
    // The tuning is loaded before the base class starts, so the level values are there for
    // whatever that start sets off.
    smashAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    GameSingletonManager::Start();
}

void SlingshootSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    // A level without an entry keeps the previous values. The entry is copied, and a monster
    // already walking picks up a new speed at its next turn.
    if (const SmashManGameParam* param = GetLevelParam(smashAttribut.difficultLevelParam, level))
        currentDifficultParam = *param;
}

void SlingshootSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(smashAttribut.baseGameAttribut);
    // Set last, so the flag is true only after both the base and the tuning scores have been
    // applied.
    isDoneInitialScorePVP = true;
}

engine::Routine SlingshootSingleton::EnumSwichPlatformJackpot(bool change2Boss) {
    // Only the change to bosses waits; the change back to ordinary monsters goes ahead at once.
    if (change2Boss) {
        co_await _jackpotWait;
        // A combo broken during the wait ends the jackpot: no bosses then.
        const GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
        // Conditions are tested again after the wait because the match may have moved on in the
        // meantime.
        if (GameManagerPVP::IsGameOver || !(score && score->OnJackpotMode)) co_return;
    }
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get())
        for (const engine::Handle<SlingshootPlatform>& platform : pool->thePlatforms)
            if (platform) platform->SetJackpotPlatform(change2Boss);
}

void SlingshootSingleton::InitialBrandSprite() {
    auto* placement = engine::GameObject::FindObjectOfType<BrandPlacementOnGame>();
    // Without a placement or a main sprite the signs are left as they are.
    if (!placement || placement->mainSpriteBrand.IsEmpty()) return;
    const std::string& sprite = placement->mainSpriteBrand.key;
    // The main sign is optional; the platforms get the picture whether or not it exists.
    if (brandSpriteMain) {
        brandSpriteMain->sprite = sprite;
        if (engine::Transform* sign = brandSpriteMain->transform()->parent()) sign->gameObject()->SetActive(true);
    }
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get())
        for (const engine::Handle<SlingshootPlatform>& platform : pool->thePlatforms)
            if (platform) platform->SetBrandSprite(sprite);
}
