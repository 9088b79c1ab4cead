/*
 * Sends one key with its JSON text to the backend and turns the two possible answers into a single
 * true or false.
 */
#include "client/models/PlayerDataSave.hpp"

#include <utility>

#include <fmt/format.h>

#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"

void SavePlayerUserData(const std::string& key, std::string jsonText, std::function<void(bool)> callback) {
    backend::UpdateUserDataRequest request;
    request.data.Set(key, std::move(jsonText));
    // Both handlers hold their own copies of `callback` and `key`, since the answer can arrive
    // after the caller's arguments are gone.
    backend::Client().UpdateUserData(
        request,
        [callback](const backend::UpdateUserDataResult&) {
            if (callback) callback(true);
        },
        [callback, key](const backend::BackendError& error) {
            engine::Log::Debug(fmt::format("Saving user data \"{}\" failed: {}", key, error.GenerateErrorReport()));
            if (callback) callback(false);
        });
}
