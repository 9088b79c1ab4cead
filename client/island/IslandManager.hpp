#pragma once
// The island scene: the player's five buildings, bricks, shields, golden
// tickets, the storage and the move to the next island. Every change is a
// cloud call; after each success the island is read again ("GetIslandData")
// and redrawn, with the brick and ticket changes mirrored locally. All calls
// of a visit share one retry budget of three; when the first read has spent
// it, closing the time-out pop-up goes back to the menu.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace render {
class SpriteRenderer;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
struct IslandAssetData;
class IslandButtonScript;

class IslandManager : public engine::Component {
public:
    static constexpr const char* kDamagedRefusal = "Kamu tidak bisa mengupgrade bangunan ketika ada bangunan yang rusak";
    static constexpr const char* kLackBrick = "Kamu tidak memiliki cukup batu bata";

    int _retryCount = 3;
    bool _tutorialPanelOpenFlag = true;
    int _totalBuildingLevel = 0;
    std::string _islandId, _islandIdNext, _islandAssetId, _islandStorageInfo, _islandBuildingLevel;
    bool _isUpgradingIsland = false;
    int destroyedLevel = 0;
    std::string buildingID;
    bool isUpgradeButtonPressed = false;
    bool isRedeemButtonPressed = false;
    bool canRedeemStorage = false;

    // Scene-set.
    audio::AudioClipPtr bgmIsland, sfxBuild;
    engine::Handle<ui::Text> textGoldenTicket, textBrick, textShield, textIslandLevel, textIslandName, textRegen,
        textStorage, textBuildingTotal, textMoveBuildingTotal, textNextIslandName, textCurrentRegen, textNextRegen,
        textCurrentCapacity, textNextCapacity, textMoveCost, textRedeemAmount, textGain;
    engine::Handle<ui::Text> textCostValue[5];
    engine::Handle<ui::Button> buttonRedeem;
    engine::Handle<ui::Image> barChestProgression, barIslandProgression1, barIslandProgression2, goldenTicketPercentage;
    engine::Handle<IslandButtonScript> buildingButtons[5];
    engine::Handle<engine::GameObject> upgradeLevelIcons[5][5];
    std::string buildingUpgradeButtonImageVariants[5];
    std::string upgradeLevelIconVariants[2];
    std::string destroyedBuildingSprite;
    engine::Handle<render::SpriteRenderer> islandBG;
    engine::Handle<render::SpriteRenderer> spriteBuilding[5];
    engine::Handle<engine::GameObject> fireAnim[5];
    engine::Handle<engine::GameObject> mapLockIcons[4];
    engine::Handle<engine::GameObject> panelShade, panelInsufficientBrick, panelRedeemGoldenTicket, panelGoldenTicketGain,
        panelUpgradeIsland, panelMap, mapContent, panelBlocker, obj_ShipSailing, obj_WhiteScreen;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RunGetIslandData();
    void RunRedeemStorage();
    void RunUpgradeIsland();
    void OpenTutorialPanel();
    void OpenLackBrickPanel();
    void CloseLackBrickPanel();
    void OpenRedeemGoldenTicketPanel();
    void CloseRedeemGoldenTicketPanel();
    void OpenUpgradeIslandPanel();
    void CloseUpgradeIslandPanel();
    void OpenMapPanel();
    void CloseMapPanel();
    void ExitScene();

    // Called by the building buttons.
    void SendUpgradeBuilding(const std::string& building);
    void SendFixBuilding(const std::string& building);
    void RefreshBrickText();

private:
    void GetIslandData();
    void OnIslandData(const Json& result);
    void DrawIsland();
    void DrawBuildings();
    void UpdateRedeemState();
    void MarkIslandIntroduced();
    void ShowBanner(bool show);
    void Retry(void (IslandManager::*call)());
    void SendStorageRedeem();
    void SendUpgradeIsland();
    void UpgradeBuildingCall();
    void FixBuildingCall();
    engine::Routine EnumShipLoading();
    engine::Routine EnumShipStop();

    std::shared_ptr<IslandAssetData> _islandAssetData;
    bool _firstReadDone = false;
};
