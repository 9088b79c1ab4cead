#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace backend {
namespace {

// Logs beyond this many drop the oldest: a client in a failing loop must not
// grow the server without bound.
constexpr size_t kMaxAssetErrorLogs = 200;

// A bare file name: nothing that could leave the folder.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

} // namespace

LocalWebResponse FileResponse(const std::filesystem::path& path, std::string_view contentType, std::string_view missing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return LocalWebResponse::Envelope(404, "NotFound", missing);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return LocalWebResponse{200, std::string(contentType), bytes.str()};
}

void RegisterWebEndpoints(LocalBackend& backend) {
    RegisterContentEndpoints(backend);
    RegisterProfileEndpoints(backend);
}

void RegisterContentEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/LogAssetError", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "The log is not a JSON object");
        if (state.assetErrorLogs.size() >= kMaxAssetErrorLogs) state.assetErrorLogs.erase(state.assetErrorLogs.begin());
        state.assetErrorLogs.push_back(request.body);
        return LocalWebResponse::Envelope(200);
    });
    backend.RegisterWebEndpoint(
        "GET", "/AssetBundle/",
        [](LocalBackend::Impl& state, const LocalWebRequest& request) {
            if (!IsPlainFileName(request.rest)) return LocalWebResponse::Envelope(404, "NotFound", "No such bundle");
            return FileResponse(std::filesystem::path(state.contentDir) / "bundles" / "AssetBundle" / request.rest,
                                "application/octet-stream", "No such bundle");
        },
        LocalWebMatch::Prefix);
}

} // namespace backend
