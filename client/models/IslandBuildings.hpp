#pragma once
// The per-building values of an island answer, the storage and the
// regeneration, shared by the own and the scouted island.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// "building1" to "building5", in the order every island list uses.
inline constexpr std::array<const char*, 5> kIslandBuildingIds = {"building1", "building2", "building3",
                                                                  "building4", "building5"};

/// Built levels (BuildingLevel) or standing levels (BuildingState) per building.
struct BuildingValues {
    int building1 = 0;
    int building2 = 0;
    int building3 = 0;
    int building4 = 0;
    int building5 = 0;

    /// The value of "building1".."building5"; none for another id.
    std::optional<int> Get(std::string_view buildingId) const;
};

struct BuildingLevel : BuildingValues {};
struct BuildingState : BuildingValues {};

struct Storage {
    int currentAmount = 0;
    int totalAmount = 0;
    /// Decimal Unix milliseconds of the last redeem; a JSON number is kept as
    /// its digits.
    std::string lastRedeem;

    /// lastRedeem as a number; none when it is empty or not all digits.
    std::optional<int64_t> GetLastRedeemMilliseconds() const;
};

struct Regen {
    int regen = 0;
    int timeToRegenerate = 0;
    int64_t timestamp = 0;
};
