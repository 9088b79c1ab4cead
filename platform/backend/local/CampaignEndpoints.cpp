// URL_RewardedCampaign: a sponsor's page tells the service which player came
// ({"zeltoId": display name, "token": the campaign's token}). Only a token of
// a campaign of the title is taken; the grant itself is the campaign's script.
#include <string>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace backend {
namespace {

bool IsCampaignToken(const LocalBackendContent& content, const std::string& token) {
    const std::string* text = content.titleData.Find("rewardedCampaign");
    const Json data = text ? jsonrecord::ParseJson(*text) : Json();
    if (token.empty() || !data.is_object() || !data.contains("rewardedCampaign") || !data["rewardedCampaign"].is_array())
        return false;
    for (const Json& campaign : data["rewardedCampaign"])
        if (campaign.is_object() && campaign.value("token", std::string()) == token) return true;
    return false;
}

} // namespace

void RegisterCampaignEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/RewardedCampaign", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Json body = jsonrecord::ParseJson(request.body);
        const auto text = [&body](const char* member) {
            return body.is_object() && body.contains(member) && body[member].is_string() ? body[member].get<std::string>()
                                                                                          : std::string();
        };
        if (text("zeltoId").empty()) return LocalWebResponse::Envelope(400, "InvalidParams", "zeltoId kosong");
        if (!IsCampaignToken(state.content, text("token")))
            return LocalWebResponse::Envelope(400, "InvalidToken", "Token campaign tidak dikenal");
        return LocalWebResponse::Envelope(200, "", "OK");
    });
}

} // namespace backend
