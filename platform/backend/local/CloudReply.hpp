#pragma once
// The reply envelope the game's cloud functions answer with, and the member
// readers their parameter checks share.
#include <optional>
#include <string>
#include <utility>

#include "platform/backend/local/LocalCloudFunction.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace backend {

/// {"code", "message", "detail"}: code 200 for success, another code and a message for a refusal.
inline Json EnvelopeJson(int code, std::string message, Json detail = Json::object()) {
    return Json{{"code", code}, {"message", std::move(message)}, {"detail", std::move(detail)}};
}

inline LocalCloudOutcome Envelope(int code, std::string message, Json detail = Json::object()) {
    return std::optional<Json>(EnvelopeJson(code, std::move(message), std::move(detail)));
}

/// The member's text; empty when it is absent or not a string.
inline std::string Text(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The JSON object in `text`; an empty object when there is none or it is not one.
inline Json ParsedObject(const std::string* text) {
    if (!text) return Json::object();
    Json parsed = jsonrecord::ParseJson(*text);
    return parsed.is_object() ? parsed : Json::object();
}

} // namespace backend
