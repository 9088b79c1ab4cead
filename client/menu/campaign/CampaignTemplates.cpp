/*
 * Registers the campaign's reward pop-up with the template catalog under the key that
 * RewardedCampaignManager::ShowPanelComplete later creates it by.
 */
#include "client/menu/campaign/CampaignTemplates.hpp"

#include "client/menu/campaign/CampaignRewardDisplayer.hpp"
#include "client/menu/campaign/RewardedCampaignManager.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"

namespace {

engine::GameObject* BuildPopup(engine::Transform* parent) {
    // The shared builder lays out the pop-up; the callback decides which component drives it.
    return quest::BuildRewardBundlePopup(parent, "PopupCampaignReward", "Hadiah Campaign", "Ambil", [](engine::GameObject* go) {
        return go->AddComponent<CampaignRewardDisplayer>();
    });
}

} // namespace

void RegisterCampaignTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(RewardedCampaignManager::kCompleteKey,
                             engine::Prefab(RewardedCampaignManager::kCompleteKey, BuildPopup));
}
