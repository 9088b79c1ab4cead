/*
 * Exercises a table of brand placements from parsed JSON through shuffling to the selection of the
 * current content. Parsing alone selects nothing: a content becomes current through
 * SetCurrentBrandContent or ShuffleAllSecondaryBrand, and the check for an available secondary
 * brand depends on that selection. The random generator is shared by the process, so tests seed it
 * or script its draws to fix the outcome, and captured log lines show when a selection failed.
 */
#include <gtest/gtest.h>

#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// The three contents cover the cases of the availability check: one active secondary between two
// inactive ones, no secondary at all, and a single inactive one. brandLength is 0 here although
// there are three entries, so a later value of 3 can only have been counted by the shuffle.
const char* kBrandTable = R"({"campaignWaitTime": 5, "currentIndexBrand": 0, "defaultBrandIndex": 0, "brandLength": 0,
  "brandList": [
    {"useBrandPopupCampaign": false, "brandID": "brand_kopi", "currentIndexSecondary": 0,
     "primaryBrand": {"clientName": "Kopi Nusantara", "clientURL": "https://kopi.example", "objectAdsID": "", "statusActive": true},
     "secondaryBrand": [
       {"clientName": "Teh A", "objectAdsID": "sec_a", "statusActive": false},
       {"clientName": "Teh B", "objectAdsID": "sec_b", "statusActive": true},
       {"clientName": "Teh C", "objectAdsID": "sec_c", "statusActive": false}]},
    {"brandID": "brand_mie", "primaryBrand": {"clientName": "Mie Sedap"}, "secondaryBrand": []},
    {"brandID": "brand_susu", "secondaryBrand": [{"clientName": "Susu A", "objectAdsID": "sec_s", "statusActive": false}]}
  ]})";

// Uses EXPECT and not ASSERT because a fatal assertion needs a function returning void. After a
// failed parse the test therefore goes on with whatever the list holds.
BrandPlacementList Parsed() {
    BrandPlacementList list;
    std::string error;
    EXPECT_TRUE(jsonrecord::ParseRecord(kBrandTable, list, &error)) << error;
    return list;
}

TEST(BrandPlacementTable, ParsesWithNoCurrentContentYet) {
    BrandPlacementList list = Parsed();
    EXPECT_EQ(list.campaignWaitTime, 5);
    ASSERT_EQ(list.brandList.size(), 3u);
    EXPECT_EQ(list.brandList[0].primaryBrand.clientURL, "https://kopi.example");
    EXPECT_EQ(list.brandList[0].secondaryBrand[1].objectAdsID, "sec_b");
    // The text sets currentIndexBrand to 0, yet nothing is current: the parsed index is plain data
    // until a selection is made.
    EXPECT_EQ(list.currentBrandContent(), nullptr);
    EXPECT_FALSE(list.IsAvailableSecondaryBrand());
}

TEST(BrandPlacementTable, ShuffleAtSignInSelectsTheFirstContentAndResetsEveryPosition) {
    BrandPlacementList list = Parsed();
    // The seed makes the run repeatable. The resulting order is not asserted below, only that all
    // three secondaries are still there.
    engine::Random::InitState(77);
    list.ShuffleAllSecondaryBrand();
    EXPECT_EQ(list.brandLength, 3);
    EXPECT_EQ(list.currentIndexBrand, 0);
    ASSERT_NE(list.currentBrandContent(), nullptr);
    EXPECT_EQ(list.currentBrandContent()->brandID, "brand_kopi");
    // The first content was parsed with position 0, so finding -1 shows that the shuffle rewrites
    // it. As -1 is no valid index, no secondary is picked yet.
    for (const BrandPlacementContent& content : list.brandList) EXPECT_EQ(content.currentIndexSecondary, -1);
    EXPECT_EQ(list.brandList[0].secondaryBrand.size(), 3u);
    EXPECT_TRUE(list.IsAvailableSecondaryBrand());
}

TEST(BrandPlacementTable, SecondaryShuffleSwapsEachIndexWithADrawnOne) {
    BrandPlacementContent content = Parsed().brandList[0];
    // 0<->2 [C B A], 1<->0 [B C A], 2<->2 [B C A].
    engine::Random::Script({2, 0, 2});
    content.ShuffleSecondaryBrand();
    ASSERT_EQ(content.secondaryBrand.size(), 3u);
    EXPECT_EQ(content.secondaryBrand[0].objectAdsID, "sec_b");
    EXPECT_EQ(content.secondaryBrand[1].objectAdsID, "sec_c");
    EXPECT_EQ(content.secondaryBrand[2].objectAdsID, "sec_a");
    EXPECT_EQ(content.currentIndexSecondary, -1);
    // Three elements use exactly three draws. The last index draws as well, even though here it
    // swaps with itself.
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u);

    BrandPlacementContent empty;
    // Starting from 4 makes the reset visible: the position returns to -1 even when there is
    // nothing to shuffle.
    empty.currentIndexSecondary = 4;
    empty.ShuffleSecondaryBrand();
    EXPECT_TRUE(empty.secondaryBrand.empty());
    EXPECT_EQ(empty.currentIndexSecondary, -1);
}

TEST(BrandPlacementTable, SelectingAContent) {
    struct Case {
        const char* name;
        bool emptyTable;
        int index;
        const char* brandID;  // null: no current content
        bool secondaryAvailable;
    };
    const Case cases[] = {
        {"content with an active secondary", false, 0, "brand_kopi", true},
        {"content without secondaries", false, 1, "brand_mie", false},
        {"content with inactive secondaries only", false, 2, "brand_susu", false},
        {"index past the end", false, 3, nullptr, false},
        {"negative index", false, -1, nullptr, false},
        {"empty table", true, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrandPlacementList list = c.emptyTable ? BrandPlacementList{} : Parsed();
        // Selecting index 0 first gives the parsed tables a current content, so the rows expecting
        // null prove that a failed selection clears the earlier one. Log capture starts
        // afterwards, which keeps the warning this call gives on the empty table out of the
        // checks.
        list.SetCurrentBrandContent(0);
        testing_support::LogCapture log;
        list.SetCurrentBrandContent(c.index);
        // The index is stored even when it is out of range. After a request for 3 or -1 the field
        // holds that number while the current content is null, so it must not be used to index
        // brandList unchecked.
        EXPECT_EQ(list.currentIndexBrand, c.index);
        if (c.brandID) {
            ASSERT_NE(list.currentBrandContent(), nullptr);
            EXPECT_EQ(list.currentBrandContent()->brandID, c.brandID);
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_EQ(list.currentBrandContent(), nullptr);
            EXPECT_TRUE(log.Contains("no brand content at index"));
        }
        EXPECT_EQ(list.IsAvailableSecondaryBrand(), c.secondaryAvailable);
    }
}

TEST(BrandPlacementTable, AnEmptyTableShufflesToNoContent) {
    BrandPlacementList list;
    testing_support::LogCapture log;
    // The shuffle ends by selecting index 0 whatever the size, which is why an empty table
    // produces the warning for index 0.
    list.ShuffleAllSecondaryBrand();
    EXPECT_EQ(list.brandLength, 0);
    EXPECT_EQ(list.currentBrandContent(), nullptr);
    EXPECT_FALSE(list.IsAvailableSecondaryBrand());
    EXPECT_TRUE(log.Contains("no brand content at index 0"));
}

TEST(BrandPlacementTable, ACopyPointsIntoItsOwnList) {
    BrandPlacementList list = Parsed();
    list.SetCurrentBrandContent(1);
    // The copy is taken after the selection. If it kept pointing into the source list, its current
    // content would still read brand_mie after the next line instead of the changed id.
    BrandPlacementList copy = list;
    copy.brandList[1].brandID = "changed";
    EXPECT_EQ(list.currentBrandContent()->brandID, "brand_mie");
    EXPECT_EQ(copy.currentBrandContent()->brandID, "changed");
}

} // namespace
