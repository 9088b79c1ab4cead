#pragma once
// The result of a practice match: no ticket, no registration. It shows the
// score, sends "match_practice", may show the post-game interstitial (when
// the practice switch allows it) and leads on: practice again, a prize tier
// of the event for a real match (its pop-up asks for the token and reloads
// this game at once), or back to the menu.
#include <string>
#include <vector>

#include "client/match/MatchResultScreen.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Object.hpp"

class ProfileAvatarFrameSelfLoader;
class UnitEventProperty;
namespace render {
class Animation;
}
namespace ui {
class Canvas;
class Image;
class Text;
} // namespace ui

class MatchResultPractice : public MatchResultScreen {
public:
    static constexpr const char* ANIM_FADE_IN = "fadingInCanvasScore";

    // Set in the template.
    std::vector<engine::Handle<UnitEventProperty>> propertyUnit;  ///< cell i shows tier i
    engine::Handle<engine::GameObject> propertyListPanel;
    engine::Handle<ui::Image> gameIcon;
    engine::Handle<ui::Text> txtGameName;
    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    engine::Handle<engine::GameObject> objectDefaultBanner;
    engine::Handle<render::Animation> _thisAnimation;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowUIScore() override;
    /// Fills cell i with tier i of the event; cells past the tier list are hidden.
    void SetPropertyUnit();
    /// The post-game interstitial by the shared rule, only with the practice switch on.
    void LoadInterstitialAds();
    /// Practice the same game again.
    void BtnAction_Play();
    /// Shows the tier list; a tier picked there is played as a competitive match.
    void BtnAction_OpenProperty();
    /// Hides the tier list again (the mode stays competitive).
    void BtnAction_CloseProperty();
    void BtnAction_Exit();
    void ExitSceneGame(const std::string& nextScene);

    bool isShowUIResult() const { return _isShowUIResult; }
    int scoreTemp() const { return _scoreTemp; }

private:
    engine::Handle<ui::Canvas> _thisCanvas;
    content::AssetHandle<content::SpriteRef> _gameIcon;
    int _scoreTemp = 0;
    bool _isShowUIResult = false;
};
