/*
 * Builds phone records, posts a number to the register and stores the record as player data.
 * Register and Write do not call each other and report through callbacks, so the caller decides
 * their order. Register reports a failure once, while Write keeps trying and changes the local
 * record only after the save is confirmed.
 */
#include "client/menu/profile/PhoneCalls.hpp"

#include <fmt/format.h>

#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerDataSave.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Routine.hpp"

namespace phone {
namespace {

constexpr float kRetrySeconds = 2.0f;

// The owner is tested again after the wait because it may be destroyed meanwhile; the retries then
// end without onDone. The arguments are values because the coroutine outlives the call.
engine::Routine RetryWrite(engine::Handle<engine::Component> owner, PhoneData record, std::function<void()> onDone) {
    co_await engine::WaitForSeconds(kRetrySeconds);
    if (owner) Write(owner, std::move(record), std::move(onDone));
}

} // namespace

PhoneData Record(const std::string& crrNumber, const std::string& newNumber) {
    return PhoneData{.crrNumber = crrNumber,
                     .newNumber = newNumber,
                     .onRequestChange = !newNumber.empty(),
                     .updateDate = TemporaryData::Date2Timestamp(DataCenter::serverTime)};
}

void Register(const std::string& number, bool reserve, std::function<void()> onDone, std::function<void()> onFailed) {
    const PhoneDataFirebase body{DataCenter::playerInfo.playfabID, DataCenter::playerInfo.playerEmail, number, reserve};
    prize::PostEnvelope(
        DataCenter::urlDefinition.URL_UpdateNoHP, jsonrecord::ToJsonText(body),
        [onDone, onFailed](const BasicResponFirebase& answer) {
            // An answer can arrive and still be a refusal, so its error text decides, not its
            // arrival.
            if (answer.error.empty()) {
                onDone();
                return;
            }
            // The caller's clean-up takes the wait overlay down, which would hide a pop-up shown before it.
            onFailed();
            friends::Popup(fmt::format("Error FB[{}] : {}", answer.code, friends::Outside(answer.message)));
        },
        [onFailed](const std::string& why) {
            onFailed();
            friends::Popup("Error FB : " + friends::Outside(why));
        });
}

void Write(engine::Handle<engine::Component> owner, PhoneData record, std::function<void()> onDone) {
    // A retry sends the same record, so updateDate keeps the time it was built with. Once the
    // owner is gone, even a successful save leaves the local record alone and does not call
    // onDone.
    SavePlayerUserData(CONSTANT_VARIABLE::KEY_PHONE_DATA, jsonrecord::ToJsonText(record), [owner, record, onDone](bool saved) {
        if (!owner) return;
        if (!saved) {
            owner->StartCoroutine(RetryWrite(owner, record, onDone));
            return;
        }
        DataCenter::playerInfo.phoneData = record;
        onDone();
    });
}

} // namespace phone
