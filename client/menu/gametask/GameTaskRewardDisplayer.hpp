#pragma once
// The mission reward pop-up: the amount and icon of a reward bundle. The
// backend granted it with the claim; closing the pop-up adds it to the local
// wallet or item counters.
#include <optional>
#include <string>

#include "client/models/ItemBundleContent.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class GameTaskRewardDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtAmount;
    engine::Handle<ui::Image> imgIcon;
    audio::AudioClipPtr clipReward;

    /// Shows the pop-up for catalog item `itemId`; an unreadable reward shows nothing (logged).
    void SetReward(const std::string& itemId);
    /// Adds the shown bundle locally, "resource_change" (ResourceGain, source "GameTask"), hides.
    void ButtonActionClose();

    const std::optional<ItemBundleContent>& shownBundle() const { return _bundle; }

private:
    std::optional<ItemBundleContent> _bundle;
};
