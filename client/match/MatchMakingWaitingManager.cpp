/*
 * Runs the waiting screen from the icon load to its own release. Awake starts loading the game's
 * icon, and Start runs EnumCountdown, which fills in the texts, closes the loading screen and
 * counts down. Finish then starts the match and gives back the icon and the screen. The icon may
 * arrive before or after that, so its release is shared between Finish and the load callback.
 */
#include "client/match/MatchMakingWaitingManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {
GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }
} // namespace

void MatchMakingWaitingManager::Awake() {
    const std::string key = DataCenter::GetGameAssetFormatName("iconGame_", TemporaryData::eventPropertyOnScore.gameName);
    _gameIcon = content::ContentCatalog::Main().LoadAssetAsync<content::SpriteRef>(key);
    engine::Handle<MatchMakingWaitingManager> self(this);
    _gameIcon->OnCompleted([self](engine::AsyncOperation& op) {
        const auto& sprite = static_cast<content::AssetHandle<content::SpriteRef>::element_type&>(op).Result();
        if (op.Status() != engine::AsyncStatus::Succeeded || !sprite) return;
        // Arrived after the screen was gone: nobody else gives it back.
        if (!self) {
            content::ContentCatalog::Main().Release(op.shared_from_this());
            return;
        }
        if (self->gameIcon) self->gameIcon->sprite = sprite->key;
    });
}

void MatchMakingWaitingManager::Start() { StartCoroutine(EnumCountdown()); }

engine::Routine MatchMakingWaitingManager::EnumSwordClip() {
    // With the starting value 3 the countdown lasts 2 s, so the clash at 1.7 s falls just before
    // the match starts.
    co_await engine::WaitForSeconds(1.7f);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(global->clipSwordClash);
}

engine::Routine MatchMakingWaitingManager::EnumCountdown() {
    if (objectDefaultBanner) objectDefaultBanner->SetActive(DataCenter::Config().defaultBannerToggle.prematch);
    // Started without being awaited, so the sound's delay does not hold up the countdown.
    StartCoroutine(EnumSwordClip());
    if (canvas) canvas->worldCamera = engine::Camera::main();
    // An empty key means no sword effect. Without swordParent the effect hangs under this object.
    if (!refSwordParticle.empty())
        content::TemplateCatalog::Main().InstantiateAsync(refSwordParticle, swordParent ? swordParent.Get() : transform());

    const EventPropertyOnScore& match = TemporaryData::eventPropertyOnScore;
    if (txtGameName) txtGameName->SetText(match.gameName);
    if (txtModeName) txtModeName->SetText(match.eventProperty.propertyName);
    if (txtPrizeValue)
        txtPrizeValue->SetText(DataCenter::GetFormatStringCurrency(
            CURRENCY::MC, DataCenter::GetFormatDecimalNumber(match.eventProperty.prizePool), 75));
    if (profileSelf) profileSelf->SetAttribut(0);
    if (GlobalScriptScene* global = Global()) global->CloseLoadingScreen();

    if (txtWaitCounter) txtWaitCounter->SetText(std::to_string(_counter));
    engine::WaitForSecondsRealtime second(1.0f);
    // Lowers the number before each wait, so the starting 3 is replaced by 2 at once. From 3 there
    // are two waits, at 2 and at 1; a counter of 1 or less skips the loop and goes straight to
    // Finish.
    while (_counter - 1 > 0) {
        _counter -= 1;
        if (txtWaitCounter) txtWaitCounter->SetText(std::to_string(_counter));
        co_await second;
    }
    Finish();
}

void MatchMakingWaitingManager::Finish() {
    if (auto* manager = engine::GameObject::FindObjectOfType<GameManagerPVP>()) manager->StartInitialGame();
    // A load still pending is not released here. Once this object is destroyed, the callback set
    // in Awake finds its handle empty and releases the icon itself.
    if (_gameIcon && _gameIcon->Status() == engine::AsyncStatus::Succeeded) content::ContentCatalog::Main().Release(_gameIcon);
    _gameIcon.reset();
    // Comes last because it gives up the object this method runs on.
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
