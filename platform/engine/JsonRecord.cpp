#include "platform/engine/JsonRecord.hpp"

namespace jsonrecord {
namespace {

// The deepest nesting of arrays and objects in `text`, stopping once past
// `limit`. Brackets inside strings do not count; malformed text is left to the parser.
size_t NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return deepest;
}

} // namespace

Json ParseJson(std::string_view text, std::string* error, size_t maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        if (error) *error = "invalid JSON: nested deeper than " + std::to_string(maxDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() && error) *error = "invalid JSON";
    return j;
}

} // namespace jsonrecord
