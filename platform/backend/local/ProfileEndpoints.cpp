// Profile photos: URL_DOWNLOADPROFILE + player id + ".jpg" answers the
// player's uploaded photo from <content>/photos/, 404 for a player without one.
#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"

namespace backend {
namespace {

constexpr std::string_view kPhotoSuffix = ".jpg";

// "<id>.jpg" with an id of plain id characters: it can only name a file of the folder.
bool IsPhotoName(std::string_view name) {
    if (name.size() <= kPhotoSuffix.size() || !name.ends_with(kPhotoSuffix)) return false;
    name.remove_suffix(kPhotoSuffix.size());
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

} // namespace

void RegisterProfileEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint(
        "GET", "/DOWNLOADPROFILE/",
        [](LocalBackend::Impl& state, const LocalWebRequest& request) {
            if (!IsPhotoName(request.rest)) return LocalWebResponse::Envelope(404, "NotFound", "No such photo");
            return ServeFile(std::filesystem::path(state.contentDir) / "photos", request.rest, "image/jpeg");
        },
        LocalWebMatch::Prefix);
}

} // namespace backend
