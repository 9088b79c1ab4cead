#pragma once
// The tier pop-up of the profile: the player's tier, the way to the next one
// and a red dot once the upgrade is due; it opens the tier page. Its tier
// icons serve the page and the upgrade screen through Instance.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class TierPopupDisplayer : public engine::Component {
public:
    /// The first created pop-up; cleared when it is destroyed.
    static inline engine::Handle<TierPopupDisplayer> Instance;

    // Set in the template.
    std::vector<std::string> tiersIcon;  ///< sprite keys by tier index
    std::string tierPageKey;
    engine::Handle<ui::Image> imgCurrentTier, imgProgressFill;
    engine::Handle<ui::Text> txtProgress, txtTierName;
    engine::Handle<engine::GameObject> objRedNotif;
    engine::Handle<ui::Button> buttonClose;  ///< only where the pop-up stands alone

    bool isDoneInstantiate = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshInfo();
    void BtnAction_OpenDetailTier();
    void BtnAction_Close();

    /// The icon of tier `index`; empty (logged) past the list.
    std::string IconOf(int index) const;
    engine::GameObject* tierPage() const { return _tierPage.Get(); }

private:
    engine::Handle<engine::GameObject> _tierPage;
};
