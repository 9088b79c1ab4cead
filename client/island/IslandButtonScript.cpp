/*
 * Handles a press on one building's button. MainButtonFunction compares the building's current
 * state with the level it had reached and picks repair, upgrade or refusal from the data last read
 * into DataCenter. A press that goes ahead sets isUpgradeButtonPressed on the shared manager,
 * sends the call through it and starts a timed animation. EnumBuildAnimation later clears that
 * flag and gives the buttons back, without waiting for the cloud answer.
 */
#include "client/island/IslandButtonScript.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace {

// An id the map does not hold counts as 0.
int DictValue(const std::map<std::string, int, std::less<>>& dict, const std::string& id) {
    const auto it = dict.find(id);
    return it != dict.end() ? it->second : 0;
}

} // namespace

// Hides the button by zero alpha rather than deactivating it, so EnumBuildAnimation has to run
// afterwards to bring it back.
void IslandButtonScript::StartBuildLook() {
    if (button) button->interactable = false;
    if (buttonImage) buttonImage->color.a = 0;
    if (buildAnim) buildAnim->SetActive(true);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && islandManager)
        global->PlayAudioSFX2(islandManager->sfxBuild);
}

void IslandButtonScript::MainButtonFunction() {
    IslandManager* manager = islandManager.Get();
    if (!manager) return;
    const IslandProfile& island = DataCenter::islandDataStruct.detail;
    const int s = DictValue(island.dictBuildingState, _buildingID);
    const int l = DictValue(island.dictBuildingMax, _buildingID);
    const IslandData& tuning = DataCenter::islandData;
    const int bricks = DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK);
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (s >= 5) return;
    // A state below the reached level means damage: state 2 of level 4 gives destroyedLevel 2, so
    // the repair needs twice buildingFixCost. The manager charges by the same destroyedLevel when
    // the answer arrives.
    if (s < l) {
        if (manager->isUpgradeButtonPressed) return;
        manager->destroyedLevel = l - s;
        if (bricks < tuning.buildingFixCost * manager->destroyedLevel) {
            if (global) global->ShowPopUpClose(IslandManager::kLackBrick);
            return;
        }
        if (exitButton) exitButton->interactable = false;
        if (redeemButton) redeemButton->interactable = false;
        manager->isUpgradeButtonPressed = true;
        if (global) global->PlayDefaultClickButton();
        manager->SendFixBuilding(_buildingID);
        StartBuildLook();
        // The damage tint and the fire go at once, ahead of the answer.
        if (buildingImage) buildingImage->color = engine::Color::white();
        if (fireAnim) fireAnim->SetActive(false);
        StartCoroutine(EnumBuildAnimation());
        return;
    }
    if (island.buildingDestroyed > 0) {
        if (global) global->ShowPopUpClose(IslandManager::kDamagedRefusal);
        return;
    }
    if (exitButton) exitButton->interactable = false;
    if (redeemButton) redeemButton->interactable = false;
    if (manager->isUpgradeButtonPressed) return;
    manager->isUpgradeButtonPressed = true;
    if (global) global->PlayDefaultClickButton();
    manager->SendUpgradeBuilding(_buildingID);
    StartBuildLook();
    StartCoroutine(EnumBuildAnimation());
}

engine::Routine IslandButtonScript::EnumBuildAnimation() {
    co_await engine::WaitForSeconds(kBuildSeconds);
    IslandManager* manager = islandManager.Get();
    if (buildAnim) buildAnim->SetActive(false);
    if (button) button->interactable = true;
    if (buttonImage) buttonImage->color.a = 1;
    if (!manager) co_return;
    manager->isUpgradeButtonPressed = false;
    if (exitButton) exitButton->interactable = true;
    if (redeemButton) redeemButton->interactable = manager->canRedeemStorage;
    const int bricks = DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK);
    const auto& states = DataCenter::islandDataStruct.detail.dictBuildingState;
    // The island may have been read again during the wait, so bricks and state are looked up
    // afresh. At state 5, or with too few bricks for an upgrade, the button stays off.
    if (button && (bricks < DataCenter::islandData.buildingUpgradeCost || DictValue(states, _buildingID) == 5))
        button->interactable = false;
}
