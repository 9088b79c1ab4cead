#pragma once
// What the ad units share of the configuration and the error reports.
#include <string>

namespace services {
struct AdError;
}

namespace ads {

/// The configured number of reloads after failures (0 before the configuration is loaded).
int RetryAdsLimit();
/// "Code: {0}, Message: {1}" with the SDK's error code by name: the ad-error report's text.
std::string ErrorTrackerText(const services::AdError& error);

} // namespace ads
