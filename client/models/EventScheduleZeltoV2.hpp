#pragma once
// The event schedule ("eventScheduleContent") with the per-event end dates of
// "eventSchedule" in gameScheduleList.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/models/EventStructureUnit.hpp"
#include "platform/engine/DateTime.hpp"

struct EventScheduleUnit {
    int64_t endDate = 0;  // Unix seconds
    std::string eventType;
    int eventVersion = 0;
    std::string futureDate;

    bool operator==(const EventScheduleUnit&) const = default;
};

struct EventSpecialTypeGroup {
    std::string groupID;
    std::string groupName;
    std::vector<std::string> memberEventIDList;
};

struct EventSpecialStructureData {
    int brandPlacementIndex = 0;
    std::string specialEventID;
    bool statusActive = false;
    std::vector<EventSpecialTypeGroup> eventTypeGroup;
};

class EventScheduleZeltoV2 {
public:
    std::string onBoardingGame;  // a game name (compared with the shown game)
    std::vector<std::string> challengeEventList;
    std::vector<std::string> generalEventList;
    std::vector<EventStructureUnit> allEventList;
    std::vector<EventSpecialStructureData> specialEventContent;
    /// Event id -> schedule; filled from "eventSchedule", not part of
    /// "eventScheduleContent".
    std::map<std::string, EventScheduleUnit, std::less<>> gameScheduleList;

    /// Shuffles generalEventList, then challengeEventList: each index swaps
    /// with one drawn from [0, n) by engine::Random, itself included.
    void ShuffleEvent();
    /// The end date of the event; 0, with a warning, when it has no entry.
    int64_t GetEndDateEvent(std::string_view eventID) const;
    /// The next run's date text; empty, with a warning, when it has no entry.
    std::string GetFutureDate(std::string_view eventID) const;
    bool IsContainEventSchedule(std::string_view eventID) const;
    /// The server clock (DataCenter::serverTime) is at or past `date`.
    static bool IsEndEvent(const engine::DateTime& date);
    static bool IsEndEvent(const engine::DateTime& date, const engine::DateTime& serverTime);
    /// True as soon as one scheduled event has ended by the server clock.
    bool CheckAllOutDateEventSpecial() const;
    bool CheckAllOutDateEventSpecial(const engine::DateTime& serverTime) const;
    bool IsAvailableSpecialEvent() const;
};
