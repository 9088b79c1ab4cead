#pragma once
// The tier page: the player's tier, the experience to the next, the list of
// every tier (one card each, the player's highlighted and scrolled to) and
// the upgrade ("UpgradeTier") once the experience is there. The upgrade's
// answer sets the tier and "tierExp" at once; the upgrade screen follows and
// refreshes the page and the pop-up when its animation has run.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace ui

class TierManager : public engine::Component {
public:
    std::string FORMAT_EXP = "<color=#21343D>{0}</color> / {1} EXP";

    // Set in the template.
    std::string upgradeScreenKey;
    engine::Handle<ui::Image> imgCurrentTier, imgProgressFill;
    engine::Handle<ui::Text> txtHeader, txtCurrentName, txtNextName, txtProgress;
    engine::Handle<engine::GameObject> objTingkatkan, objCurrentPanel, objNextPanel;
    engine::Handle<ui::Button> buttonTingkatkan, buttonKembali;
    engine::Handle<ui::ScrollRect> scrollTier;
    engine::Handle<engine::Transform> contentTier;

    std::string idBefore, idAfter;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void SetAllComponentTier();
    void BtnAction_Tingkatkan();
    void BtnAction_Kembali();
    void PFUpgradeTier();
    void ShowUpgradeUI();
    void CallbackUpgrade();

private:
    bool _upgrading = false;
};
