/*
 * Serialises the record to JSON text through the shared jsonrecord helper.
 */
#include "client/models/GameTimeAnalytic.hpp"

#include "client/models/TitleDataJson.hpp"

std::string GameTimeAnalytic::ToJsonText() const { return jsonrecord::ToJsonText(*this); }
