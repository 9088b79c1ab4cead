/*
 * Fills the campaign's reward pop-up and applies the reward to the local records when the player
 * closes it. SetRewardInfo loads the bundle, adds its cells and reveals the pop-up; the close
 * button then updates the values, refreshes the currency display and releases the instance.
 */
#include "client/menu/campaign/CampaignRewardDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

void CampaignRewardDisplayer::Awake() {
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &CampaignRewardDisplayer::BtnAction_Close);
}

void CampaignRewardDisplayer::OnDestroy() {
    _bundle = nullptr;
    quest::Release(_reward);
}

void CampaignRewardDisplayer::SetRewardInfo(const std::string& rewardId) {
    engine::Handle<CampaignRewardDisplayer> self(this);
    _reward = quest::LoadReward(rewardId, this, [self](const QuestRewardContent& bundle) {
        self->_bundle = &bundle;
        quest::AddRewardCells(self->rewardParent.Get(), self->rewardCellTemplate, bundle);
        quest::SendRewardGains(bundle, "RewardedCampaign");
        self->gameObject()->SetActive(true);
    });
}

void CampaignRewardDisplayer::BtnAction_Close() {
    menu::Click();
    // The exchange empties _bundle first, so a second close cannot apply the reward twice.
    if (const QuestRewardContent* bundle = std::exchange(_bundle, nullptr)) {
        bundle->UpdateRewardValue();
        MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    }
    quest::Release(_reward);
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
