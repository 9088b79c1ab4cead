/*
 * Checks how island JSON becomes records: first the title data with its metadata per island, then
 * the answers about the player's own and an enemy's island and the short replies to a redeem or a
 * raid. Literal texts go through ParseRecord, and the results are read back through the records'
 * own helpers, such as the lookup by island number or the conversion of the redeem time. Texts
 * that must fail are parsed into records that already hold values, which shows that a rejected
 * text changes nothing and that the error names the bad member. Mapper is expected to empty the
 * building dictionaries held beside the parsed data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/models/TitleDataJson.hpp"

namespace {

TEST(IslandTitleRecord, ParsesTuningAndMetaPerIsland) {
    IslandData island;
    std::string error;
    // The entries island2 and island10 leave out islandBaseRegen and islandStorage, and the parse
    // must still succeed.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"islandChestRedeemInterval": 3600000, "buildingUpgradeCost": 5,
        "buildingFixCost": 2, "maxShieldLimit": 3, "maxCannonLimit": 5,
        "islandMetadata": {
          "island0": {"islandName": "Pulau 1", "islandSubName": "Sabang", "islandCost": 0, "islandLevel": 0,
                      "islandBaseRegen": 1, "islandStorage": 50},
          "island2": {"islandName": "Pulau 3", "islandSubName": "Lombok", "islandCost": 90, "islandLevel": 2},
          "island10": {"islandName": "Pulau 11", "islandSubName": "Papua", "islandCost": 900, "islandLevel": 10},
          "island1": {"islandName": "Pulau 2", "islandSubName": "Bali", "islandCost": 40, "islandLevel": 1,
                      "islandBaseRegen": 2, "islandStorage": 80}}})",
                                        island, &error))
        << error;
    EXPECT_EQ(island.islandChestRedeemInterval, 3600000);
    EXPECT_EQ(IslandData::GetIslandMetaKey(3), "island3");
    // The number is turned into a key and is not a position: island1 comes fourth in the text,
    // while the second entry is island2. For the same reason 3 gives null although four islands
    // are loaded, since none has the key island3.
    ASSERT_NE(island.GetIslandMeta(1), nullptr);
    EXPECT_EQ(island.GetIslandMeta(1)->islandSubName, "Bali");
    EXPECT_EQ(island.GetIslandMeta(1)->islandCost, 40);
    EXPECT_EQ(island.GetIslandMeta(3), nullptr);
    // The islands keep the order the title data gives them.
    std::vector<std::string> order;
    // Sorting by text would give island0, island1, island10, island2, and sorting by number would
    // end with island10. The order in the text differs from both, so either kind of sorting fails
    // the check.
    for (const auto& [key, meta] : island.islandMetadata) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"island0", "island2", "island10", "island1"}));

    const size_t before = island.islandMetadata.size();
    // The error has to carry the whole path, from the outer field through the map key to the inner
    // field, so that one bad value can be found among many islands.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"islandMetadata": {"island0": {"islandCost": "free"}}})", island, &error));
    EXPECT_NE(error.find("IslandData.islandMetadata"), std::string::npos) << error;
    EXPECT_NE(error.find("[island0]"), std::string::npos) << error;
    EXPECT_NE(error.find("IslandMetaData.islandCost"), std::string::npos) << error;
    EXPECT_EQ(island.islandMetadata.size(), before);
}

TEST(IslandAnswers, TheOwnIslandAndItsClientDictionaries) {
    IslandDataStruct answer;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"code": 200, "error": "", "message": "ok", "detail": {
        "islandLevel": 1, "buildingDestroyed": 1,
        "buildingLevel": {"building1": 3, "building2": 2, "building3": 0, "building4": 5, "building5": 1},
        "buildingState": {"building1": 3, "building2": 1, "building3": 0, "building4": 5, "building5": 0},
        "storage": {"currentAmount": 12, "totalAmount": 50, "lastRedeem": "1700000000123"},
        "regen": {"regen": 4, "timeToRegenerate": 60, "timestamp": 1700000000}}})",
                                        answer, &error))
        << error;
    IslandProfile& profile = answer.detail;
    EXPECT_EQ(profile.buildingDestroyed, 1);
    EXPECT_EQ(profile.buildingLevel.Get("building4"), 5);
    EXPECT_EQ(profile.buildingState.Get("building2"), 1);
    // An unknown id gives no value rather than 0, because 0 is a real state: nothing is standing.
    EXPECT_EQ(profile.buildingState.Get("building6"), std::nullopt);
    // The time arrives as text and becomes a 64-bit number; 1700000000123 would not fit into 32
    // bits.
    EXPECT_EQ(profile.storage.GetLastRedeemMilliseconds(), 1700000000123LL);
    EXPECT_EQ(profile.regen.regen, 4);

    // Planted entries, so that the empty dictionaries below are the work of Mapper and not just
    // their initial state.
    profile.dictBuildingMax["stale"] = 9;
    profile.dictBuildingState["stale"] = 9;
    profile.Mapper();
    EXPECT_TRUE(profile.dictBuildingMax.empty());
    EXPECT_TRUE(profile.dictBuildingState.empty());

    // Damaged: standing below built; destroyed: nothing standing of a built one.
    int damaged = 0, destroyed = 0;
    for (const char* id : kIslandBuildingIds) {
        // Dereferenced without a check, so both records must know each id in kIslandBuildingIds.
        const int level = *profile.buildingLevel.Get(id);
        const int state = *profile.buildingState.Get(id);
        // building2 stands at 1 of 2 and building5 at 0 of 1, which makes two damaged, and of
        // these building5 is also destroyed. building3 has level 0 and state 0: it was never
        // built, so it counts as neither.
        if (state < level) ++damaged;
        if (state == 0 && level > 0) ++destroyed;
    }
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(destroyed, 1);
}

TEST(IslandAnswers, LastRedeemAsTextOrNumberReadsTheSame) {
    struct Case {
        const char* storage;
        // Tells whether the parse succeeds, not whether the value is a usable time: "12ab" is
        // accepted as text, while a boolean is refused.
        bool ok;
        // No value where the accepted text holds no complete number, as with an empty text, null
        // or trailing letters.
        std::optional<int64_t> ms;
    };
    const Case cases[] = {
        {R"({"lastRedeem": "1700000000123"})", true, 1700000000123LL},
        {R"({"lastRedeem": 1700000000123})", true, 1700000000123LL},
        {R"({"lastRedeem": 1700000000123.0})", true, 1700000000123LL},
        {R"({"lastRedeem": ""})", true, std::nullopt},
        {R"({"lastRedeem": null})", true, std::nullopt},
        {R"({"lastRedeem": "12ab"})", true, std::nullopt},
        {R"({"lastRedeem": true})", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage);
        Storage storage;
        // Preset to tell the outcomes apart. A refused parse must keep the "5", while null must
        // replace it, or the time would read as 5 instead of no value.
        storage.lastRedeem = "5";
        std::string error;
        EXPECT_EQ(jsonrecord::ParseRecord(c.storage, storage, &error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(storage.GetLastRedeemMilliseconds(), c.ms);
        } else {
            EXPECT_NE(error.find("Storage.lastRedeem"), std::string::npos) << error;
            EXPECT_EQ(storage.lastRedeem, "5");
        }
    }
}

TEST(IslandAnswers, ScoutRedeemRaidAndPlainReplies) {
    EnemyIslandDataStruct enemy;
    RedeemStorage redeem;
    RaidStorage raid;
    GenericStruct generic;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"code": 200, "detail": {"islandLevel": 2, "shielded": true,
        "profile": {"DisplayName": "Sari", "AvatarUrl": "{\"FEM\":1,\"AVA\":3}", "PlayerId": "E1"},
        "buildingState": {"building1": 2}, "storage": {"currentAmount": 7, "totalAmount": 30, "lastRedeem": 0}}})",
                                        enemy, &error))
        << error;
    EXPECT_TRUE(enemy.detail.shielded);
    EXPECT_EQ(enemy.detail.profile.PlayerId, "E1");
    EXPECT_EQ(enemy.detail.buildingState.building1, 2);
    // The number 0 from the text is kept as the string "0", as this field holds text whichever
    // form arrives.
    EXPECT_EQ(enemy.detail.storage.lastRedeem, "0");
    enemy.detail.dictBuildingState["building1"] = 2;
    enemy.detail.Mapper();
    EXPECT_TRUE(enemy.detail.dictBuildingState.empty());

    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"code": 200, "message": "ok", "detail": {"gain": 12}})", redeem, &error));
    EXPECT_EQ(redeem.detail.gain, 12);
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"code": 400, "error": "shielded", "message": "Pulau dilindungi"})", raid,
                                        &error));
    EXPECT_EQ(raid.code, 400);
    // A refused raid comes without a detail, so the gain keeps its initial 0.
    EXPECT_EQ(raid.detail.gain, 0);
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"code": 400, "error": "refused", "message": "action not possible when there's destroyed building"})",
        generic, &error));
    EXPECT_EQ(generic.message, "action not possible when there's destroyed building");

    // A code given as text is not converted to a number. The parse fails, and the 400 from the
    // reply before it stays in place.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"code": "200"})", generic, &error));
    EXPECT_NE(error.find("GenericStruct.code"), std::string::npos);
    EXPECT_EQ(generic.code, 400);
}

} // namespace
