#include "client/menu/lottery/LotteryKeyDisplayer.hpp"

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void LotteryKeyDisplayer::ShowKeyLotteryInfo(int keys) {
    _keyGet = keys;
    DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY, keys, CHANGE_TYPE::ADD,
                                               DataCenter::lotteryData.holdLimit);
    if (txtCurrentLotteryKey) txtCurrentLotteryKey->SetText(DataCenter::playerInfo.GetLotteryKeyAmount());
    if (txtLotteryKeyGet) txtLotteryKeyGet->SetText("+" + std::to_string(keys));
    gameObject()->SetActive(true);
}

LotteryKeyDisplayer* LotteryKeyDisplayer::Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect) {
    ui::RectSpec hidden = rect;
    hidden.active = false;
    ui::Image* panel = ui::CreateImage(std::move(name), parent, hidden, {.color = engine::Color::FromBytes(40, 50, 90, 220)});
    auto* keys = panel->gameObject()->AddComponent<LotteryKeyDisplayer>();
    ui::CreateImage("IconKey", panel->transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f},
                                                    .anchoredPosition = {45, 0}, .sizeDelta = {60, 60}},
                    {.sprite = "icon_lottery_key", .raycastTarget = false});
    keys->txtLotteryKeyGet = ui::CreateText("TxtLotteryKeyGet", panel->transform(),
                                            {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .anchoredPosition = {50, 0},
                                             .sizeDelta = {-60, 0}},
                                            {.fontSize = 34, .alignment = ui::TextAlignment::Left});
    keys->txtCurrentLotteryKey = ui::CreateText("TxtCurrentLotteryKey", panel->transform(),
                                                {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, 0}},
                                                {.fontSize = 30, .alignment = ui::TextAlignment::Right});
    return keys;
}
