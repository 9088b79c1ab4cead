#pragma once
// The end of a profile block (a name or photo block, Unix seconds) as the
// block pop-ups show it: the device's local time, "MM/dd/yyyy HH:mm:ss".
#include <cstdint>
#include <string>

std::string ProfileBlockDate(int64_t blockEndUnixSeconds);
