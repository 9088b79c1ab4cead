/*
 * Runs the tier upgrade screen from its first frame to its release. InitialUpgradeTier fills in
 * the two tiers, keeps the rewards and the owner's callback, then shows the object; Start launches
 * the timed EnumUpgrade, which uses what was kept. The routine ends by unlocking the button and
 * opening the reward pop-up, and that button releases the screen.
 */
#include "client/menu/tier/TierUpgradeDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/tier/TierContentDisplayer.hpp"
#include "client/menu/tier/TierPopupDisplayer.hpp"
#include "client/menu/tier/TierRewardDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

// The icon list lives on the tier pop-up; without a live pop-up the name comes back empty.
std::string TierIcon(int index) {
    TierPopupDisplayer* popup = TierPopupDisplayer::Instance.Get();
    return popup ? popup->IconOf(index) : std::string();
}

} // namespace

void TierUpgradeDisplayer::Awake() {
    if (btnKembali) {
        btnKembali->interactable = false;  // until the animation has run
        menu::Bind(btnKembali->onClick, this, &TierUpgradeDisplayer::BtnAction_showTicketReward);
    }
}

void TierUpgradeDisplayer::InitialUpgradeTier(engine::Transform* tierList, const std::string& before, const std::string& after,
                                              std::function<void()> callback) {
    const TierDataUnit* oldTier = DataCenter::tierData.Find(before);
    const TierDataUnit* newTier = DataCenter::tierData.Find(after);
    if (!oldTier || !newTier) engine::Log::Warning("TierUpgradeDisplayer: tier " + before + " or " + after + " is not in the tier table");
    const int newIndex = newTier ? newTier->index : 0;
    // The tracker gets the index plus one: index 2 is sent as 3, and a tier missing from the table
    // as 1.
    AnalyticEventModel::SendPlayerTierTrackerData(after, newIndex + 1);
    if (imgOldTier) imgOldTier->sprite = oldTier ? TierIcon(oldTier->index) : "";
    if (imgNewTier) imgNewTier->sprite = newTier ? TierIcon(newIndex) : "";
    _bundle = {};
    // Relies on the cards standing in index order under tierList. With no list, an unknown tier or
    // an index past the last child, the bundle stays empty and the upgrade still runs. A child
    // without a TierContentDisplayer also leaves it empty, but without a warning.
    if (tierList && newTier && newIndex < tierList->childCount()) {
        if (auto* card = tierList->GetChild(newIndex)->gameObject()->GetComponent<TierContentDisplayer>()) _bundle = card->rewardContent;
    } else {
        engine::Log::Warning("TierUpgradeDisplayer: no card for tier " + after);
    }
    if (txtOldTier) txtOldTier->SetText(oldTier ? oldTier->nama : "");
    if (txtNewTier) txtNewTier->SetText(newTier ? newTier->nama : "");
    _callback = std::move(callback);
    gameObject()->SetActive(true);
}

void TierUpgradeDisplayer::Start() { StartCoroutine(EnumUpgrade()); }

engine::Routine TierUpgradeDisplayer::EnumUpgrade() {
    co_await engine::WaitForSeconds(1.5f);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX3(clipUpgrade);
    co_await engine::WaitForSeconds(2.0f);
    // Runs while the button is still locked, so the owner is told before the player can leave the
    // screen.
    if (_callback) _callback();
    if (btnKembali) btnKembali->interactable = true;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // The callback below captures this copy and not the screen, because the player may already
    // have released the screen when the pop-up is created.
    const QuestRewardContent bundle = _bundle;
    MenuTemplateLoader::Create(rewardPopupKey, connector ? connector->canvasRootParent.Get() : nullptr,
                               [bundle](engine::GameObject* popup) {
                                   if (auto* rewards = popup->GetComponent<TierRewardDisplayer>()) rewards->SetRewardInfo(bundle);
                               });
}

void TierUpgradeDisplayer::BtnAction_showTicketReward() {
    menu::Click();
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
