#pragma once
// The reply envelope of a named cloud function: 200 is success, any other
// code a failure explained by `message`.
#include <optional>
#include <string>

#include "client/service/CloudScriptResponModel.hpp"

namespace backend {
struct ExecuteFunctionResult;
}

struct AzureFunctionResponModel : CloudScriptResponModel {
    int code = 0;

    bool IsSuccess() const { return code == 200; }

    /// Reads a reply's function result into `out` and parses its detail.
    /// False when the reply carries no result, or one that is not a JSON
    /// envelope; `out` is then a fresh envelope (code 0) and a warning is logged.
    static bool ReadResult(const backend::ExecuteFunctionResult& result, AzureFunctionResponModel& out);
};

ZELTO_JSON_RECORD(AzureFunctionResponModel, error, message, detail, code)
