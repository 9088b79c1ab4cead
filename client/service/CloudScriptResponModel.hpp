#pragma once
// The reply envelope of the cloud functions. Parsing code only: it carries
// JSON values, so it includes the full JSON header.
#include <string>

#include "platform/engine/JsonRecord.hpp"

/// The legacy script route's reply; the base of the function envelope.
struct CloudScriptResponModel {
    std::string error;    // legacy route only: empty means success
    std::string message;
    Json detail;          // the function's result, usually an object
    Json detailJObject = Json::object();  // filled by ParseDetail, never read from JSON

    /// Sets `detailJObject` to `detail` as a JSON object; false, leaving it an
    /// empty object, when there is no detail or it is not an object.
    bool ParseDetail();
};

ZELTO_JSON_RECORD(CloudScriptResponModel, error, message, detail)
