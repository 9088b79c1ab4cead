/*
 * Keeps the parts shared by the result screens as free functions with no state of their own: game,
 * settings and counters are read from DataCenter and TemporaryData at call time. The icon is the
 * one resource with a lifetime. LoadGameIcon hands the caller a handle, and the caller passes it
 * to ReleaseGameIcon on leaving, while the completion callback covers a picture that comes later
 * than that.
 */
#include "client/match/ResultScreenParts.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Input.hpp"
#include "platform/ui/Image.hpp"

namespace result_screen {

void RegisterGameIcon(const std::string& gameName) {
    const std::string key = "iconGame_" + gameName;
    content::ContentCatalog::Main().RegisterDataAsset(key, content::SpriteRef{key});
}

content::AssetHandle<content::SpriteRef> LoadGameIcon(engine::Component* owner, engine::Handle<ui::Image> target) {
    const std::string key = DataCenter::GetGameAssetFormatName("iconGame_", TemporaryData::eventPropertyOnScore.gameName);
    auto icon = content::ContentCatalog::Main().LoadAssetAsync<content::SpriteRef>(key);
    // Weak handle, so the callback can tell whether the screen still exists without keeping it
    // alive.
    engine::Handle<engine::Component> alive(owner);
    icon->OnCompleted([alive, target](engine::AsyncOperation& op) {
        const auto& sprite = static_cast<content::AssetHandle<content::SpriteRef>::element_type&>(op).Result();
        if (op.Status() != engine::AsyncStatus::Succeeded || !sprite) return;
        // Arrived after the screen was gone: nobody else gives it back.
        if (!alive) {
            content::ContentCatalog::Main().Release(op.shared_from_this());
            return;
        }
        if (target) target->sprite = sprite->key;
    });
    return icon;
}

void ReleaseGameIcon(content::AssetHandle<content::SpriteRef>& icon) {
    // Only a finished load is given back here. One still pending is merely forgotten, and the
    // callback in LoadGameIcon releases it if the owner is gone by then.
    if (icon && icon->Status() == engine::AsyncStatus::Succeeded) content::ContentCatalog::Main().Release(icon);
    icon.reset();
}

bool InterstitialDue() {
    if (TemporaryData::IsNewUser) return false;
    const int threshold = DataCenter::Config().adsIntersitialThreshold;
    // With a threshold of 3, counter 6 is due and 7 is not; counter 0 is due as well. Testing for
    // above 0 first keeps a threshold of 0 out of the modulo.
    return threshold == -1 || (threshold > 0 && TemporaryData::AdsIntersitialCounter % threshold == 0);
}

void PollBackKey(std::function<void()> beforeQuit) {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !DataCenter::sdkConfig.useOnAppQuit) return;
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global || global->IsActiveCanvasPopup()) return;
    global->ShowPopUpYesNo(
        MSG_EXIT_APP,
        [beforeQuit = std::move(beforeQuit)] {
            if (beforeQuit) beforeQuit();
            // Looked up again because the answer comes in a later frame than the question.
            if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->ExitApp();
        },
        nullptr, true);
}

void AskBackToMenu(std::function<void()> onYes) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->ShowPopUpYesNo(MSG_BACK_TO_MENU, std::move(onYes), nullptr);
}

} // namespace result_screen
