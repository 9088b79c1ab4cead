/*
 * Names, loads and releases the picture set of each island, and registers those sets with the
 * content catalogue. Registration and loading both build the key through Key, so they cannot drift
 * apart.
 */
#include "client/island/IslandAssetData.hpp"

#include <fmt/format.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/AsyncOperation.hpp"

std::string IslandAssetData::Key(int level) { return fmt::format("islandAsset_{0}", level); }

void IslandAssetData::Load(int level, std::function<void(std::shared_ptr<IslandAssetData>)> done) {
    content::ContentCatalog::Main().LoadAssetAsync<IslandAssetData>(Key(level))->OnCompleted([done](engine::AsyncOperation& op) {
        // The cast relies on the operation coming from LoadAssetAsync with this same asset type;
        // change both together.
        auto& load = static_cast<engine::AsyncOperationOf<std::shared_ptr<IslandAssetData>>&>(op);
        if (done) done(load.Status() == engine::AsyncStatus::Succeeded ? load.Result() : nullptr);
    });
}

void IslandAssetData::Release(std::shared_ptr<IslandAssetData>& asset) {
    if (asset) content::ContentCatalog::Main().ReleaseAsset(asset.get());
    // Clearing the caller's pointer makes a second Release on it do nothing.
    asset.reset();
}

std::string IslandAssetData::BuildingSprite(size_t building, int state) const {
    if (building >= buildingContent.size() || state <= 0) return {};
    const auto& levels = buildingContent[building].levelBuilding;
    // States count from 1 and the list from 0: state 3 reads levels[2], and with five levels state
    // 6 gives an empty name.
    return state <= static_cast<int>(levels.size()) ? levels[state - 1] : std::string();
}

void RegisterIslandAssets(int count) {
    for (int level = 0; level < count; ++level) {
        IslandAssetData asset;
        asset.islandBackground = fmt::format("island_bg_{0}", level);
        // The icon is that of the following island, so level 0 names "island_icon_1".
        asset.nextIslandIcon = fmt::format("island_icon_{0}", level + 1);
        // Buildings are numbered from 1 in the names: level 2, b 0, l 3 gives
        // "island2_building1_lv3".
        for (size_t b = 0; b < asset.buildingContent.size(); ++b)
            for (int l = 1; l <= 5; ++l)
                asset.buildingContent[b].levelBuilding.push_back(fmt::format("island{0}_building{1}_lv{2}", level, b + 1, l));
        content::ContentCatalog::Main().RegisterDataAsset<IslandAssetData>(IslandAssetData::Key(level), asset);
    }
}
