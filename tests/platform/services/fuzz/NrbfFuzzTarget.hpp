#pragma once
// One fuzz input through the list reader; aborts when a result breaks the
// reader's contract. Returns the result's status.
#include <cstddef>
#include <cstdint>

#include "platform/services/NrbfReader.hpp"

services::NrbfListStatus FuzzNrbfOnce(const uint8_t* data, size_t size);
