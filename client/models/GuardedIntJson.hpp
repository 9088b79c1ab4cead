#pragma once
// A guarded int reads and writes as a plain JSON integer.
#include "client/models/GuardedInt.hpp"
#include "platform/engine/JsonRecord.hpp"

template <IntegrityItem Item>
void to_json(Json& j, const GuardedInt<Item>& value) {
    j = value.Get();
}

template <IntegrityItem Item>
void from_json(const Json& j, GuardedInt<Item>& value) {
    value = j.get<int>();
}
