#include "client/menu/campaign/CampaignTemplates.hpp"

#include "client/menu/MenuWidgets.hpp"
#include "client/menu/campaign/CampaignRewardDisplayer.hpp"
#include "client/menu/campaign/RewardedCampaignManager.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"

namespace {

engine::GameObject* BuildPopup(engine::Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("PopupCampaignReward", parent, ui::RectSpec::Stretch(),
                                          {.color = engine::Color{0, 0, 0, 0.6f}});
    auto* popup = backdrop->gameObject()->AddComponent<CampaignRewardDisplayer>();
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {560, 480}}, {.color = menu::kPaper});
    engine::Transform* p = panel->transform();
    ui::CreateText("TxtTitle", p, {.anchoredPosition = {0, 180}, .sizeDelta = {520, 60}},
                   {.text = "Hadiah Campaign", .fontSize = 40, .color = menu::kInk});
    engine::GameObject* row = ui::CreateUIObject("Rewards", p, {.anchoredPosition = {0, 20}, .sizeDelta = {520, 140}});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    popup->rewardParent = row->transform();
    popup->rewardCellTemplate = QuestRewardUnit::Template(120);
    popup->buttonClose = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -170}, .sizeDelta = {260, 80}}, "Ambil");
    backdrop->gameObject()->SetActive(false);  // shown once its rewards are in
    return backdrop->gameObject();
}

} // namespace

void RegisterCampaignTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(RewardedCampaignManager::kCompleteKey,
                             engine::Prefab(RewardedCampaignManager::kCompleteKey, BuildPopup));
}
