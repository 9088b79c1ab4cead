#pragma once
// The project's JSON value: objects keep the key order they were read or
// built in, with a hashed index for large objects (JsonObjectMap). Widely
// included headers take this light declaration; parsing code includes
// JsonRecord.hpp.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/JsonObjectMap.hpp"

using Json = nlohmann::basic_json<engine::JsonObjectMap>;
