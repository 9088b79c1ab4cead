// Profile photos. URL_UPLOADPROFILE + player id + ".jpg" (PUT) keeps the
// signed-in player's photo in the store; URL_DOWNLOADPROFILE + player id +
// ".jpg" answers it, or the demo photo of <content>/photos/, 404 without one.
//
// An upload must carry the access key handed out as URL_ACCESSKEY, name the
// player of the client's session (the server runs in the client's process, so
// it reads that session; a real server would take it from the caller's login),
// stay under kMaxPhotoBytes and be a JPEG picture; anything else writes nothing.
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include <openssl/crypto.h>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/services/JpegDecoder.hpp"

namespace backend {
namespace {

constexpr std::string_view kPhotoSuffix = ".jpg";
constexpr size_t kMaxPhotoBytes = 2 * 1024 * 1024;

// "<id>.jpg" with an id of plain id characters: it can only name a file of the folder.
bool IsPhotoName(std::string_view name) {
    if (name.size() <= kPhotoSuffix.size() || !name.ends_with(kPhotoSuffix)) return false;
    name.remove_suffix(kPhotoSuffix.size());
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

// Compared in constant time: the answer's timing tells nothing of the key.
bool IsAccessKey(const std::string& given, const std::string& expected) {
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

LocalWebResponse UploadPhoto(LocalBackend::Impl& state, const LocalWebRequest& request) {
    const std::string key = request.Header("AccessKey");
    if (key.empty()) return LocalWebResponse::Envelope(401, "NoAccessKey", "Akses ditolak");
    if (!IsAccessKey(key, state.uploadAccessKey)) return LocalWebResponse::Envelope(403, "WrongAccessKey", "Akses ditolak");
    if (!IsPhotoName(request.rest)) return LocalWebResponse::Envelope(400, "InvalidName", "Nama foto tidak valid");
    const std::string playerId = request.rest.substr(0, request.rest.size() - kPhotoSuffix.size());
    const std::string caller = state.sessionPlayer ? state.sessionPlayer() : std::string();
    if (caller.empty()) return LocalWebResponse::Envelope(401, "NotSignedIn", "Belum masuk");
    if (caller != playerId) return LocalWebResponse::Envelope(403, "NotOwnPhoto", "Hanya foto sendiri yang dapat diubah");
    if (!state.store.Exists(playerId)) return LocalWebResponse::Envelope(404, "AccountNotFound", "Pemain tidak ditemukan");
    if (request.body.size() > kMaxPhotoBytes) return LocalWebResponse::Envelope(413, "PhotoTooLarge", "Foto terlalu besar");
    services::TexturePixels pixels;
    if (!services::JpegDecoder::Decode(reinterpret_cast<const uint8_t*>(request.body.data()), request.body.size(), pixels))
        return LocalWebResponse::Envelope(415, "NotAJpeg", "Foto harus berupa JPEG");
    std::string why;
    if (!state.store.SavePhoto(playerId, request.body, &why))
        return LocalWebResponse::Envelope(503, "ServiceUnavailable", "Foto tidak tersimpan");
    return LocalWebResponse::Envelope(200);
}

LocalWebResponse DownloadPhoto(LocalBackend::Impl& state, const LocalWebRequest& request) {
    if (!IsPhotoName(request.rest)) return LocalWebResponse::Envelope(404, "NotFound", "No such photo");
    const std::string playerId = request.rest.substr(0, request.rest.size() - kPhotoSuffix.size());
    if (auto uploaded = state.store.LoadPhoto(playerId)) return LocalWebResponse{200, "image/jpeg", std::move(*uploaded)};
    return ServeFile(std::filesystem::path(state.contentDir) / "photos", request.rest, "image/jpeg");
}

} // namespace

void RegisterProfileEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("PUT", "/UPLOADPROFILE/", UploadPhoto, LocalWebMatch::Prefix);
    backend.RegisterWebEndpoint("GET", "/DOWNLOADPROFILE/", DownloadPhoto, LocalWebMatch::Prefix);
}

} // namespace backend
