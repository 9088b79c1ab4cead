/*
 * Turns title-data JSON into typed records and checks what each record makes of complete, partial
 * and malformed text. ParseRecord fills a record owned by the caller and, on failure, returns
 * false with a message in the optional error string. Absent or null members stay at their zero
 * values, while a wrong type or broken syntax leaves the whole record as it was. The later tests
 * cover lookups built on parsed records, where an empty string stands for no value.
 */
#include <gtest/gtest.h>

#include "client/models/TitleDataJson.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Spellings such as maintenaceNotif and adsIntersitialThreshold are the keys the record reads, so
// correcting one only here would break the checks below. The text also serves as the filled
// starting state for the failure cases.
const char* kConstantVariable = R"({
  "showComic": true, "loginEnterDelay": 0.5, "adsIntersitialThreshold": 3, "useFirebaseAuth": true,
  "loadBannerTimeCounter": 10, "friendsLimit": 50, "friendsChallengeLimit": 5, "abilityCount": 2,
  "zeltoCoinPhoneReq": 1000, "retryAdsLimit": 3, "adsPopupTimer": 4, "phoneChangeDuration": 3,
  "allowEnterGame": true, "allowPlayHighVersion": false, "downloadRetry": 2, "isPartialDownload": true,
  "scriptVersion": 12, "scriptVersionHigher": 13, "versiKlien": "1.4.2", "versiAddressableBundle": "v7",
  "versiAddressableBundleHigher": "v8", "maintenaceNotif": "Saldo kamu disesuaikan", "whatsappContact": "62812",
  "baseBundleURL": ["https://cdn1.example", "https://cdn2.example"], "versiAssetBundle": 9,
  "defaultBannerToggle": {"menu": true, "slot": false, "island": false, "prematch": true, "endResult": true, "practice": false},
  "playStreamToggle": {"pollfishReward": false, "newbieQuestReward": true, "generateToken": true, "registerMatch": false,
                       "claimAdjoeReward": false, "claimMyChipsReward": false, "spinRoulette": true},
  "delayVariable": {"delayChallengeLimit": 60, "delaySaveNewbieQuest": 5, "delayGetFriendList": 30,
                    "delayGetFriendChallenge": 30, "delayGetMatchHistory": 20, "delayGetPrizeInventory": 15,
                    "delayCheckPrizeOfferwall": 10}
})";

TEST(ConfigVariableRecord, ParsesEveryMemberOfTheTitleData) {
    ConfigVariable config;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(kConstantVariable, config, &error)) << error;
    EXPECT_TRUE(config.showComic);
    EXPECT_FLOAT_EQ(config.loginEnterDelay, 0.5f);
    EXPECT_EQ(config.adsIntersitialThreshold, 3);
    EXPECT_EQ(config.friendsLimit, 50);
    EXPECT_EQ(config.scriptVersionHigher, 13);
    EXPECT_EQ(config.versiKlien, "1.4.2");
    EXPECT_EQ(config.maintenaceNotif, "Saldo kamu disesuaikan");
    EXPECT_EQ(config.baseBundleURL, (std::vector<std::string>{"https://cdn1.example", "https://cdn2.example"}));
    EXPECT_EQ(config.versiAssetBundle, 9);
    EXPECT_TRUE(config.defaultBannerToggle.prematch);
    EXPECT_FALSE(config.defaultBannerToggle.practice);
    EXPECT_TRUE(config.playStreamToggle.generateToken);
    EXPECT_FALSE(config.playStreamToggle.registerMatch);
    EXPECT_TRUE(config.playStreamToggle.spinRoulette);
    EXPECT_EQ(config.delayVariable.delayChallengeLimit, 60);
    EXPECT_EQ(config.delayVariable.delayCheckPrizeOfferwall, 10);

    // Writing it back and reading it again gives the same record.
    ConfigVariable again;
    // Comparing whole records also covers members without a check of their own above. A member
    // missing from both reading and writing would still compare equal, though, so a new one needs
    // a direct check as well.
    ASSERT_TRUE(jsonrecord::ParseRecord(jsonrecord::ToJsonText(config), again, &error)) << error;
    EXPECT_EQ(again, config);
}

TEST(ConfigVariableRecord, AbsentAndNullMembersKeepTheZeroValue) {
    ConfigVariable config;
    std::string error;
    // Null is accepted for a string and for a nested record alike and counts as absent, not as a
    // wrong type. A null delayVariable therefore leaves all its delays at 0.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"friendsLimit": 7, "versiKlien": null, "delayVariable": null})", config,
                                        &error))
        << error;
    EXPECT_EQ(config.friendsLimit, 7);
    EXPECT_EQ(config.versiKlien, "");
    EXPECT_TRUE(config.baseBundleURL.empty());
    // No event-stream switches: every cloud call sends the flag false.
    EXPECT_EQ(config.playStreamToggle, PlayStreamToggle{});
    EXPECT_FALSE(config.playStreamToggle.generateToken || config.playStreamToggle.registerMatch ||
                 config.playStreamToggle.spinRoulette);
    EXPECT_EQ(config.delayVariable.delayGetFriendList, 0);
}

TEST(ConfigVariableRecord, AWrongTypeFailsNamingTheKeyAndKeepsThePreviousValue) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The same nested text appears twice because one message has to name both levels: the outer
    // member that failed and the inner member that caused it. Each row looks for one of the two
    // fragments. The last row is cut off after a readable value, which must not be applied either.
    const Case cases[] = {
        {R"({"friendsLimit": "fifty"})", "ConfigVariable.friendsLimit"},
        {R"({"baseBundleURL": "https://one"})", "ConfigVariable.baseBundleURL"},
        {R"({"delayVariable": {"delayGetFriendList": "30"}})", "ConfigVariable.delayVariable"},
        {R"({"delayVariable": {"delayGetFriendList": "30"}})", "DelayVariable.delayGetFriendList"},
        {R"({"defaultBannerToggle": [true]})", "ConfigVariable.defaultBannerToggle"},
        {R"([1, 2])", "ConfigVariable"},
        {R"({"friendsLimit": 5,)", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigVariable config;
        // The record is filled first so that a partial write would show. With the text "fifty",
        // for example, friendsLimit must still be 50 afterwards, and every other member must keep
        // its value too.
        ASSERT_TRUE(jsonrecord::ParseRecord(kConstantVariable, config));
        const ConfigVariable before = config;
        std::string error;
        EXPECT_FALSE(jsonrecord::ParseRecord(c.text, config, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(config, before);
    }
}

TEST(SdkAndUrlRecords, ParseTheirTitleData) {
    SDKConfiguration sdk;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"pushNotifVersion": 4, "tapJoyToggle": true, "useOnAppQuit": true, "initAdsOnLogin": false,
            "isBannerAdaptive": false, "bannerSlotSceneToggle": true, "intersitialMenuToggle": true,
            "intersitialGamePracticeToggle": false, "forceGameTaskIntersitial": true,
            "thumbnailAdScreenName": "zelto_menu", "adjoeConfig": {"isActive": true, "playtimeHash": "h4sh"}})",
        sdk, &error))
        << error;
    EXPECT_EQ(sdk.pushNotifVersion, 4);
    EXPECT_TRUE(sdk.forceGameTaskIntersitial);
    EXPECT_EQ(sdk.thumbnailAdScreenName, "zelto_menu");
    EXPECT_TRUE(sdk.adjoeConfig.isActive);
    EXPECT_EQ(sdk.adjoeConfig.playtimeHash, "h4sh");

    URLPopupLink popup;
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"announcement": [{"urlLink": "https://a/1", "analyticID": "an1"}, {"urlLink": "https://a/2"}]})", popup,
        &error))
        << error;
    // A fatal check, because the lines below index element 1 and would read past the end of a
    // shorter list.
    ASSERT_EQ(popup.announcement.size(), 2u);
    EXPECT_EQ(popup.announcement[1].urlLink, "https://a/2");
    // The second entry has no analyticID. Defaults apply inside list elements just as they do at
    // the top level.
    EXPECT_EQ(popup.announcement[1].analyticID, "");
}

TEST(UrlDefinitionRecord, PrefersTheSecondRedeemFormAndNeverShowsTheAccessKey) {
    URLDefinition urls;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"URL_VoucherRedeem": "https://h/redeem", "URL_VoucherRedeemV2": "", "URL_UPLOADPROFILE": "https://h/up/",
            "URL_ACCESSKEY": "s3cr3t-k3y", "URL_FIREBASE_RTDB": ""})",
        urls, &error))
        << error;
    // The second form is present but empty, and the first is still used. The choice depends on the
    // text being non-empty, not on the key being there, so clearing the second form in the title
    // data brings the first one back.
    EXPECT_EQ(urls.GetVoucherRedeemUrl(), "https://h/redeem");
    urls.URL_VoucherRedeemV2 = "https://h/redeem2";
    EXPECT_EQ(urls.GetVoucherRedeemUrl(), "https://h/redeem2");

    // The debug text may reach a log, so for the access key it says only that a value is set.
    // Other members, such as the upload address, are printed in full; a new member that must stay
    // private needs the same masking.
    const std::string shown = urls.ToDebugString();
    EXPECT_EQ(shown.find("s3cr3t-k3y"), std::string::npos);
    EXPECT_NE(shown.find("URL_ACCESSKEY=(set)"), std::string::npos);
    EXPECT_NE(shown.find("https://h/up/"), std::string::npos);
}

TEST(ApplovinPlacementIdRecord, TakesTheFirstEntryOfAPlacementExactly) {
    ApplovinPlacementId ids;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"adsPlacementBanner": [{"placement": "MainMenu", "adsId": "b-1"}, {"placement": "MainMenu", "adsId": "b-2"},
                                   {"placement": "SlotScene", "adsId": "b-3"}],
            "adsPlacementIntersitial": null})",
        ids, &error))
        << error;
    struct Case {
        const char* placement;
        const char* adsId;
    };
    // MainMenu is listed twice and gives b-1, the earlier entry. The match is case-sensitive, so
    // mainmenu finds nothing, and a miss gives an empty string that callers have to test for.
    const Case cases[] = {{"MainMenu", "b-1"}, {"SlotScene", "b-3"}, {"mainmenu", ""}, {"IslandScene", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ApplovinPlacementId::FindAdsId(ids.adsPlacementBanner, c.placement), c.adsId) << c.placement;
    // The two empty lists have different causes: this one is null in the text, while the rewarded
    // video list is not mentioned at all. Searching an empty list is allowed and gives an empty
    // id.
    EXPECT_TRUE(ids.adsPlacementIntersitial.empty());
    EXPECT_EQ(ApplovinPlacementId::FindAdsId(ids.adsPlacementRewardedVideo, "Daily"), "");
}

} // namespace
