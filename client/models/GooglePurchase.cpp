/*
 * Decodes a purchase payload in two stages, because its `json` member is itself a JSON document
 * held as text.
 */
#include "client/models/GooglePurchase.hpp"

#include "client/models/TitleDataJson.hpp"

bool PayloadDataIAP::FromJson(std::string_view text, PayloadDataIAP& out, std::string* error) {
    PayloadDataIAP payload;
    if (!jsonrecord::ParseRecord(text, payload, error)) return false;
    // An empty `json` text is accepted and skips the second stage.
    if (!payload.json.empty()) {
        std::string inner;
        if (!jsonrecord::ParseRecord(payload.json, payload.JsonData, &inner)) {
            if (error) *error = "PayloadDataIAP.json: " + inner;
            return false;
        }
    }
    out = std::move(payload);
    return true;
}
