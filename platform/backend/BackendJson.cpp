/*
 * Converts the script revision selection to and from its name in JSON, with one name table serving
 * both directions.
 */
#include "platform/backend/BackendJson.hpp"

namespace backend {

namespace {
// Indexed by the enum's numeric value, so the order must match `CloudScriptRevisionOption`; a new
// enumerator needs a name here and a higher loop bound in `from_json`.
constexpr const char* kRevisionNames[] = {"Live", "Latest", "Specific"};
}

void to_json(Json& j, CloudScriptRevisionOption value) { j = kRevisionNames[static_cast<int>(value)]; }

// The match is exact and case-sensitive: "Latest" is found at index 1 and becomes `Latest`, while
// "latest", a number or null throws and leaves `value` untouched.
void from_json(const Json& j, CloudScriptRevisionOption& value) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (int i = 0; i < 3; ++i) {
            if (text == kRevisionNames[i]) {
                value = static_cast<CloudScriptRevisionOption>(i);
                return;
            }
        }
    }
    throw JsonRecordError("not a revision selection (Live, Latest, Specific): " + j.dump());
}

} // namespace backend
