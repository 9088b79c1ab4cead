// JSON form of the backend records: what the local backend stores and the
// test double logs. Absent parts stay absent, order is kept, bad input fails.
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"

namespace {

using namespace backend;

// Presence has to survive the trip through text. Two maps are assigned but left empty and must
// come back set, one of them checked to be still empty, while the parts that were not assigned
// must come back unset. A writer that skipped empty maps, or a reader that filled in missing ones,
// would break one half of these checks.
TEST(BackendJsonTest, CombinedInfoKeepsAbsentApartFromEmpty) {
    LoginResult login;
    login.playFabId = "P1";
    // Assigning an empty map sets the optional. Leaving this line out would make titleData absent,
    // which is a different state from empty.
    login.infoResultPayload.titleData = OrderedMap<std::string>{};
    login.infoResultPayload.userReadOnlyData = OrderedMap<UserDataRecord>{};
    const std::string text = jsonrecord::ToJsonText(login);

    LoginResult back;
    ASSERT_TRUE(jsonrecord::ParseRecord(text, back));
    const auto& info = back.infoResultPayload;
    ASSERT_TRUE(info.titleData);
    EXPECT_TRUE(info.titleData->empty());
    ASSERT_TRUE(info.userReadOnlyData);
    EXPECT_FALSE(info.userData);
    EXPECT_FALSE(info.playerProfile);
    EXPECT_FALSE(info.userInventory);
    EXPECT_FALSE(back.lastLoginTime);
}

// Both maps are filled against alphabetical order ("questNewbieData" before "constantVariable",
// "TS" before "AB"), and the result is read back by position. A container that sorts its keys
// would swap the entries and fail here.
TEST(BackendJsonTest, KeyOrderAndDatesSurviveARoundTrip) {
    GetPlayerCombinedInfoResultPayload info;
    // The value is itself JSON text, held as a string. It must return character for character, so
    // parsing and rewriting it with sorted keys, which would put qA before qZ, counts as a
    // failure.
    info.titleData = OrderedMap<std::string>{{"questNewbieData", R"({"qZ":{},"qA":{}})"}, {"constantVariable", "{}"}};
    info.userVirtualCurrency = OrderedMap<int>{{"TS", 10}, {"AB", -2}};
    info.userVirtualCurrencyRechargeTimes = OrderedMap<VirtualCurrencyRechargeTime>{
        {"AL", {5, engine::DateTime(2024, 5, 1, 0, 10, 0, 250, engine::DateTimeKind::Utc), 600}}};
    info.userInventory = std::vector<ItemInstance>{{.itemId = "c_golden_ticket_cashback", .remainingUses = 3}};

    GetPlayerCombinedInfoResultPayload back;
    ASSERT_TRUE(jsonrecord::ParseRecord(jsonrecord::ToJsonText(info), back));
    ASSERT_TRUE(back.titleData);
    EXPECT_EQ(back.titleData->at(0).first, "questNewbieData");
    EXPECT_EQ(back.titleData->at(0).second, R"({"qZ":{},"qA":{}})");
    EXPECT_EQ(back.userVirtualCurrency->at(1), (std::pair<std::string, int>{"AB", -2}));
    const auto* al = back.userVirtualCurrencyRechargeTimes->Find("AL");
    ASSERT_NE(al, nullptr);
    // The 250 in the date above is milliseconds. It has to appear as ".250" in the text, so a
    // round trip that dropped the fraction would show here.
    EXPECT_EQ(al->rechargeTime.ToIso8601(), "2024-05-01T00:10:00.250Z");
    EXPECT_EQ(al->rechargeMax, 5);
    EXPECT_EQ((*back.userInventory)[0].remainingUses, 3);
    EXPECT_FALSE((*back.userInventory)[0].purchaseDate);
}

// A reply text that must fail, and what its error names.
struct Case {
    const char* text;
    // Looked for as a substring of the error, so the rest of the wording may change freely.
    const char* fragment;
};

// An error inside a list element names the element's own record type, as in CatalogItem.itemId,
// and not the reply that holds the list.
TEST(BackendJsonTest, WrongTypesFailNamingTheRecordAndKey) {
    for (const Case& c : {Case{R"({"catalog":[{"itemId":7}]})", "CatalogItem.itemId"},
                          Case{R"({"time":"yesterday"})", "GetTimeResult.time"},
                          Case{R"({"catalog":{"a":1}})", "catalog"}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        GetCatalogItemsResult catalog;
        GetTimeResult time;
        // The reply type is chosen by searching the JSON text for "time". A new catalog case with
        // that word anywhere in it would be parsed as a GetTimeResult.
        const bool ok = std::string(c.text).find("time") != std::string::npos
                            ? jsonrecord::ParseRecord(c.text, time, &error)
                            : jsonrecord::ParseRecord(c.text, catalog, &error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// Numbers are checked before they are narrowed to int. 4294967496 is 2^32 + 200, so plain 32-bit
// truncation would turn it into a believable 200, and -2147483649 is one below the smallest 32-bit
// int. Fractions and booleans are refused as well, not rounded or converted.
TEST(BackendJsonTest, AmountsAndCountsThatDoNotFitFailTheReply) {
    for (const Case& c : {Case{R"({"virtualCurrency":{"TS":4294967496}})", "[TS]"},
                          Case{R"({"virtualCurrency":{"TS":10.5}})", "[TS]"},
                          Case{R"({"virtualCurrency":{"TS":true}})", "[TS]"},
                          Case{R"({"inventory":[{"itemId":"a","remainingUses":1e300}]})", "ItemInstance.remainingUses"},
                          Case{R"({"inventory":[{"itemId":"a","unitPrice":-2147483649}]})", "ItemInstance.unitPrice"}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        GetUserInventoryResult inventory;
        // Put in before parsing, so that a reader writing straight into its target would be
        // caught: after the failure this entry must still be there.
        inventory.virtualCurrency.Set("MC", 5);
        EXPECT_FALSE(jsonrecord::ParseRecord(c.text, inventory, &error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(*inventory.virtualCurrency.Find("MC"), 5) << "the reply is not taken in part";
    }
    GetUserInventoryResult inventory;
    // 150.0 is written as a fraction but has a whole value, so it is accepted as 150, unlike 10.5
    // above. The item also shows that a missing itemId does not fail the reply.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"virtualCurrency":{"TS":150.0},"inventory":[{"remainingUses":3}]})", inventory));
    EXPECT_EQ(*inventory.virtualCurrency.Find("TS"), 150);
    EXPECT_EQ(inventory.inventory.at(0).remainingUses, 3);
}

TEST(BackendJsonTest, RevisionSelectionReadsOnlyKnownNames) {
    ExecuteCloudScriptRequest request;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"revisionSelection":"Specific","specificRevision":12})", request));
    EXPECT_EQ(request.revisionSelection, CloudScriptRevisionOption::Specific);
    EXPECT_EQ(request.specificRevision, 12);
    std::string error;
    // The same request object is parsed into again, so it still holds Specific from the first
    // reply. The unknown name must be refused without falling back to some default option.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"revisionSelection":"Newest"})", request, &error));
    EXPECT_EQ(request.revisionSelection, CloudScriptRevisionOption::Specific) << "target changed on failure";
}

} // namespace
