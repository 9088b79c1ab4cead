/*
 * Keeps an append-only list of events in memory; lookups scan it from the oldest entry, and the
 * debug lines are built from it on request.
 */
#include "platform/services/Analytics.hpp"

#include <fmt/format.h>

namespace services {

// With duplicate names the first parameter wins. The pointer refers into this event's own vector,
// so it must not outlive the event or a change to its parameters.
const AnalyticsParameter* AnalyticsEvent::Find(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

Analytics& Analytics::DefaultInstance() {
    static Analytics instance;
    return instance;
}

void Analytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    events_.push_back(AnalyticsEvent{std::move(name), std::move(parameters)});
}

// Returns copies, so the result stays valid when later logging makes the event list reallocate.
std::vector<AnalyticsEvent> Analytics::EventsNamed(std::string_view name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : events_)
        if (e.name == name) out.push_back(e);
    return out;
}

std::string ToString(const AnalyticsParameter::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<int64_t>(&value)) return fmt::format("{}", *i);
    // Only the double is left here, so std::get cannot throw for a value that holds one of its
    // three types.
    return fmt::format("{}", std::get<double>(value));
}

std::vector<std::string> Analytics::DebugLines() const {
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const auto& e : events_) {
        std::string line = e.name + "(";
        for (size_t i = 0; i < e.parameters.size(); ++i) {
            // The separator goes before every parameter but the first; an event without parameters
            // gives "name()".
            if (i) line += ", ";
            line += e.parameters[i].name + "=" + ToString(e.parameters[i].value);
        }
        lines.push_back(line + ")");
    }
    return lines;
}

void Analytics::ResetForTests() {
    events_.clear();
    userId_.clear();
}

} // namespace services
