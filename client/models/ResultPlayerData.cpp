/*
 * Converts match statuses to and from the lower-case text that ResultPlayerData keeps in its
 * status field.
 */
#include "client/models/ResultPlayerData.hpp"

const char* ToString(STATUS_MATCH status) {
    switch (status) {
        case STATUS_MATCH::pending: return "pending";
        case STATUS_MATCH::win: return "win";
        case STATUS_MATCH::lose: return "lose";
        case STATUS_MATCH::draw: return "draw";
        case STATUS_MATCH::ready: return "ready";
        case STATUS_MATCH::waiting: return "waiting";
    }
    return "";
}

// Tries each status through ToString, so a new status needs a case there and an entry in this
// list.
std::optional<STATUS_MATCH> ParseStatusMatch(std::string_view text) {
    for (STATUS_MATCH s : {STATUS_MATCH::pending, STATUS_MATCH::win, STATUS_MATCH::lose, STATUS_MATCH::draw,
                           STATUS_MATCH::ready, STATUS_MATCH::waiting})
        if (text == ToString(s)) return s;
    return std::nullopt;
}
