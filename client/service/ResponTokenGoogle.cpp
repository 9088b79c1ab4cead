/*
 * Converts the token answer from and to JSON through one record definition, so reading and writing
 * share the same member names.
 */
#include "client/service/ResponTokenGoogle.hpp"

#include "platform/engine/JsonRecord.hpp"

ZELTO_JSON_RECORD(ResponTokenGoogle, access_token, expires_in, refresh_token)

bool ResponTokenGoogle::Parse(std::string_view text, ResponTokenGoogle& out) { return jsonrecord::ParseRecord(text, out); }

std::string ResponTokenGoogle::ToJson() const { return jsonrecord::ToJsonText(*this); }
