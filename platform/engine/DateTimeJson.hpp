#pragma once
// Dates in JSON as ISO 8601 UTC text ("2024-05-01T00:00:00.000Z"), the form
// the backend sends. Heavy: include only where JSON is built or parsed.
#include <string>

#include "platform/engine/DateTime.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace engine {

inline void to_json(Json& j, const DateTime& value) { j = value.WithKind(DateTimeKind::Utc).ToIso8601(); }

inline void from_json(const Json& j, DateTime& value) {
    if (!j.is_string()) throw JsonRecordError(std::string("expected a date text, got ") + j.type_name());
    auto parsed = DateTime::ParseIso8601(j.get_ref<const std::string&>());
    if (!parsed) throw JsonRecordError("not an ISO 8601 date: " + j.get<std::string>());
    value = parsed->WithKind(DateTimeKind::Utc);
}

} // namespace engine
