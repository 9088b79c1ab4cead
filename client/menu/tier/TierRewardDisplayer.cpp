/*
 * Shows a tier's rewards but credits them to the player only when the panel is closed, so
 * SetRewardInfo must come first to hand over the bundle.
 */
#include "client/menu/tier/TierRewardDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/quest/QuestRewardCells.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

void TierRewardDisplayer::Awake() {
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &TierRewardDisplayer::BtnAction_Close);
}

void TierRewardDisplayer::SetRewardInfo(const QuestRewardContent& bundle) {
    _bundle = bundle;
    quest::AddRewardCells(rewardParent.Get(), rewardCellTemplate, bundle);
    quest::SendRewardGains(bundle, "Tier");
    gameObject()->SetActive(true);
}

void TierRewardDisplayer::BtnAction_Close() {
    menu::Click();
    // exchange returns the old value, so a second press before the release grants nothing more.
    if (!std::exchange(_granted, true)) {
        _bundle.UpdateRewardValue();
        MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    }
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
