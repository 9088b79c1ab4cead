/*
 * Holds one reward bundle between showing it and crediting it. SetReward reads and keeps the
 * bundle; ButtonActionClose takes it out, adds it to the local data and reports it. The held
 * bundle is what links the two calls, so closing with none held credits nothing and just hides the
 * pop-up.
 */
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void GameTaskRewardDisplayer::SetReward(const std::string& itemId) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(clipReward);
    _bundle = gametask::ReadBundle(itemId);
    if (!_bundle) return;
    if (txtAmount) txtAmount->SetText(DataCenter::GetFormatDecimalNumber(_bundle->itemAmount));
    if (imgIcon) imgIcon->sprite = gametask::IconOf(_bundle->itemId);
    gameObject()->SetActive(true);
}

void GameTaskRewardDisplayer::ButtonActionClose() {
    menu::Click();
    if (_bundle) {
        // Emptying the member first makes a repeated close find no bundle, so one reward is not
        // added twice.
        const ItemBundleContent bundle = *std::exchange(_bundle, std::nullopt);
        const bool currency = bundle.itemType == "currency";
        if (engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE) {
            gametask::GrantInMenu(bundle);
        } else {
            // Outside the menu scene the balance is changed directly instead of through the
            // currency effect, and the refresh event then tells its listeners to show the new
            // values.
            if (currency)
                DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(ParseCurrencyOrSilver(bundle.itemId), bundle.itemAmount,
                                                                          CHANGE_TYPE::ADD, true);
            else DataCenter::playerInfo.UpdateItemRemainingUse(bundle.itemId, bundle.itemAmount, CHANGE_TYPE::ADD);
            MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
        }
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, bundle.itemId, bundle.itemAmount,
                                                   "GameTask");
    }
    gameObject()->SetActive(false);
}
