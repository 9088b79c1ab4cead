/*
 * Shows a reward bundle and grants it on close. SetRewardInfo loads the bundle; its callback keeps
 * a pointer to it, adds the cells, reports the gains and reveals the pop-up. BtnAction_Close
 * applies the bundle, refreshes the currency displays, calls AfterGrant and gives back the load
 * and the instance. _bundle points into what _reward holds, so it is cleared before _reward is
 * released.
 */
#include "client/menu/quest/RewardBundlePopup.hpp"

#include <utility>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"

void RewardBundlePopup::Awake() {
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &RewardBundlePopup::BtnAction_Close);
}

void RewardBundlePopup::OnDestroy() {
    _bundle = nullptr;
    quest::Release(_reward);
}

void RewardBundlePopup::SetRewardInfo(const std::string& rewardId) {
    engine::Handle<RewardBundlePopup> self(this);
    _reward = quest::LoadReward(rewardId, this, [self](const QuestRewardContent& bundle) {
        self->_bundle = &bundle;
        quest::AddRewardCells(self->rewardParent.Get(), self->rewardCellTemplate, bundle);
        quest::SendRewardGains(bundle, self->Source());
        self->gameObject()->SetActive(true);
    });
}

void RewardBundlePopup::BtnAction_Close() {
    menu::Click();
    // Taking the pointer out makes the grant happen once: a second tap finds null and skips it.
    // The grant comes before the refresh so the displays can pick up the new amounts, and before
    // Release, which gives up the bundle.
    if (const QuestRewardContent* bundle = std::exchange(_bundle, nullptr)) {
        bundle->UpdateRewardValue();
        MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
        AfterGrant();
    }
    quest::Release(_reward);
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

namespace quest {

engine::GameObject* BuildRewardBundlePopup(engine::Transform* parent, std::string name, std::string title, std::string button,
                                           const std::function<RewardBundlePopup*(engine::GameObject*)>& attach) {
    ui::Image* backdrop = ui::CreateImage(std::move(name), parent, ui::RectSpec::Stretch(),
                                          {.color = engine::Color{0, 0, 0, 0.6f}});
    // attach must return a component, since its fields are set below without a check. It has to
    // add a concrete subclass: Source is pure virtual, so the base cannot be created itself.
    RewardBundlePopup* popup = attach(backdrop->gameObject());
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {560, 480}}, {.color = menu::kPaper});
    engine::Transform* p = panel->transform();
    // About the middle of the 480-unit panel, the title covers y 150 to 210, the cells -50 to 90
    // and the button -210 to -130.
    ui::CreateText("TxtTitle", p, {.anchoredPosition = {0, 180}, .sizeDelta = {520, 60}},
                   {.text = std::move(title), .fontSize = 40, .color = menu::kInk});
    engine::GameObject* row = ui::CreateUIObject("Rewards", p, {.anchoredPosition = {0, 20}, .sizeDelta = {520, 140}});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    popup->rewardParent = row->transform();
    popup->rewardCellTemplate = QuestRewardUnit::Template(120);
    popup->buttonClose = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -170}, .sizeDelta = {260, 80}},
                                                 std::move(button));
    backdrop->gameObject()->SetActive(false);  // shown once its rewards are in
    return backdrop->gameObject();
}

} // namespace quest
