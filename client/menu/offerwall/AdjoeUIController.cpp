/*
 * Opens the partner's offer catalogue after an asynchronous status check, and starts the balance
 * check inherited from the base panel. ShowAdjoeOfferwall asks the SDK for its status; the reply
 * must report an initialised SDK and then available campaigns before the options are built and the
 * catalogue is requested. A status that fails either test, or a status request that fails, ends in
 * the same try-later pop-up. The callbacks capture nothing of the panel, so they don't depend on
 * it still being there when the reply arrives.
 */
#include "client/menu/offerwall/AdjoeUIController.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

namespace {

constexpr const char* kTryLater = "Silahkan coba beberapa saat lagi.";

void TryLater() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(kTryLater);
}

// The separator is added only once the result holds something: "A" and "B" give "A, B", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& states) {
    std::string out;
    for (const auto& s : states) out += (out.empty() ? "" : ", ") + s;
    return out;
}

} // namespace

services::OfferWallOptions AdjoeUIController::BuildPlaytimeOptions() {
    services::OfferWallOptions options;
    options.userId = DataCenter::playerInfo.playfabID;
    options.sdkHash = DataCenter::sdkConfig.adjoeConfig.playtimeHash;
    options.uaNetwork = "ZeLto";
    options.uaChannel = "GoldenTicketIncentive";
    options.subPublisherCleartext = "com.VORKA.ZeLto";
    options.placement = "ShopPanel";
    options.userProfile.gender = services::OfferWallUserProfile::Gender::Unknown;
    return options;
}

void AdjoeUIController::ShowAdjoeOfferwall() {
    engine::Log::Info("Playtime: Attempting to show offerwall.");
    services::OfferWall::DefaultInstance().GetStatus(
        [](const services::OfferWallStatus& status) {
            // Missing details are logged as an empty value, so the log tells them apart from a
            // plain False.
            engine::Log::Info(fmt::format("ADJOE - Current SDK Status: IsInitialized={0}, CampaignsAvailable={1}",
                                          status.isInitialized ? "True" : "False",
                                          status.details ? (status.details->campaignsAvailable ? "True" : "False") : ""));
            if (!status.isInitialized) {
                engine::Log::Warning("ADJOE - SDK is not initialized yet. Please try again in a moment.");
                TryLater();
                return;
            }
            // The details are optional, so they are tested before being read; without them the
            // campaigns count as unavailable.
            if (!status.details || !status.details->campaignsAvailable) {
                const std::string states =
                    status.details && !status.details->campaignStates.empty() ? Joined(status.details->campaignStates) : "unknown";
                engine::Log::Warning("ADJOE - Campaigns not available. State: " + states);
                TryLater();
                return;
            }
            services::OfferWall::DefaultInstance().ShowCatalogWithOptions(
                BuildPlaytimeOptions(), [] { engine::Log::Info("ADJOE - ShowCatalogWithOptions Success!"); },
                [](const services::OfferWallError& error) {
                    engine::Log::Warning("ADJOE - ShowCatalogWithOptions Error: " + error.message);
                });
        },
        [](const services::OfferWallError& error) {
            engine::Log::Warning("ADJOE - Error getting status: " + error.message);
            TryLater();
        });
}

void AdjoeUIController::PF_GetCurrency() {
    menu::Click();
    CheckBalance();
}
