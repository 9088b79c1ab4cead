/*
 * Credits earned lottery keys to the local player data and shows the gain beside the new total.
 * Create builds the panel in code and leaves it hidden; ShowKeyLotteryInfo does the crediting and
 * makes it visible. The gain is kept in _keyGet, from which the info button fills the detail
 * template.
 */
#include "client/menu/lottery/LotteryKeyDisplayer.hpp"

#include "client/behaviour/TextUIValueInitializer.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/lottery/LotteryTemplates.hpp"
#include "platform/ui/Button.hpp"

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

// Changes the player's data as well as the display, so a second call with the same amount adds the
// keys again.
void LotteryKeyDisplayer::ShowKeyLotteryInfo(int keys) {
    _keyGet = keys;
    // Must come before the texts: the total is read back from the player data and has to include
    // the new keys. The hold limit goes along with the addition.
    DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY, keys, CHANGE_TYPE::ADD,
                                               DataCenter::lotteryData.holdLimit);
    if (txtCurrentLotteryKey) txtCurrentLotteryKey->SetText(DataCenter::playerInfo.GetLotteryKeyAmount());
    if (txtLotteryKeyGet) txtLotteryKeyGet->SetText("+" + std::to_string(keys));
    gameObject()->SetActive(true);
}

void LotteryKeyDisplayer::BtnAction_DetailKeyLottery() {
    menu::Click();
    if (_flag) return;
    // Stays raised until the template has loaded or failed, so repeated presses don't open several
    // detail panels.
    _flag = true;
    engine::Handle<LotteryKeyDisplayer> self(this);
    // Taken at the press, so a later gain doesn't alter the text while the template loads; 3 keys
    // give "+3".
    const std::string earned = "+" + std::to_string(_keyGet);
    MenuTemplateLoader::Create(
        lottery_keys::DetailKey, transform()->root(),
        [self, earned](engine::GameObject* detail) {
            // Done before and apart from the check of this panel, as the detail object needs its
            // text even when the panel is gone.
            if (auto* value = detail->GetComponentInChildren<TextUIValueInitializer>()) value->SetText(earned);
            if (self) self->_flag = false;
        },
        [self] {
            if (self) self->_flag = false;
        });
}

LotteryKeyDisplayer* LotteryKeyDisplayer::Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect) {
    // Works on a copy of the caller's layout and overrides its active state, so the panel stays
    // hidden until there are keys to show.
    ui::RectSpec hidden = rect;
    hidden.active = false;
    ui::Image* panel = ui::CreateImage(std::move(name), parent, hidden, {.color = engine::Color::FromBytes(40, 50, 90, 220)});
    // Sits on the panel's own object, so activating that object in ShowKeyLotteryInfo brings up
    // the icon, texts and button together.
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
    ui::Button* info = menu::CreateLabelButton("BtnDetailKey", panel->transform(),
                                               {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .anchoredPosition = {30, 0},
                                                .sizeDelta = {50, 50}},
                                               "i", menu::kGold, 28);
    menu::Bind(info->onClick, keys, &LotteryKeyDisplayer::BtnAction_DetailKeyLottery);
    return keys;
}
