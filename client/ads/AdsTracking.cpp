/*
 * Reads the retry limit afresh from the shared configuration on each call, and puts an SDK error
 * into one line of report text.
 */
#include "client/ads/AdsTracking.hpp"

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "platform/services/AdMediation.hpp"

namespace ads {

int RetryAdsLimit() { return DataCenter::configVariable ? DataCenter::configVariable->retryAdsLimit : 0; }

std::string ErrorTrackerText(const services::AdError& error) {
    return fmt::format("Code: {0}, Message: {1}", services::ToString(error.code), error.message);
}

} // namespace ads
