#pragma once
// The analytics service, held locally: every event logged is kept with its
// parameters in the order given, for tests and the desktop's debug view.
// Nothing is sent anywhere. Main-thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// One named parameter of an event: text, 64-bit integer or double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    bool operator==(const AnalyticsParameter&) const = default;
};

/// An event as it was logged.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    /// The parameter of that name; nullptr when absent.
    const AnalyticsParameter* Find(std::string_view parameterName) const;
};

class Analytics {
public:
    Analytics() = default;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    /// The service of the running application.
    static Analytics& DefaultInstance();

    /// Records the event at once (the real service batches; nothing here waits).
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);
    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    const std::string& UserId() const { return userId_; }

    /// Every event since the last reset, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    /// The events of that name, oldest first.
    std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;
    /// One line per event, "name(p1=v1, p2=v2)", for the debug view.
    std::vector<std::string> DebugLines() const;

    void ResetForTests();

private:
    std::vector<AnalyticsEvent> events_;
    std::string userId_;
};

/// "v" for text, the decimal digits for integers, shortest round-trip for doubles.
std::string ToString(const AnalyticsParameter::Value& value);

} // namespace services
