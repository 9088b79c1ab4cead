#pragma once
// What every result screen does the same way: the game's icon loaded by its
// name and given back on leaving, the post-game interstitial rule, the back
// key's quit prompt and the prompt back to the menu.
#include <functional>
#include <string>

#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Component;
}
namespace ui {
class Image;
}

namespace result_screen {

inline constexpr const char* MSG_EXIT_APP = "Yakin ingin keluar dari aplikasi ?";
inline constexpr const char* MSG_BACK_TO_MENU = "Kembali ke menu sekarang ?";

/// Registers a game's icon, "iconGame_" + `gameName` (its name without
/// spaces), which the waiting and result screens and the challenge rows look
/// up; the picture is named by the key. Called by each game as it registers.
void RegisterGameIcon(const std::string& gameName);
/// Loads "iconGame_" + the game's name without spaces into `target` while
/// `owner` lives; an icon that arrives after the owner is gone is given back.
content::AssetHandle<content::SpriteRef> LoadGameIcon(engine::Component* owner, engine::Handle<ui::Image> target);
/// Gives a loaded icon back and forgets it.
void ReleaseGameIcon(content::AssetHandle<content::SpriteRef>& icon);
/// A post-game interstitial is due after this result: never for a new player;
/// every adsIntersitialThreshold results (-1: every one; 0 or below: none).
bool InterstitialDue();
/// Each frame: the back key asks "Yakin ingin keluar dari aplikasi ?" (with
/// the wait overlay kept) when quitting is allowed and no pop-up is open;
/// yes runs `beforeQuit` (when set), then quits.
void PollBackKey(std::function<void()> beforeQuit = nullptr);
/// "Kembali ke menu sekarang ?"; yes runs `onYes`.
void AskBackToMenu(std::function<void()> onYes);

} // namespace result_screen
