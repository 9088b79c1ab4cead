/*
 * Turns a block's end into local display text.
 */
#include "client/menu/profile/ProfileBlockDate.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/DeviceClock.hpp"

std::string ProfileBlockDate(int64_t blockEndUnixSeconds) {
    // Marked as UTC before the conversion, so at UTC+7 a block ending at 20:00 UTC reads 03:00 the
    // next day.
    const engine::DateTime end =
        engine::DeviceClock::ToLocal(TemporaryData::Timestamp2Date(blockEndUnixSeconds).WithKind(engine::DateTimeKind::Utc));
    return end.ToString(CONSTANT_VARIABLE::DateStringFormat);
}
