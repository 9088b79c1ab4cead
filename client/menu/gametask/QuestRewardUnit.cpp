/*
 * Writes an amount and an icon key into a small cell whose parts the template creates and links.
 * The two SetupReward forms differ in sign and activation, so choosing one also decides who makes
 * a hidden cell visible. A text or image that is not linked is skipped.
 */
#include "client/menu/gametask/QuestRewardUnit.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/UIObject.hpp"

void QuestRewardUnit::SetupReward(const RewardContent& reward) {
    if (txtAmount) txtAmount->SetText("+" + DataCenter::GetFormatDecimalNumber(reward.itemAmount));
    if (imgIcon) imgIcon->sprite = reward.itemIcon.key;
}

void QuestRewardUnit::SetupReward(int amount, const std::string& icon) {
    if (txtAmount) txtAmount->SetText(DataCenter::GetFormatDecimalNumber(amount));
    if (imgIcon) imgIcon->sprite = icon;
    gameObject()->SetActive(true);
}

engine::Prefab QuestRewardUnit::Template(float size) {
    // `size` is captured by value because the builder runs later, once per cell.
    return engine::Prefab("QuestRewardUnit", [size](engine::Transform* parent) {
        ui::Image* cell = ui::CreateImage("QuestRewardUnit", parent, {.sizeDelta = {size, size}},
                                          {.color = engine::Color{1, 1, 1, 0.85f}, .raycastTarget = false});
        auto* layout = cell->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = size;
        layout->preferredHeight = size;
        auto* unit = cell->gameObject()->AddComponent<QuestRewardUnit>();
        // The inner measures are shares of `size`: at 120 the icon is 72 units wide and raised by
        // 14.4, and the amount is centred 38.4 below the middle in a 26.4 font.
        unit->imgIcon = ui::CreateImage("Icon", cell->transform(),
                                        {.anchoredPosition = {0, size * 0.12f}, .sizeDelta = {size * 0.6f, size * 0.6f}},
                                        {.raycastTarget = false});
        unit->txtAmount = ui::CreateText("TxtAmount", cell->transform(),
                                         {.anchoredPosition = {0, -size * 0.32f}, .sizeDelta = {size, size * 0.3f}},
                                         {.fontSize = size * 0.22f, .color = engine::Color::FromBytes(40, 40, 40)});
        return cell->gameObject();
    });
}
