/*
 * Runs a raid from the scout to the result. RunScoutEnemy sends the scout call, OnScout fills the
 * canvas from the answer, and DrawEnemyIsland starts the timer; ShipAttack, SendRaid and OnRaid
 * then carry the shot through to the gain, and EndRaid resets the canvas for the next scout. The
 * steps share the enemy's data in DataCenter::enemyIslandDataStruct. Despite its name, doneRaiding
 * is true while a shot may still be fired and false once a raid is under way.
 */
#include "client/island/SceneActions.hpp"
#include "client/island/Raid_Init.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandAssetData.hpp"
#include "client/island/IslandCall.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

using namespace sceneactions;

void Raid_Init::OnDestroy() { IslandAssetData::Release(_islandAssetData); }

void Raid_Init::RunScoutEnemy() {
    GlobalScriptScene* global = Global();
    if (global) {
        global->PlayDefaultClickButton();
        global->PlayAudioSFX2(sfxRaidInit);
    }
    if (!DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland) {
        if (global) global->ShowPopUpClose("Kamu belum mengunjungi fitur pulau, ayo kunjungi sekarang");
        return;
    }
    if (DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON) <= 0) {
        if (global)
            global->ShowPopUpClose("Kamu tidak punya meriam untuk menyerang pulau, mainkan slot dan dapatkan meriamnya");
        return;
    }
    // A second tap while a scout is out ends here. The flag is cleared by OnScout, or by RetryOr
    // when no try is left; the wait popup opened next is taken down in DrawEnemyIsland.
    if (isSearchingEnemy) return;
    if (global) global->SetPopupWait(true);
    isSearchingEnemy = true;
    SendScout();
}

// Repeats the given call while IslandCall::Retry allows it. When it gives up on a scout it also
// clears isSearchingEnemy, since otherwise RunScoutEnemy would refuse each later tap.
void Raid_Init::RetryOr(void (Raid_Init::*call)(), bool scouting) {
    if (IslandCall::Retry(repeatCounter)) {
        (this->*call)();
        return;
    }
    engine::Log::Warning(IslandCall::kTimeout);
    if (scouting) isSearchingEnemy = false;
}

void Raid_Init::SendScout() {
    // The answer may come after this component is gone; the callbacks test the handle and then do
    // nothing.
    engine::Handle<Raid_Init> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_SCOUTENEMY, nullptr,
        [self](const Json& result) {
            if (self) self->OnScout(result);
        },
        [self](const backend::BackendError&) {
            if (self) self->RetryOr(&Raid_Init::SendScout, true);
        });
}

void Raid_Init::OnScout(const Json& result) {
    EnemyIslandDataStruct& answer = DataCenter::enemyIslandDataStruct;
    // An unreadable answer is replaced by an empty one, so no values of an earlier scout are left
    // in the shared record.
    if (!jsonrecord::FromJson(result, answer)) answer = {};
    if (answer.code == 400) {
        if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(answer.message);
        isSearchingEnemy = false;
        return;
    }
    if (answer.code != 200) {
        RetryOr(&Raid_Init::SendScout, true);
        return;
    }
    EnemyIslandProfile& enemy = answer.detail;
    totalLevelBuilding = 0;
    for (const char* id : kIslandBuildingIds) totalLevelBuilding += enemy.buildingState.Get(id).value_or(0);
    islandID = IslandData::GetIslandMetaKey(enemy.islandLevel);
    islandAssetID = IslandAssetData::Key(enemy.islandLevel);
    islandStorageInfo = fmt::format("{0}/{1}", enemy.storage.currentAmount, enemy.storage.totalAmount);
    _enemyProfile = enemy.profile;
    if (ProfileAvatarFrameLoader* avatar = profilePicture.Get()) avatar->SetAvatarAndFrame(_enemyProfile, 0, "");
    SetText(textEnemyName, _enemyProfile.DisplayName);
    if (const IslandMetaData* meta = DataCenter::islandData.GetIslandMeta(enemy.islandLevel))
        SetText(textEnemyIsland, meta->islandName + " " + meta->islandSubName);
    SetText(textStorageInfo, islandStorageInfo);
    // The cast keeps the division from being a whole-number one: 150 of 600 gives 0.25 rather than
    // 0. A total of 0 gives an empty bar instead of a division by zero.
    if (ui::Image* bar = barFill.Get())
        bar->SetFillAmount(enemy.storage.totalAmount > 0 ? float(enemy.storage.currentAmount) / enemy.storage.totalAmount : 0.0f);
    if (attackAnimation) attackAnimation->gameObject()->SetActive(true);
    enemy.Mapper();
    // A building missing from the answer is entered with state 0, so EnumShot finds an entry for
    // each id.
    for (const char* id : kIslandBuildingIds) enemy.dictBuildingState[id] = enemy.buildingState.Get(id).value_or(0);
    StartCoroutine(EnumDrawLater());
    if (totalLevelBuilding == 0) {
        // Nothing stands: the raid needs no shot.
        doneRaiding = false;
        buildingID.clear();
        SendRaid();
    }
    isSearchingEnemy = false;
}

engine::Routine Raid_Init::EnumDrawLater() {
    co_await engine::WaitForSeconds(0.5f);
    engine::Handle<Raid_Init> self(this);
    IslandAssetData::Release(_islandAssetData);
    IslandAssetData::Load(DataCenter::enemyIslandDataStruct.detail.islandLevel, [self](std::shared_ptr<IslandAssetData> asset) {
        if (!self) return;
        self->_islandAssetData = std::move(asset);
        self->DrawEnemyIsland();
    });
}

void Raid_Init::DrawEnemyIsland() {
    const EnemyIslandProfile& enemy = DataCenter::enemyIslandDataStruct.detail;
    bool damagedShown = false;
    // With states 3, 0, 2 and levels 3, 2, 4 the second building is tinted, burning and drawn
    // destroyed, because its state is 0. The third is below its level too but keeps the plain
    // picture for state 2.
    for (size_t i = 0; i < kIslandBuildingIds.size(); ++i) {
        render::SpriteRenderer* renderer = building[i].Get();
        const int state = enemy.buildingState.Get(kIslandBuildingIds[i]).value_or(0);
        const int level = enemy.buildingLevel.Get(kIslandBuildingIds[i]).value_or(0);
        if (renderer) renderer->sprite = _islandAssetData ? _islandAssetData->BuildingSprite(i, state) : std::string();
        // Only the first damaged building is drawn damaged.
        if (!damagedShown && state < level) {
            damagedShown = true;
            if (renderer) {
                renderer->color = kDamagedBuilding;
                if (state == 0) renderer->sprite = destroyedBuildingSprite;
            }
            if (fireAnims[i]) fireAnims[i]->SetActive(true);
        }
    }
    if (islandBG && _islandAssetData) islandBG->sprite = _islandAssetData->islandBackground;
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
    if (panelBlocker) panelBlocker->SetActive(false);
    if (!doneRaiding) return;  // raided at once: no timer
    if (panelTimer) panelTimer->SetActive(true);
    StartCoroutine(EnumTimer());
}

engine::Routine Raid_Init::EnumTimer() {
    // Zero is shown for a second as well, so a start value of 30 takes 31 seconds before the popup
    // appears. A shot ends the countdown through StopAllCoroutines.
    for (_secondsLeft = kRaidSeconds; _secondsLeft >= 0; --_secondsLeft) {
        SetText(textRaidTimer, std::to_string(_secondsLeft));
        co_await engine::WaitForSeconds(1.0f);
    }
    engine::Handle<Raid_Init> self(this);
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(kTimeUp, [self] {
        if (self) self->EndRaid();
    });
}

void Raid_Init::ShipAttack(int index, const std::string& animType) {
    if (!doneRaiding || index < 0 || index >= 5) return;
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(sfxRaidCannon);
    // Stops the countdown so that it cannot end the raid during the shot. It must come before
    // EnumShot is started, or it would stop that routine too.
    StopAllCoroutines();
    doneRaiding = false;
    StartCoroutine(EnumShot(index, DataCenter::enemyIslandDataStruct.detail.shielded));
    if (attackAnimation) attackAnimation->Play(DataCenter::enemyIslandDataStruct.detail.shielded ? "CanonAtkBlocked" : animType);
}

engine::Routine Raid_Init::EnumShot(int index, bool shielded) {
    if (shielded) {
        co_await engine::WaitForSeconds(3.0f);
        SendRaid();
        co_return;
    }
    // This second equals RaidAttackAnimation::kFlightSeconds, so the building turns dark as the
    // ball lands; change both together. The raid call follows 4 seconds after the shot, or 3 when
    // a shield stops it.
    co_await engine::WaitForSeconds(1.0f);
    if (render::SpriteRenderer* renderer = building[index].Get()) renderer->color = kDamagedBuilding;
    if (fireAnims[index]) fireAnims[index]->SetActive(true);
    co_await engine::WaitForSeconds(3.0f);
    const auto& states = DataCenter::enemyIslandDataStruct.detail.dictBuildingState;
    const auto state = states.find(kIslandBuildingIds[index]);
    // A target whose state is already 0 leaves the id empty, and SendRaid then sends null for the
    // building.
    buildingID = state != states.end() && state->second != 0 ? kIslandBuildingIds[index] : std::string();
    SendRaid();
}

void Raid_Init::SendRaid() {
    // A shot at a shielded island names no building, whatever an earlier raid left.
    if (DataCenter::enemyIslandDataStruct.detail.shielded) buildingID.clear();
    // The id stays in the field, so a retry through RetryOr names the same building again.
    const Json parameter{{"building", buildingID.empty() ? Json(nullptr) : Json(buildingID)}};
    engine::Handle<Raid_Init> self(this);
    IslandCall::Send(
        CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_RAIDSTORAGE, &parameter,
        [self](const Json& result) {
            if (self) self->OnRaid(result);
        },
        [self](const backend::BackendError&) {
            if (self) self->RetryOr(&Raid_Init::SendRaid, false);
        });
}

void Raid_Init::OnRaid(const Json& result) {
    RaidStorage& answer = DataCenter::raidStorage;
    if (!jsonrecord::FromJson(result, answer)) answer = {};
    GlobalScriptScene* global = Global();
    engine::Handle<Raid_Init> self(this);
    // A refusal with code 400 is final and costs no cannon. Other codes but 200 go to RetryOr, and
    // a cannon is taken and the gain added only after a 200.
    if (answer.code == 400) {
        engine::Log::Info(fmt::format("Error Code: {0}, Error Title: {1}, Error Message: {2}", answer.code, answer.error,
                                      answer.message));
        if (global) global->ShowPopUpClose(kRaidRefused, [self] {
            if (self) self->EndRaid();
        });
        return;
    }
    if (answer.code != 200) {
        RetryOr(&Raid_Init::SendRaid, false);
        return;
    }
    const int gain = answer.detail.gain;
    DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON, 1, CHANGE_TYPE::DEC);
    if (global) global->PlayAudioSFX3(sfxRaidFinish);
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, gain, CHANGE_TYPE::ADD, true);
    SetText(textGoldenTicketGain, std::to_string(gain));
    if (attackPopup) attackPopup->SetActive(true);
    const std::string shield = DataCenter::enemyIslandDataStruct.detail.shielded ? "shielded" : "not_shielded";
    AnalyticEventModel::SendRaidAttackTrackerData(shield);
    AnalyticEventModel::SendRaidDefendTrackerData(shield);
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "TG", gain, "Raid");
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "TG", gain, "Raid", _enemyProfile.PlayerId);
}

// The same canvas is used for the next scout, and DrawEnemyIsland does not undo tints or fires
// itself, so they are cleared here. The blocker returns to cover the island until it is drawn
// again. onRaidEnded is called last, when the canvas is already reset and hidden.
void Raid_Init::EndRaid() {
    for (auto& fire : fireAnims)
        if (fire) fire->SetActive(false);
    if (attackPopup) attackPopup->SetActive(false);
    doneRaiding = true;
    for (auto& renderer : building)
        if (renderer) renderer->color = engine::Color::white();
    IslandAssetData::Release(_islandAssetData);
    if (panelTimer) panelTimer->SetActive(false);
    if (panelBlocker) panelBlocker->SetActive(true);
    gameObject()->SetActive(false);
    if (onRaidEnded) onRaidEnded();
}
