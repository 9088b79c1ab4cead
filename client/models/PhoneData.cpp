/*
 * Adds the configured number of days to the request time, then subtracts server time to get the
 * remaining wait.
 */
#include "client/models/PhoneData.hpp"

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"

engine::TimeSpan PhoneData::GetDuration() const {
    const engine::DateTime due =
        TemporaryData::Timestamp2Date(updateDate).AddDays(DataCenter::Config().phoneChangeDuration);
    return due - DataCenter::serverTime;
}
