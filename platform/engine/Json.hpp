#pragma once
// The project's JSON value: nlohmann's ordered variant, so that objects keep
// the key order they were read or built in. Widely included headers take this
// forward declaration; parsing code includes JsonRecord.hpp.
#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;
