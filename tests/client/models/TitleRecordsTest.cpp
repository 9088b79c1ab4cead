/*
 * Feeds JSON samples to the title-data, web-endpoint and store-purchase records and checks the
 * fields that come out, the text written back and the lookups built on top. Most tests go through
 * jsonrecord::ParseRecord into a local record; the lottery keys and the purchase payload have
 * their own entry points, because their outer form needs extra handling. Failed parses are checked
 * for the field path in the error text and for leaving the target unchanged. The tests share no
 * fixture, and the one that moves the global server clock puts it back to its minimum itself.
 */
#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// The result is dereferenced unchecked, so pass only times that a DateTime can hold.
engine::DateTime AtUnixMs(int64_t ms) { return *engine::DateTime::FromUnixMilliseconds(ms); }

// Takes the duration before the digits so that most cases can leave the digits out; the unit
// itself is filled in the order timestamp, lotto, duration.
LotterySereverKeyUnit Draw(int64_t start, int duration, std::vector<int> digits = {1, 2, 3}) {
    return LotterySereverKeyUnit{start, std::move(digits), duration};
}

// A draw ends at start + duration in milliseconds, cut to whole seconds, and is over once the
// clock reaches that end. In the truncation case 30000 + 60999 = 90999 is cut to 90000, which is
// already past at 90500. The second draw is then returned although it starts at 91000, so the
// start time plays no part in the choice.
TEST(LotteryRecords, TheCurrentDrawIsTheFirstEndingAfterTheServerClock) {
    struct Case {
        const char* name;
        std::vector<LotterySereverKeyUnit> draws;
        int64_t nowMs;
        int expectedIndex;  // -1: the empty unit
    };
    const Case cases[] = {
        {"second draw running", {Draw(0, 60000), Draw(60000, 60000)}, 90000, 1},
        {"first draw running", {Draw(0, 60000), Draw(60000, 60000)}, 30000, 0},
        {"past every end", {Draw(1000, 60000), Draw(60000, 60000)}, 200000, -1},
        {"ending exactly now is over", {Draw(30000, 60000), Draw(90000, 60000)}, 90000, 1},
        {"the end is truncated to whole seconds", {Draw(30000, 60999), Draw(91000, 60000)}, 90500, 1},
        {"no draws", {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LotterySereverKey key;
        key.SetUnits(c.draws);
        // The empty unit stands for "no draw", so callers get a value in every case and never a
        // null.
        const LotterySereverKeyUnit expected =
            c.expectedIndex < 0 ? LotterySereverKeyUnit{} : c.draws[static_cast<size_t>(c.expectedIndex)];
        EXPECT_EQ(key.GetCurrentLottery(AtUnixMs(c.nowMs)), expected);
        // The form without an argument reads this global clock and must agree with the one that is
        // given the time.
        DataCenter::serverTime = AtUnixMs(c.nowMs);
        EXPECT_EQ(key.GetCurrentLottery(), expected);
    }
    // There is no fixture to reset the clock, so the last case's time would otherwise stay visible
    // to later tests.
    DataCenter::serverTime = engine::DateTime::MinValue();
}

// The title data is a bare array while the record keeps the draws in a named member, so
// ParseTitleData has to bridge the two forms.
TEST(LotteryRecords, ParsesTheBareArrayOfTheTitleData) {
    LotterySereverKey key;
    std::string error;
    ASSERT_TRUE(key.ParseTitleData(
        R"([{"timestamp": 1700000000000, "lotto": [4, 0, 7, 1], "duration": 86400000},
            {"timestamp": 1700086400000, "lotto": [9, 9, 9, 9], "duration": 86400000}])",
        &error))
        << error;
    ASSERT_EQ(key.Units().size(), 2u);
    EXPECT_EQ(key.Units()[0].lotto, (std::vector<int>{4, 0, 7, 1}));
    EXPECT_EQ(key.Units()[1].timestamp, 1700086400000LL);
    EXPECT_EQ(key.GetNumberLength(), 4);
    // The first draw ends at 1700000000000 + 86400000 = 1700086400000, exactly where the second
    // begins, so at this later time the second is current.
    EXPECT_EQ(key.GetCurrentLottery(AtUnixMs(1700090000000LL)).timestamp, 1700086400000LL);
    // Written the way it was read: the wrapper member.
    EXPECT_EQ(Json(key).begin().key(), "lotteryServerKey");

    // A copy to compare with after three kinds of bad input: a wrong field type, an object in
    // place of the array, and text that breaks off.
    const auto before = key.Units();
    EXPECT_FALSE(key.ParseTitleData(R"([{"timestamp": "yesterday"}])", &error));
    // The error names the outer member as well as the inner field, so a bad draw can be found
    // inside the list.
    EXPECT_NE(error.find("LotterySereverKey.lotteryServerKey"), std::string::npos) << error;
    EXPECT_NE(error.find("LotterySereverKeyUnit.timestamp"), std::string::npos) << error;
    EXPECT_FALSE(key.ParseTitleData(R"({"timestamp": 1})", &error));
    EXPECT_FALSE(key.ParseTitleData(R"([{"timestamp": 1)", &error));
    EXPECT_EQ(key.Units(), before);
}

// The length comes from the first draw: six digits, although the second has one. An empty array, a
// null and a draw without digits all parse, and they report 0 with a warning.
TEST(LotteryRecords, NumberLengthIsZeroWhenThereIsNoDraw) {
    struct Case {
        const char* text;
        int length;
        bool warned;
    };
    const Case cases[] = {
        {R"([])", 0, true},
        {R"(null)", 0, true},
        {R"([{"timestamp": 5, "duration": 10}])", 0, true},
        {R"([{"lotto": [1, 2, 3, 4, 5, 6]}, {"lotto": [1]}])", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LotterySereverKey key;
        ASSERT_TRUE(key.ParseTitleData(c.text));
        testing_support::LogCapture log;
        EXPECT_EQ(key.GetNumberLength(), c.length);
        EXPECT_EQ(log.Contains("no draw digits"), c.warned);
        if (c.length == 0) {
            // In the case that has a draw, 5 + 10 = 15 ms is cut to 0 seconds, so it is already
            // over at time 0 and the empty unit comes back there too.
            EXPECT_EQ(key.GetCurrentLottery(AtUnixMs(0)), LotterySereverKeyUnit{});
        }
    }
}

TEST(LotteryRecords, ConfigAndRolloutReply) {
    LotteryConfigData config;
    ResponLotteryRollout reply;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"holdLimit": 10, "minRoll": 0, "maxRoll": 9, "rollCost": 2,
        "rewardPrefix": "lottery_prize_"})",
                                        config, &error))
        << error;
    EXPECT_EQ(config.rollCost, 2);
    EXPECT_EQ(config.rewardPrefix, "lottery_prize_");
    // The detail here is a real nested object, read in the same call; the web envelope tested
    // further down carries its detail as text and needs a second parse.
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"code": 200, "message": "ok", "detail": {"lotto": [4, 0, 1, 1], "itemId": "lottery_prize_2"}})", reply,
        &error))
        << error;
    EXPECT_EQ(reply.detail.lotto, (std::vector<int>{4, 0, 1, 1}));
    EXPECT_EQ(reply.detail.itemId, "lottery_prize_2");
}

TEST(RouletteRecord, ParsesAndWritesBack) {
    RouletteData roulette;
    std::string error;
    const char* text =
        R"({"rouletteVersion":3,"timestampVersion":1700003600,"basicRoulette":{"spinQuota":5,"spinCost":0},"premiumRoulette":{"spinQuota":2,"spinCost":150}})";
    ASSERT_TRUE(jsonrecord::ParseRecord(text, roulette, &error)) << error;
    EXPECT_EQ(roulette.timestampVersion, 1700003600);
    EXPECT_EQ(roulette.premiumRoulette.spinCost, 150);
    // The comparison is by exact text, so the sample has to stay without spaces and with its keys
    // in the order the record writes them.
    EXPECT_EQ(jsonrecord::ToJsonText(roulette), text);
}

TEST(ShopAndSurveyRecords, ParseTheirTitleData) {
    ShopDatabase shop;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"activatePlatinumTicket": true, "starterPackVersion": 2,
        "referalContent": [{"RECount": 3, "referalItemID": "ref_3", "referalName": "Tiga teman"}],
        "listStore": [{"itemId": "bundle_0", "displayName": "Paket 0"}, {"itemId": "bundle_1"}],
        "listVoucher": ["v_pulsa_10", "v_ovo_20"]})",
                                        shop, &error))
        << error;
    EXPECT_TRUE(shop.activatePlatinumTicket);
    EXPECT_EQ(shop.referalContent[0].RECount, 3);
    // Store items are looked up by position, not by id. Two entries make 0 and 1 valid, while 2
    // and -1 give null instead of reading outside the list.
    ASSERT_NE(shop.GetStoreItem(1), nullptr);
    EXPECT_EQ(shop.GetStoreItem(1)->itemId, "bundle_1");
    EXPECT_EQ(shop.GetStoreItem(2), nullptr);
    EXPECT_EQ(shop.GetStoreItem(-1), nullptr);

    SurveyList surveys;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"surveyVersion": 4, "surveyPollfish": {"surveyQuota": 3, "surveyVersion": 2,
        "activePollfish": true}, "listSurvey": [{"surveyId": "survey_a", "namaSurvey": "Survei A", "rewardId": "rw_1"}]})",
                                        surveys, &error))
        << error;
    EXPECT_EQ(surveys.surveyPollfish.surveyQuota, 3);
    EXPECT_EQ(surveys.listSurvey[0].namaSurvey, "Survei A");

    PlatinumBundleData platinum;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"ticketValue": 10, "discountPercent": 20, "originalPrice": 15000})",
                                        platinum, &error));
    EXPECT_EQ(platinum.originalPrice, 15000);
}

TEST(OtherTitleRecords, LeaderboardCampaignsAndNotifications) {
    LeaderboardHistoryPage page;
    RewardedCampaignData campaigns;
    PushNotifData notif;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"infoPeriode": "1-7 Mei", "infoTotalMC": "10.000"})", page, &error));
    // The total is text with its thousands separator, so it is kept exactly as delivered and not
    // turned into a number.
    EXPECT_EQ(page.infoTotalMC, "10.000");
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"rewardedCampaign": [
        {"campaignId": "c1", "rewardId": "rw_c1", "urlLink": "https://brand/1", "token": "t1"},
        {"campaignId": "c1", "rewardId": "rw_dup"}]})",
                                        campaigns, &error))
        << error;
    ASSERT_NE(campaigns.FindCampaign("c1"), nullptr);
    // Both entries carry the id c1 and the first in list order wins; the later duplicate can't be
    // reached by its id.
    EXPECT_EQ(campaigns.FindCampaign("c1")->rewardId, "rw_c1");
    EXPECT_EQ(campaigns.FindCampaign("c2"), nullptr);
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"title": "Hadiah", "message": "Kamu menang",
        "customData": {"iconId": 3, "timeStamp": 1700000000, "category": "prize"}})",
                                        notif, &error));
    EXPECT_EQ(notif.customData.iconId, 3);
}

TEST(SlotMachineRecords, ParseTuningAndCatalogData) {
    SlotMachineData slot;
    ItemSlotStructure cell;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"spinDelay": 1.5, "spinCost": 1, "maxSlotEXP": 100, "TSRechargeSecond": 600,
        "rowSpinSpeed": 2, "rowBounceGap": 0.3, "rowBounceSpeed": 4, "rowDelayTarget": 0.5,
        "rewardSlotContent": [{"rewardID": "slot_tg_5", "itemSlotCode": [1, 1, 1]}, {"rewardID": "slot_cannon", "itemSlotCode": [4, 4, 4]}]})",
                                        slot, &error))
        << error;
    EXPECT_EQ(slot.TSRechargeSecond, 600);
    ASSERT_EQ(slot.rewardSlotContent.size(), 2u);
    EXPECT_EQ(slot.rewardSlotContent[1].itemSlotCode, (std::vector<int>{4, 4, 4}));
    // A "multiple" cell has an empty item id and an amount of 0 of its own; what it pays is in the
    // items list, whose entries carry their own type and amount.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"type": "multiple", "itemId": "", "isJackpot": true, "amount": 0,
        "indexSpriteIcon": 2, "indexEffect": 1, "afterDelay": 0.5,
        "items": [{"itemId": "TG", "type": "currency", "amount": 5, "indexEffect": 0},
                  {"itemId": "islandBrick", "type": "item", "amount": 2, "indexEffect": 3}]})",
                                        cell, &error))
        << error;
    EXPECT_TRUE(cell.isJackpot);
    EXPECT_EQ(cell.items[1].itemId, "islandBrick");
}

TEST(WebEndpointRecords, TheEnvelopeAndThePayloadInsideIt) {
    BasicResponFirebase envelope;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"error": "", "message": "ok",
        "detail": "{\"voucherList\":[{\"displayName\":\"Pulsa 10rb\",\"consumedDate\":\"2024-05-01\",\"isSent\":true,\"itemClass\":\"Voucher\",\"voucherType\":\"pulsa\"}]}",
        "code": 200})",
                                        envelope, &error))
        << error;
    EXPECT_TRUE(envelope.IsSuccess());
    VoucherHistoryJSON history;
    // The detail is itself JSON stored as a string, so the payload needs its own parse after the
    // envelope has removed the escaping.
    ASSERT_TRUE(jsonrecord::ParseRecord(envelope.detail, history, &error)) << error;
    ASSERT_EQ(history.voucherList.size(), 1u);
    EXPECT_TRUE(history.voucherList[0].isSent);
    EXPECT_EQ(history.voucherList[0].displayName, "Pulsa 10rb");

    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"error": "invalid", "message": "Nomor sudah terdaftar", "code": 400})",
                                        envelope, &error));
    EXPECT_FALSE(envelope.IsSuccess());
    // The envelope is reused and this reply has no detail. The voucher text from the first parse
    // must be gone, so a successful parse resets absent fields instead of keeping old values.
    EXPECT_EQ(envelope.detail, "");
    EXPECT_EQ(envelope.code, 400);
}

// These records are filled by position and written in the same order, so moving a field changes
// both what the values mean here and the body that is sent.
TEST(WebEndpointRecords, RequestBodiesAreWrittenInFieldOrder) {
    PhoneDataFirebase phone{"P1", "budi@example.com", "0812345", true};
    EXPECT_EQ(jsonrecord::ToJsonText(phone),
              R"({"playerID":"P1","email":"budi@example.com","phoneNumber":"0812345","isUpdate":true})");

    // The expiry time comes before the obtained time; both are plain integers, so swapping them
    // would compile and show only in the text below.
    VoucherRedeemFirebase redeem{"P1", "inst-1", "VoucherPulsa", "v_pulsa_10", "Pulsa 10rb", "Budi Santoso",
                                 "budi@example.com", 1700600000, 1700000000, "0812345", "pulsa", "{}"};
    EXPECT_EQ(jsonrecord::ToJsonText(redeem),
              R"({"playerID":"P1","itemInstanceID":"inst-1","itemClass":"VoucherPulsa","itemID":"v_pulsa_10",)"
              R"("displayName":"Pulsa 10rb","fullName":"Budi Santoso","email":"budi@example.com",)"
              R"("expiredDate":1700600000,"obtainedDate":1700000000,"phone":"0812345","voucherType":"pulsa",)"
              R"("additionalData":"{}"})");

    ErrorAssetLog log{"P1", "Download", "lb_downloadContent", "timeout", "05/01/2024 10:00:00"};
    EXPECT_EQ(jsonrecord::ToJsonText(log),
              R"({"playerID":"P1","logHeader":"Download","logContent":"lb_downloadContent","logError":"timeout",)"
              R"("updateTime":"05/01/2024 10:00:00"})");

    SurveyFirebase survey{"P1", "survey_a", R"({"q1":"Ya"})"};
    // The answers are JSON kept as a string, so their quotes are escaped when the outer body is
    // written and the receiver has to parse them separately.
    EXPECT_EQ(jsonrecord::ToJsonText(survey), R"({"playerID":"P1","surveyID":"survey_a","resultSurvey":"{\"q1\":\"Ya\"}"})");

    // The receipt text is not valid JSON and is still written unchanged, which shows that the
    // writer treats it as an ordinary string.
    IAPHistory iap{"P1", "budi@example.com", "shop_2", "{receipt}"};
    EXPECT_EQ(jsonrecord::ToJsonText(iap),
              R"({"playerID":"P1","email":"budi@example.com","itemCode":"shop_2","receiptJSON":"{receipt}"})");
}

TEST(StorePurchaseRecords, TheJournalEntryRoundTripsInOrder) {
    PurchaseHistoryUnit entry;
    entry.isSuccessValidate = true;
    entry.writeTime = "05/01/2024 10:00:00";
    entry.shopCode = 2;
    entry.itemID = "platinum_10";
    entry.currencyCode = "IDR";
    entry.purchasePrice = 15000;
    entry.receiptJSON = "{}";
    entry.signature = "sig";
    entry.orderID = "GPA.1";
    const std::string text = jsonrecord::ToJsonText(entry);
    // The second flag was never set, yet it is written as false: default values are not left out
    // of the entry.
    EXPECT_EQ(text, R"({"isSuccessValidate":true,"isSuccessFunctionPack":false,"writeTime":"05/01/2024 10:00:00",)"
                    R"("shopCode":2,"itemID":"platinum_10","currencyCode":"IDR","purchasePrice":15000,)"
                    R"("receiptJSON":"{}","signature":"sig","orderID":"GPA.1"})");
    PurchaseHistoryUnit again;
    ASSERT_TRUE(jsonrecord::ParseRecord(text, again));
    // Reading into a new record and comparing whole values catches a field that is written but not
    // read back.
    EXPECT_EQ(again, entry);
}

TEST(StorePurchaseRecords, ThePayloadParsesItsPurchaseDataText) {
    const char* payload = R"({"signature": "sig==",
        "json": "{\"orderId\":\"GPA.1\",\"packageName\":\"id.zelto\",\"productId\":\"platinum_10\",\"purchaseTime\":1700000000123,\"purchaseState\":0,\"purchaseToken\":\"tok\"}"})";
    PayloadDataIAP data;
    std::string error;
    // FromJson does two parses in one call: the outer payload, then the text in its "json" member,
    // which fills JsonData.
    ASSERT_TRUE(PayloadDataIAP::FromJson(payload, data, &error)) << error;
    EXPECT_EQ(data.signature, "sig==");
    EXPECT_EQ(data.JsonData.productId, "platinum_10");
    // A purchase time in milliseconds is far above the 32-bit limit of 2147483647, so the field
    // has to be 64 bits wide.
    EXPECT_EQ(data.JsonData.purchaseTime, 1700000000123LL);

    GooglePurchase receipt;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"Store": "GooglePlay", "TransactionID": "GPA.1", "Payload": "..."})",
                                        receipt, &error));
    EXPECT_EQ(receipt.Store, "GooglePlay");

    const PayloadDataIAP before = data;
    // The outer object is valid and brings a new signature, but its inner text is broken, so the
    // call as a whole must fail.
    EXPECT_FALSE(PayloadDataIAP::FromJson(R"({"signature": "x", "json": "{not json"})", data, &error));
    EXPECT_NE(error.find("PayloadDataIAP.json"), std::string::npos) << error;
    EXPECT_FALSE(PayloadDataIAP::FromJson(R"({"signature": 5})", data, &error));
    EXPECT_NE(error.find("PayloadDataIAP.signature"), std::string::npos) << error;
    EXPECT_EQ(data.JsonData.orderId, before.JsonData.orderId);
    // Still "sig==" and not "x": nothing may be stored in the target until both parses have
    // succeeded.
    EXPECT_EQ(data.signature, before.signature);
}

} // namespace
