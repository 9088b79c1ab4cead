#pragma once
// The backend's ordered key -> value lists (title data, user data, granted
// currencies) are the engine's ordered dictionary.
#include "platform/engine/OrderedDict.hpp"

namespace backend {

template <class T>
using OrderedMap = ::OrderedDict<T>;

} // namespace backend
