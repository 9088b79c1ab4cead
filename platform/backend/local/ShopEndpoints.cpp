// URL_IAPHistory: the report of a finished store purchase, kept in memory.
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"

namespace backend {
namespace {
constexpr size_t kMaxReports = 200;
} // namespace

void RegisterShopEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/IAPHistory", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Json body = jsonrecord::ParseJson(request.body);
        if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "The report is not a JSON object");
        // The oldest report makes room before the new one goes in, so this handler keeps at most
        // 200: report 201 pushes out the first.
        if (state.iapHistoryReports.size() >= kMaxReports) state.iapHistoryReports.erase(state.iapHistoryReports.begin());
        // The raw text is stored; the parse above only checks that it is a JSON object.
        state.iapHistoryReports.push_back(request.body);
        return LocalWebResponse::Envelope(200);
    });
}

} // namespace backend
