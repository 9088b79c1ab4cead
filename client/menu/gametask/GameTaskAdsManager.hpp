#pragma once
// The Campaign-interstitial gate beside a mission play button. With the
// forced mission interstitial on, the play button shows only once an ad has
// loaded; a load that gives up shows its message and a reload button.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

class GameTaskAdsManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> objWaitAds;
    engine::Handle<ui::Text> txtError;
    engine::Handle<engine::GameObject> objButtonPlay;
    engine::Handle<ui::Button> buttonReloadAds;

    void Awake() override;
    void Start() override;

    /// Shows or hides the wait-for-ad object, the play button and the reload button.
    void SetButtonNavigation(bool waitAds, bool buttonPlay, bool reloadAds);
    void OnLoadedAds();
    void OnFailedLoadAds(const std::string& message);
    void ButtonActionReloadAds();
};
