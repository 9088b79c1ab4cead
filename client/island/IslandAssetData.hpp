#pragma once
// The pictures of one island (content key "islandAsset_{level}"): its
// background, the icon the move panel shows for it, and per building the
// sprite of each level (index level - 1).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Object.hpp"

namespace render {
class SpriteRenderer;
}

struct BuildingSpriteLevel {
    std::vector<std::string> levelBuilding;
};

struct IslandAssetData {
    std::string islandBackground;
    std::string nextIslandIcon;
    std::array<BuildingSpriteLevel, 5> buildingContent;

    /// "islandAsset_" followed by the level.
    static std::string Key(int level);
    /// Loads the level's asset; `done` gets none when it failed.
    static void Load(int level, std::function<void(std::shared_ptr<IslandAssetData>)> done);
    /// Gives a loaded asset back to the catalogue.
    static void Release(std::shared_ptr<IslandAssetData>& asset);
    /// The sprite of a building standing at `state` (none at 0 or past its levels).
    std::string BuildingSprite(size_t building, int state) const;
};

/// The tint of a damaged building.
inline const engine::Color kDamagedBuilding{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};

/// Registers "islandAsset_0" to "islandAsset_{count - 1}".
void RegisterIslandAssets(int count);
