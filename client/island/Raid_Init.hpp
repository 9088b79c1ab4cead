#pragma once
// The raid canvas: scouts a random other island ("ScoutEnemy"), draws it,
// gives the player 30 s of game time to pick a building, plays the shot and
// sends "RaidStorage", which spends a cannon and pays the golden tickets the
// backend decides. A shielded island blocks the shot but is still sent (with
// no building); an island with nothing standing is raided at once. The
// canvas lives for the slot-scene visit, with one retry budget for its calls.
#include <functional>
#include <memory>
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace render {
class Animator;
class SpriteRenderer;
} // namespace render
namespace ui {
class Image;
class Text;
} // namespace ui
class ProfileAvatarFrameLoader;
struct IslandAssetData;

class Raid_Init : public engine::Component {
public:
    static constexpr int kRaidSeconds = 30;
    static constexpr const char* kTimeUp =
        "Waktu penyerangan telah habis, klik tombol 'Tutup' untuk kembali ke Game Slot";
    static constexpr const char* kRaidRefused = "Terjadi error saat mengupdate data, tap 'Tutup' untuk kembali ke game Slot";

    audio::AudioClipPtr sfxRaidInit, sfxRaidFinish, sfxRaidCannon;
    engine::Handle<ui::Text> textEnemyName, textEnemyIsland, textStorageInfo, textGoldenTicketGain, textRaidTimer;
    engine::Handle<ProfileAvatarFrameLoader> profilePicture;
    engine::Handle<render::SpriteRenderer> building[5];
    engine::Handle<render::SpriteRenderer> islandBG;
    std::string destroyedBuildingSprite;
    engine::Handle<ui::Image> barFill;
    engine::Handle<engine::GameObject> fireAnims[5];
    engine::Handle<engine::GameObject> attackPopup, panelTimer, panelBlocker;
    engine::Handle<render::Animator> attackAnimation;
    /// Runs at every end of a raid (the slot scene refreshes its counters).
    std::function<void()> onRaidEnded;

    int repeatCounter = 3;
    /// The building "RaidStorage" sends; empty sends null.
    std::string buildingID;
    bool doneRaiding = true;
    bool isSearchingEnemy = false;
    int totalLevelBuilding = 0;
    std::string islandID, islandAssetID, islandStorageInfo;

    void RunScoutEnemy();
    /// A tap on enemy building `index` (0 to 4), playing `animType`.
    void ShipAttack(int index, const std::string& animType);
    void EndRaid();
    void OnDestroy() override;

    int secondsLeft() const { return _secondsLeft; }

private:
    void SendScout();
    void OnScout(const Json& result);
    void SendRaid();
    void OnRaid(const Json& result);
    void RetryOr(void (Raid_Init::*call)(), bool scouting);
    void DrawEnemyIsland();
    engine::Routine EnumDrawLater();
    engine::Routine EnumTimer();
    engine::Routine EnumShot(int index, bool shielded);

    PlayerProfileData _enemyProfile;
    std::shared_ptr<IslandAssetData> _islandAssetData;
    int _secondsLeft = 0;
};
