#pragma once
// What the phone panels and the phone row share: telling the number register
// (URL_UpdateNoHP) which number to reserve or release, and writing the
// player's "phoneData", retried every 2 s until it is stored.
#include <functional>
#include <string>

#include "client/models/PhoneData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace phone {

/// A record written now (server clock) with `crrNumber` and, when not empty, a pending `newNumber`.
PhoneData Record(const std::string& crrNumber, const std::string& newNumber = {});

/// Reserves (`reserve`) or releases `number` for the player. On success `onDone`;
/// on a refusal or no answer the "Error FB" pop-up, then `onFailed`.
void Register(const std::string& number, bool reserve, std::function<void()> onDone, std::function<void()> onFailed);

/// Writes `record` as "phoneData", again every 2 s after a failure while
/// `owner` exists; once stored it becomes the local record and `onDone` runs.
void Write(engine::Handle<engine::Component> owner, PhoneData record, std::function<void()> onDone);

} // namespace phone
