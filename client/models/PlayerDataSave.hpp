#pragma once
// Saves one key of the signed-in player's user data. Background saves show
// nothing: the outcome only reaches `callback` (may be empty), true on success.
#include <functional>
#include <string>

void SavePlayerUserData(const std::string& key, std::string jsonText, std::function<void(bool)> callback);
