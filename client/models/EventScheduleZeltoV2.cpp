/*
 * Looks events up in the loaded schedule, decides whether they have ended and reorders the menu
 * lists. The end checks all meet in the two-argument IsEndEvent; the overloads without a clock
 * pass DataCenter::serverTime, so a caller can also supply its own time. ShuffleEvent changes its
 * lists in place, and the other methods only read.
 */
#include "client/models/EventScheduleZeltoV2.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"

namespace {

// Swap with any index, itself included: the menu's order relies on this draw.
void ShuffleList(std::vector<std::string>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // An empty list draws nothing and a list of three draws three times, so the list lengths
        // decide how far the random sequence advances.
        const int j = engine::Random::Range(0, n);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

} // namespace

void EventScheduleZeltoV2::ShuffleEvent() {
    ShuffleList(generalEventList);
    ShuffleList(challengeEventList);
}

int64_t EventScheduleZeltoV2::GetEndDateEvent(std::string_view eventID) const {
    auto it = gameScheduleList.find(eventID);
    if (it == gameScheduleList.end()) {
        engine::Log::Warning(fmt::format("EventScheduleZeltoV2: no schedule for event {}", eventID));
        // As Unix seconds 0 is a date in 1970, so use IsContainEventSchedule to tell a missing
        // event from a real end date.
        return 0;
    }
    return it->second.endDate;
}

std::string EventScheduleZeltoV2::GetFutureDate(std::string_view eventID) const {
    auto it = gameScheduleList.find(eventID);
    if (it == gameScheduleList.end()) {
        engine::Log::Warning(fmt::format("EventScheduleZeltoV2: no schedule for event {}", eventID));
        return {};
    }
    return it->second.futureDate;
}

bool EventScheduleZeltoV2::IsContainEventSchedule(std::string_view eventID) const {
    return gameScheduleList.find(eventID) != gameScheduleList.end();
}

bool EventScheduleZeltoV2::IsEndEvent(const engine::DateTime& date, const engine::DateTime& serverTime) {
    // The end is inclusive: an event ending at 12:00:00 has ended when the clock reads exactly
    // 12:00:00.
    return serverTime >= date;
}

bool EventScheduleZeltoV2::IsEndEvent(const engine::DateTime& date) { return IsEndEvent(date, DataCenter::serverTime); }

bool EventScheduleZeltoV2::CheckAllOutDateEventSpecial(const engine::DateTime& serverTime) const {
    for (const auto& [eventID, unit] : gameScheduleList)
        if (IsEndEvent(TemporaryData::Timestamp2Date(unit.endDate), serverTime)) return true;
    // An empty schedule also ends here.
    return false;
}

bool EventScheduleZeltoV2::CheckAllOutDateEventSpecial() const {
    return CheckAllOutDateEventSpecial(DataCenter::serverTime);
}

bool EventScheduleZeltoV2::IsAvailableSpecialEvent() const {
    // Only the active flag counts, not dates, and an empty list gives false.
    return std::any_of(specialEventContent.begin(), specialEventContent.end(),
                       [](const EventSpecialStructureData& e) { return e.statusActive; });
}
