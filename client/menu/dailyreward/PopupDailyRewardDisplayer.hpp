#pragma once
// The daily reward's pop-up: the amount and icon of the day's reward or of
// its ad bonus. The backend granted it with the claim; closing the pop-up
// adds it to the local copy once.
#include <optional>
#include <string>

#include "client/models/ItemBundleContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class PopupDailyRewardDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtAmount;
    engine::Handle<ui::Image> imgIcon;

    /// The day's reward of catalog item `itemId`; an unreadable one shows
    /// nothing and grants nothing (logged).
    void SetReward(const std::string& itemId);
    /// The ad bonus of catalog item `itemId`.
    void SetRewardBonus(const std::string& itemId);
    /// Grants the shown bundle locally, "resource_change" (source "DailyReward"), hides.
    void ButtonActionClose();

    const std::optional<ItemBundleContent>& shownBundle() const { return _bundle; }

private:
    void Show(std::optional<ItemBundleContent> bundle);

    std::optional<ItemBundleContent> _bundle;
};
