/*
 * Counts a match's power-ups down and hands each use to GameManagerPVP::SetAbility, whose routine
 * later clears the running flag so that the next press is accepted.
 */
#include "client/match/AbilityManager.hpp"

#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

void AbilityManager::InitialAbility() {
    // Both values are static and outlive the component, so each match has to reset them.
    UsedAbility = 0;
    IsActiveAbility = false;
    _abilityCounter = DataCenter::Config().abilityCount;
    ShowCounter();
}

void AbilityManager::BtnAction_activeAbility() {
    if (IsActiveAbility || _abilityCounter <= 0 || GameManagerPVP::IsGameOver) return;
    UsedAbility += 1;
    // Set before SetAbility starts the routine that clears it; set afterwards, it could stay on
    // and block every later press.
    IsActiveAbility = true;
    _abilityCounter = _abilityCounter - 1;
    ShowCounter();
    if (touchEffect) touchEffect->SetActive(true);
    if (auto* manager = engine::GameObject::FindObjectOfType<GameManagerPVP>()) manager->SetAbility(true);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(global->clipAbility);
    // With two uses, the first press leaves 1 and the second leaves 0, which greys the button out.
    if (_abilityCounter <= 0)
        if (auto* button = GetComponentInChildren<ui::Button>(true)) button->interactable = false;
}

void AbilityManager::ShowCounter() {
    if (txtCounterAbility) txtCounterAbility->SetText(std::to_string(_abilityCounter.Get()));
}
