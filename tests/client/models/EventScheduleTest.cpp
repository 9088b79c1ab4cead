/*
 * Covers the event schedule, its end dates and the priced tiers that events refer to. One schedule
 * record is filled from two separate texts, the content and the end dates keyed by event id, and
 * lookups by id then work on the combined record. Whether an event has ended is judged against a
 * time passed in or against the static server clock in DataCenter. Shuffling draws from the
 * process-wide random generator, so those tests script or seed it before each call.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Two events share game_box but refer to different properties, so the game id alone does not
// identify an event. Some entries leave out isEkslusifContent, which the parser must accept.
const char* kScheduleContent = R"({
  "onBoardingGame": "Box Jump",
  "challengeEventList": ["ev_box", "ev_chicken"],
  "generalEventList": ["ev_box", "ev_chicken", "ev_jewel"],
  "allEventList": [
    {"eventID": "ev_box", "eventPropertyRefId": "prop_A", "gameID": "game_box", "leaderboardID": "", "isEkslusifContent": false},
    {"eventID": "ev_chicken", "eventPropertyRefId": "prop_A", "gameID": "game_chicken", "leaderboardID": "lb_chicken"},
    {"eventID": "ev_jewel", "eventPropertyRefId": "prop_B", "gameID": "game_box", "leaderboardID": ""}
  ],
  "specialEventContent": [
    {"brandPlacementIndex": 1, "specialEventID": "sp_1", "statusActive": false,
     "eventTypeGroup": [{"groupID": "g1", "groupName": "Harian", "memberEventIDList": ["ev_box", "ev_jewel"]}]}
  ]
})";

// An object keyed by event id, not a list. ev_chicken appears in the content above but is left out
// here, which makes it the example of a known event without a schedule. ev_jewel omits its type
// and version.
const char* kSchedule = R"({
  "ev_box": {"endDate": 1700000000, "eventType": "special", "eventVersion": 2, "futureDate": "1 Desember"},
  "ev_jewel": {"endDate": 1800000000, "futureDate": "5 Januari"}
})";

// The conversion result is dereferenced unchecked, so pass only seconds that a DateTime can
// represent.
engine::DateTime AtUnix(int64_t seconds) { return *engine::DateTime::FromUnixSeconds(seconds); }

TEST(EventScheduleRecord, ParsesTheScheduleContentInOrderAndTheEndDatesApart) {
    EventScheduleZeltoV2 schedule;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(kScheduleContent, schedule, &error)) << error;
    EXPECT_EQ(schedule.onBoardingGame, "Box Jump");
    EXPECT_EQ(schedule.generalEventList, (std::vector<std::string>{"ev_box", "ev_chicken", "ev_jewel"}));
    ASSERT_EQ(schedule.allEventList.size(), 3u);
    EXPECT_EQ(schedule.allEventList[1].eventID, "ev_chicken");
    EXPECT_EQ(schedule.allEventList[1].leaderboardID, "lb_chicken");
    EXPECT_EQ(schedule.allEventList[2].gameID, "game_box");
    ASSERT_EQ(schedule.specialEventContent.size(), 1u);
    EXPECT_EQ(schedule.specialEventContent[0].brandPlacementIndex, 1);
    EXPECT_EQ(schedule.specialEventContent[0].eventTypeGroup[0].memberEventIDList[1], "ev_jewel");
    // The content text never fills this map. The end dates need the separate parse that follows,
    // into the same record.
    EXPECT_TRUE(schedule.gameScheduleList.empty());

    ASSERT_TRUE(ParseGameScheduleList(kSchedule, schedule, &error)) << error;
    ASSERT_EQ(schedule.gameScheduleList.size(), 2u);
    EXPECT_EQ(schedule.gameScheduleList.at("ev_box").eventVersion, 2);

    // A broken "eventSchedule" leaves the schedule that was there.
    const auto before = schedule.gameScheduleList;
    EXPECT_FALSE(ParseGameScheduleList(R"({"ev_box": {"endDate": "soon"}})", schedule, &error));
    // The message gives the event id in brackets as well as the record member, so a bad entry can
    // be found in a long schedule.
    EXPECT_NE(error.find("[ev_box]"), std::string::npos) << error;
    EXPECT_NE(error.find("EventScheduleUnit.endDate"), std::string::npos) << error;
    EXPECT_FALSE(ParseGameScheduleList(R"(["ev_box"])", schedule, &error));
    // This text breaks off after the first key. Like a wrong member type or a list in place of the
    // object, it must fail before the stored map is touched.
    EXPECT_FALSE(ParseGameScheduleList(R"({"ev_box": )", schedule, &error));
    EXPECT_EQ(schedule.gameScheduleList, before);
}

TEST(EventScheduleRecord, EndDateLookups) {
    EventScheduleZeltoV2 schedule;
    ASSERT_TRUE(ParseGameScheduleList(kSchedule, schedule));
    struct Case {
        const char* eventID;
        bool contained;
        int64_t endDate;
        const char* futureDate;
    };
    // Ids are case-sensitive, so EV_BOX is unknown. A miss gives 0 and an empty text, and the
    // containment check is what tells a missing event apart from one that really has those values.
    const Case cases[] = {
        {"ev_box", true, 1700000000, "1 Desember"},
        {"ev_jewel", true, 1800000000, "5 Januari"},
        {"ev_chicken", false, 0, ""},
        {"EV_BOX", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventID);
        testing_support::LogCapture log;
        EXPECT_EQ(schedule.IsContainEventSchedule(c.eventID), c.contained);
        EXPECT_EQ(schedule.GetEndDateEvent(c.eventID), c.endDate);
        EXPECT_EQ(schedule.GetFutureDate(c.eventID), c.futureDate);
        // The containment check is silent, while the end date and future date lookups each warn,
        // which makes two lines for an unknown event.
        EXPECT_EQ(log.Count("no schedule for event"), c.contained ? 0 : 2);
    }
}

TEST(EventScheduleRecord, EndOfEventChecksAgainstTheServerClock) {
    struct Case {
        const char* name;
        std::vector<int64_t> endDates;
        int64_t now;
        bool anyEnded;
    };
    // The end is inclusive: at time 1000 an event ending at 1000 is over, while one ending at 1001
    // is not. A single ended event is enough for true, wherever it stands, and an empty schedule
    // gives false.
    const Case cases[] = {
        {"empty schedule", {}, 1000, false},
        {"all in the future", {2000, 3000}, 1000, false},
        {"one past, one future", {3000, 500}, 1000, true},
        {"ending exactly now", {1000}, 1000, true},
        {"one second before the end", {1001}, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventScheduleZeltoV2 schedule;
        for (size_t i = 0; i < c.endDates.size(); ++i)
            schedule.gameScheduleList["ev" + std::to_string(i)] = EventScheduleUnit{c.endDates[i], "", 0, ""};
        EXPECT_EQ(schedule.CheckAllOutDateEventSpecial(AtUnix(c.now)), c.anyEnded);
        // The overload without an argument reads the static server clock, so it has to be set
        // first. Both forms must give the same answer.
        DataCenter::serverTime = AtUnix(c.now);
        EXPECT_EQ(schedule.CheckAllOutDateEventSpecial(), c.anyEnded);
    }

    const engine::DateTime now = AtUnix(5000);
    DataCenter::serverTime = now;
    EXPECT_TRUE(EventScheduleZeltoV2::IsEndEvent(now));
    // Repeats the boundary at a resolution of one millisecond: an end equal to the clock or just
    // before it counts as over, and one just after it does not.
    EXPECT_TRUE(EventScheduleZeltoV2::IsEndEvent(now.AddMilliseconds(-1)));
    EXPECT_FALSE(EventScheduleZeltoV2::IsEndEvent(now.AddMilliseconds(1)));
    // This test has no fixture to clean up after it, so the static clock is put back to its
    // initial value by hand for the tests that run later.
    DataCenter::serverTime = engine::DateTime::MinValue();
}

TEST(EventScheduleRecord, SpecialEventAvailability) {
    struct Case {
        std::vector<bool> active;
        bool available;
    };
    // One active entry is enough, and the row with false before true shows that the search goes on
    // past an inactive first entry.
    const Case cases[] = {{{}, false}, {{false, false}, false}, {{false, true}, true}, {{true}, true}};
    for (const Case& c : cases) {
        EventScheduleZeltoV2 schedule;
        for (bool a : c.active) schedule.specialEventContent.push_back(EventSpecialStructureData{0, "sp", a, {}});
        EXPECT_EQ(schedule.IsAvailableSpecialEvent(), c.available) << c.active.size();
    }
}

TEST(EventScheduleRecord, ShuffleSwapsEachIndexWithADrawnOneItselfIncluded) {
    EventScheduleZeltoV2 schedule;
    schedule.generalEventList = {"a", "b", "c"};
    schedule.challengeEventList = {"x", "y"};
    // General: 0<->2 [c b a], 1<->1 [c b a], 2<->1 [c a b]; challenge: 0<->1 [y x], 1<->1 [y x].
    engine::Random::Script({2, 1, 1, 1, 1});
    // The general list takes the first three draws and the challenge list the remaining two.
    // Shuffling the lists in the other order would use the same five draws but give different
    // results, for scripts and for seeds alike.
    schedule.ShuffleEvent();
    EXPECT_EQ(schedule.generalEventList, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(schedule.challengeEventList, (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u);

    // A draw of the index itself leaves the list as it is.
    engine::Random::Script({0, 1, 2, 0, 1});
    schedule.generalEventList = {"a", "b", "c"};
    schedule.challengeEventList = {"x", "y"};
    schedule.ShuffleEvent();
    EXPECT_EQ(schedule.generalEventList, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(schedule.challengeEventList, (std::vector<std::string>{"x", "y"}));

    // Empty and one-element lists draw once per element and stay as they are.
    engine::Random::ClearScript();
    // With the script cleared, the draws come from the generator again. The outcome is still
    // fixed, since the only index in a list of one is 0.
    schedule.generalEventList = {};
    schedule.challengeEventList = {"only"};
    schedule.ShuffleEvent();
    EXPECT_TRUE(schedule.generalEventList.empty());
    EXPECT_EQ(schedule.challengeEventList, (std::vector<std::string>{"only"}));

    // Seeded: a permutation of the same ids, the same for the same seed.
    engine::Random::InitState(1234);
    EventScheduleZeltoV2 a;
    a.generalEventList = {"e1", "e2", "e3", "e4", "e5", "e6"};
    a.ShuffleEvent();
    // The generator must be seeded again, because the first shuffle advanced its shared state.
    // Without this, b would continue the sequence and could end in another order than a.
    engine::Random::InitState(1234);
    EventScheduleZeltoV2 b;
    b.generalEventList = {"e1", "e2", "e3", "e4", "e5", "e6"};
    b.ShuffleEvent();
    EXPECT_EQ(a.generalEventList, b.generalEventList);
    // Two equal lists could still have lost or repeated the same id. Sorting a copy and comparing
    // it with the full set rules that out.
    auto sorted = a.generalEventList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "e6"}));
}

TEST(EventPropertyRecord, TiersByIdAndTheZeroTier) {
    EventPropertyData data;
    std::string error;
    // The id p1 occurs twice on purpose, and the later tiers leave out several members to exercise
    // the defaults.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"propertyData": [
        {"contentRuleId": "rule_1", "prizePool": 1000, "propertyName": "Duel 1", "propertyId": "p1",
         "propertyType": "DUEL", "isActive": true, "lotteryKey": 1, "ticketCost": {"TG": 1, "TP": 0}},
        {"propertyName": "Rumble", "propertyId": "p2", "propertyType": "RUMBLE", "isActive": true,
         "ticketCost": {"TG": 3, "TP": 1}},
        {"propertyName": "Second p1", "propertyId": "p1"}]})",
                                        data, &error))
        << error;

    const PropertyEventUnit first = data.GetPropertyById("p1");
    // The earlier of the two p1 tiers wins, so the order in the title data decides between
    // duplicates.
    EXPECT_EQ(first.propertyName, "Duel 1");
    EXPECT_EQ(first.ticketCost.TG, 1);
    EXPECT_TRUE(first.IsPropertyType(PROPERTY_TYPE::DUEL));
    // The braces fill TG first and TP second, so this is a cost of 3 TG and 1 TP.
    EXPECT_EQ(data.GetPropertyById("p2").ticketCost, (TicketCostData{3, 1}));
    EXPECT_TRUE(data.GetPropertyById("p2").IsPropertyType(PROPERTY_TYPE::RUMBLE));

    // Ids that differ in case and the empty id count as misses too. A miss returns a default tier,
    // inactive and costing nothing, so a caller should look at isActive before relying on the
    // cost.
    for (const char* id : {"p3", "P1", ""}) {
        const PropertyEventUnit none = data.GetPropertyById(id);
        EXPECT_EQ(none, PropertyEventUnit{}) << id;
        EXPECT_FALSE(none.isActive);
        EXPECT_EQ(none.ticketCost.TG, 0);
        EXPECT_EQ(none.ticketCost.TP, 0);
    }
}

TEST(EventPropertyRecord, DebugLinesNameEveryMember) {
    // The values are assigned by position and four of them are strings, so reordering the struct's
    // members would still compile but put the ids in the wrong places.
    EventStructureUnit event{"ev_box", "prop_A", "game_box", "lb_box", false};
    PropertyEventUnit tier;
    tier.propertyId = "p1";
    tier.ticketCost = TicketCostData{2, 1};
    testing_support::LogCapture log;
    event.DebugAll();
    tier.DebugAll();
    // Each check looks for a member name together with its value, so a line that paired a name
    // with another member's value would fail.
    EXPECT_TRUE(log.Contains("eventPropertyRefId : prop_A"));
    EXPECT_TRUE(log.Contains("leaderboardID : lb_box"));
    EXPECT_TRUE(log.Contains("propertyId : p1"));
    EXPECT_TRUE(log.Contains("TG : 2"));
    EXPECT_TRUE(log.Contains("TP : 1"));
}

TEST(EventPropertyRecord, PropertyTypeNames) {
    // Writing a type and parsing it again must give the same type, which keeps the two functions
    // in step. A new type should be added to this list.
    for (PROPERTY_TYPE t : {PROPERTY_TYPE::DUEL, PROPERTY_TYPE::RUMBLE, PROPERTY_TYPE::PRACTICE})
        EXPECT_EQ(ParsePropertyType(ToString(t)), t);
    // The match is case-sensitive, and an unknown name gives an empty optional instead of falling
    // back to one of the types.
    EXPECT_EQ(ParsePropertyType("duel"), std::nullopt);
    EXPECT_EQ(ParsePropertyType(""), std::nullopt);
}

} // namespace
