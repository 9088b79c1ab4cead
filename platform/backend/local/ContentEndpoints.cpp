/*
 * Registers the local server's web routes: a POST route that keeps asset error logs in memory, and
 * two GET prefix routes that hand out files from the content folder's "bundles" directory.
 * RegisterWebEndpoints is the entry point and calls the registrar of each endpoint group in turn.
 * Both file routes end in ServeFile, which checks the relative path with IsPathInside before it
 * opens anything and answers a refused path and a missing file with the same 404.
 */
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

// A path inside the folder: no part that is empty, hidden, "." or "..".
bool IsPathInside(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // `<=` gives a trailing slash one more round: "a/" reaches start 2 with size 2, finds an empty
    // part and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part.front() == '.') return false;
        start = end + 1;
    }
    return true;
}

} // namespace

LocalWebResponse ServeFile(const std::filesystem::path& folder, const std::string& relative, std::string_view contentType) {
    if (!IsPathInside(relative)) return LocalWebResponse::Envelope(404, "NotFound", "No such file");
    std::ifstream in(folder / relative, std::ios::binary);
    // Opening a directory as a stream succeeds on some platforms, so the stream test alone is not
    // enough.
    if (!in || std::filesystem::is_directory(folder / relative)) return LocalWebResponse::Envelope(404, "NotFound", "No such file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return LocalWebResponse{200, std::string(contentType), bytes.str()};
}

void RegisterWebEndpoints(LocalBackend& backend) {
    RegisterContentEndpoints(backend);
    RegisterGoogleEndpoints(backend);
    RegisterProfileEndpoints(backend);
    RegisterShopEndpoints(backend);
    RegisterSurveyEndpoints(backend);
    RegisterCampaignEndpoints(backend);
    RegisterVoucherEndpoints(backend);
    RegisterPhoneEndpoints(backend);
}

void RegisterContentEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/LogAssetError", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Json body = jsonrecord::ParseJson(request.body);
        if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "The log is not a JSON object");
        // Dropping before adding keeps the list at 200 at most, oldest first.
        if (state.assetErrorLogs.size() >= kMaxAssetErrorLogs) state.assetErrorLogs.erase(state.assetErrorLogs.begin());
        state.assetErrorLogs.push_back(request.body);
        return LocalWebResponse::Envelope(200);
    });
    backend.RegisterWebEndpoint(
        "GET", "/AssetBundle/",
        [](LocalBackend::Impl& state, const LocalWebRequest& request) {
            // Bare names only: the versioned bundles sit in one folder.
            if (request.rest.find('/') != std::string::npos) return LocalWebResponse::Envelope(404, "NotFound", "No such file");
            return ServeFile(std::filesystem::path(state.contentDir) / "bundles" / "AssetBundle", request.rest);
        },
        LocalWebMatch::Prefix);
    backend.RegisterWebEndpoint(
        "GET", "/content/",
        [](LocalBackend::Impl& state, const LocalWebRequest& request) {
            // Slashes are let through here, so files in subfolders can be reached too.
            return ServeFile(std::filesystem::path(state.contentDir) / "bundles", request.rest);
        },
        LocalWebMatch::Prefix);
}

} // namespace backend
