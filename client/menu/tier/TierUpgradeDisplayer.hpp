#pragma once
// The upgrade screen: the old and the new tier, the upgrade sound 1.5 s in,
// the owner's callback 2 s later, then the new tier's reward pop-up.
#include <functional>
#include <string>

#include "client/models/QuestRewardContent.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class TierUpgradeDisplayer : public engine::Component {
public:
    // Set in the template.
    std::string rewardPopupKey;
    audio::AudioClipPtr clipUpgrade;
    engine::Handle<ui::Image> imgOldTier, imgNewTier;
    engine::Handle<ui::Text> txtOldTier, txtNewTier;
    engine::Handle<ui::Button> btnKembali;

    void Awake() override;
    void Start() override;

    /// The upgrade from tier `before` to `after`; the new tier's rewards are
    /// those of its card under `tierList`; `callback` runs 3.5 s in.
    void InitialUpgradeTier(engine::Transform* tierList, const std::string& before, const std::string& after,
                            std::function<void()> callback);
    /// Releases the screen.
    void BtnAction_showTicketReward();

    const QuestRewardContent& rewardBundle() const { return _bundle; }

private:
    engine::Routine EnumUpgrade();

    std::function<void()> _callback;
    QuestRewardContent _bundle;
};
