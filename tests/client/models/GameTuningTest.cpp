/*
 * Follows a game's JSON entry on its way to a usable tuning record: conversion of the common part,
 * the score multiplier it yields, the lookup of per-level parameters and the fallback from the
 * entry to the default tuning. A small record declared here takes the place of a real game's, so
 * ReadGameTuning is tested without depending on one game's fields. The readers for plain entry
 * members and several further tuning records are checked at the end. Where a fallback must leave a
 * message, a log capture is opened before the call and searched after it.
 */
#include <gtest/gtest.h>

#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TitleDataJson.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// A tuning record shaped as every game's: the base first, the levels last.
struct SampleLevel {
    float speed = 0.0f;
};
struct SampleGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int bonus = 0;
    std::vector<SampleLevel> difficultLevelParam;
};
// The member names double as JSON keys, and the type name heads conversion errors such as
// SampleGameAttribut.bonus. Renaming either breaks the texts and messages used in the tests below.
ZELTO_JSON_RECORD(SampleLevel, speed)
ZELTO_JSON_RECORD(SampleGameAttribut, baseGameAttribut, bonus, difficultLevelParam)

TEST(BaseGameAttributRecord, ParsesTheCommonPart) {
    BaseGameAttribut base;
    std::string error;
    // Some numbers here, such as the 9 and the 2 and 3 of the list, are JSON integers read into
    // floating-point values, which the conversion must accept.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"timeGameDuration": 60, "jackpotRequire": 10, "jackpotTreshold": 5,
        "difficultTimerMin": 4.5, "difficultTimerMax": 9, "multiplierScore": [1.5, 2, 3], "abilityDuration": 6})",
                                        base, &error))
        << error;
    EXPECT_EQ(base.timeGameDuration, 60);
    EXPECT_EQ(base.jackpotTreshold, 5);
    EXPECT_FLOAT_EQ(base.difficultTimerMin, 4.5f);
    EXPECT_FLOAT_EQ(base.difficultTimerMax, 9.0f);
    EXPECT_EQ(base.multiplierScore, (std::vector<float>{1.5f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(base.abilityDuration, 6.0f);

    // A failed parse must leave the record as it was. In the next text 1.5 converts and "2" does
    // not, so a list filled up to the error would hold one element instead of the three kept here.
    const BaseGameAttribut before = base;
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"multiplierScore": [1.5, "2"]})", base, &error));
    EXPECT_NE(error.find("BaseGameAttribut.multiplierScore"), std::string::npos) << error;
    EXPECT_EQ(base.multiplierScore, before.multiplierScore);
}

// Levels count from 1, so level 2 takes the element at index 1, which is 2.0. Level 0 and below
// mean a neutral 1.0, and a level past the third stays on 3.0.
TEST(BaseGameAttributRecord, MultiplierPerJackpotLevelUsesTheLastPastTheEnd) {
    BaseGameAttribut base;
    base.multiplierScore = {1.5f, 2.0f, 3.0f};
    struct Case {
        int level;
        float multiplier;
        // The expected result of ApplyMultiplier for a raw gain of 3, for example 6 at level 2.
        int gainOf3;
    };
    const Case cases[] = {
        {0, 1.0f, 3},  {-1, 1.0f, 3}, {1, 1.5f, 5},  // 4.5 taken up to 5
        {2, 2.0f, 6},  {3, 3.0f, 9},  {4, 3.0f, 9}, {50, 3.0f, 9},
    };
    for (const Case& c : cases) {
        // The cases share the same two checks, so the level has to be named in a failure message.
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(base.GetMultiplier(c.level), c.multiplier);
        EXPECT_EQ(base.ApplyMultiplier(3, c.level), c.gainOf3);
    }
}

// The gain is rounded up, so the precision of the product decides the result: just over 11 in
// double would come out as 12 instead of 11.
TEST(BaseGameAttributRecord, TheGainIsComputedInSinglePrecision) {
    BaseGameAttribut base;
    base.multiplierScore = {1.1f};
    // 1.1f * 10 is exactly 11 in single precision, 11.0000002 in double.
    EXPECT_EQ(base.ApplyMultiplier(10, 1), 11);
    base.multiplierScore = {1.25f};
    EXPECT_EQ(base.ApplyMultiplier(7, 1), 9);  // 8.75 -> 9
    // Rounding goes towards positive infinity and not away from zero, so a negative gain ends at
    // -8 and not at -9.
    EXPECT_EQ(base.ApplyMultiplier(-7, 1), -8);  // -8.75 -> -8
}

// An empty list has no last element to fall back on. Level 2 then gives 1.0, a gain of 7 stays 7,
// and the log tells that the list is empty.
TEST(BaseGameAttributRecord, AnEmptyMultiplierListLeavesGainsAsTheyAre) {
    testing_support::LogCapture log;
    BaseGameAttribut base;
    EXPECT_FLOAT_EQ(base.GetMultiplier(2), 1.0f);
    EXPECT_EQ(base.ApplyMultiplier(7, 2), 7);
    EXPECT_TRUE(log.Contains("multiplierScore is empty"));
}

// Levels count from 0 here, unlike those of the multiplier: level 5 of the six entries is the last
// one, 15. Level 5 of the three entries is held at the last, 22, and -1 at the first, 20.
TEST(GameTuning, LevelParameterLookup) {
    const std::vector<int> six = {10, 11, 12, 13, 14, 15};
    const std::vector<int> three = {20, 21, 22};
    const std::vector<int> none;
    struct Case {
        const std::vector<int>* list;
        int level;
        // No value means that the lookup must return a null pointer, as it does for an empty list.
        std::optional<int> expected;
    };
    const Case cases[] = {
        {&six, 0, 10},   {&six, 5, 15},   {&six, 6, 15},   {&three, 1, 21},
        {&three, 5, 22}, {&three, -1, 20}, {&none, 0, std::nullopt}, {&none, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        const int* found = GetLevelParam(*c.list, c.level);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            // A fatal check, because the next line dereferences the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, *c.expected) << c.level;
        }
    }
}

// The entry is used when it converts and has levels, otherwise the defaults are. With neither, the
// record stays as it is and None is returned.
TEST(GameTuning, ReadsTheEntryOrFallsBackToTheDefaultTuning) {
    // The duration of 45 differs from the 60 in the entries, so the value read shows which source
    // filled the record.
    const Json defaults = Json::parse(R"({"sampleGameAttribut": {"baseGameAttribut": {"timeGameDuration": 45},
        "bonus": 1, "difficultLevelParam": [{"speed": 1}, {"speed": 2}]}})");
    struct Case {
        const char* name;
        const char* entry;
        TuningSource source;
        int duration;
        // Text that the log must contain to explain the fallback; null means that nothing may be
        // logged.
        const char* why;
    };
    // An entry counts as a whole or not at all. In the "no levels" case the duration of 60
    // converts, yet 45 must come out, and one bad bonus rejects an entry whose level list is
    // readable.
    const Case cases[] = {
        {"own tuning", R"({"sampleGameAttribut": {"baseGameAttribut": {"timeGameDuration": 60}, "bonus": 3,
            "difficultLevelParam": [{"speed": 5}]}})",
         TuningSource::GameEntry, 60, nullptr},
        {"missing", R"({"gameName": "Sample"})", TuningSource::Default, 45, "missing"},
        {"does not convert", R"({"sampleGameAttribut": {"bonus": "three", "difficultLevelParam": [{}]}})",
         TuningSource::Default, 45, "SampleGameAttribut.bonus"},
        {"no levels", R"({"sampleGameAttribut": {"baseGameAttribut": {"timeGameDuration": 60}, "difficultLevelParam": []}})",
         TuningSource::Default, 45, "difficultLevelParam is empty"},
        {"entry is not an object", R"([1])", TuningSource::Default, 45, "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture of its own for each case keeps the message of one case from satisfying the
        // next.
        testing_support::LogCapture log;
        SampleGameAttribut tuning;
        EXPECT_EQ(ReadGameTuning(Json::parse(c.entry), "sampleGameAttribut", defaults, tuning), c.source);
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, c.duration);
        if (c.why) {
            EXPECT_TRUE(log.Contains(c.why));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }

    testing_support::LogCapture log;
    SampleGameAttribut kept;
    // Neither the initial 0 nor a bonus from the tunings above, so finding 99 afterwards shows
    // that the record was not touched.
    kept.bonus = 99;
    EXPECT_EQ(ReadGameTuning(Json::parse("{}"), "sampleGameAttribut", Json::object(), kept), TuningSource::None);
    EXPECT_EQ(kept.bonus, 99);
    EXPECT_TRUE(log.Contains("Default game tuning"));
}

TEST(GameDatabaseEntryReaders, MembersByName) {
    const Json entry = Json::parse(R"({"sceneName": "scene_BoxJump", "gameName": "Box Jump", "isPortraitScreen": true,
        "tutorialId": "tutorial_box"})");
    EXPECT_EQ(GameDatabaseEntry::GetText(entry, "gameName"), "Box Jump");
    EXPECT_EQ(GameDatabaseEntry::GetText(entry, GameDatabaseEntry::KEY_TUTORIAL_ID), "tutorial_box");
    EXPECT_TRUE(GameDatabaseEntry::IsPortraitScreen(entry));
    EXPECT_FLOAT_EQ(GameDatabaseEntry::GetLoadingDelay(true), 0.0f);
    EXPECT_FLOAT_EQ(GameDatabaseEntry::GetLoadingDelay(false), 1.0f);

    testing_support::LogCapture log;
    const Json landscape = Json::parse(R"({"gameName": 5, "isPortraitScreen": "yes"})");
    EXPECT_EQ(GameDatabaseEntry::GetText(landscape, "gameName"), "");
    EXPECT_EQ(GameDatabaseEntry::GetText(landscape, "tutorialId"), "");
    EXPECT_FALSE(GameDatabaseEntry::IsPortraitScreen(landscape));
    // The three unusable reads above are a number where text is due, a missing member and a text
    // where a flag is due. They give an empty text or false, and the log is the place where the
    // difference shows.
    EXPECT_EQ(log.Count("GameDatabaseEntry"), 3);
}

TEST(UnusedTuningRecords, StillConvertFromTitleData) {
    MatchGameAttribut match;
    BalanceGameAttribut balance;
    BoxEggGameAttribut egg;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"scoreIncrease": 5, "rainbowFishChance": 7,
        "difficultLevelParam": [{"boxCount": 3, "fishSpeed": 1.5, "switchDelay": 0.25, "jumpChance": 40}]})",
                                        match, &error))
        << error;
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(match.difficultLevelParam.size(), 1u);
    EXPECT_EQ(match.difficultLevelParam[0].jumpChance, 40);
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"bonusChance": 2, "difficultLevelParam": [{"beratKasur": 2.5}]})", balance,
                                        &error))
        << error;
    EXPECT_FLOAT_EQ(balance.difficultLevelParam[0].beratKasur, 2.5f);
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"eggPoint": [{"points": [1, 2], "keyPoint": 3}]})", egg, &error)) << error;
    EXPECT_EQ(egg.eggPoint[0].points, (std::vector<int>{1, 2}));

    // The arguments are positional; checking the first and the last one notices a shift in their
    // order.
    const FoodMatchParam food(4, 2.0f, 0.5f, 30);
    EXPECT_EQ(food.boxCount, 4);
    EXPECT_EQ(food.jumpChance, 30);
}

} // namespace
