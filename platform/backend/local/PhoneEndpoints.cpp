// The phone numbers' register behind URL_UpdateNoHP: each number belongs to at
// most one player. A reservation is refused while the number is reserved at
// all, even by the same player, so a change to the number in force fails here.
// A release frees only the caller's own reservation. Kept in memory: a
// restarted local backend starts with an empty register.
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"

namespace backend {
namespace {

LocalWebResponse UpdateNumber(LocalBackend::Impl& state, const LocalWebRequest& request) {
    const Json body = jsonrecord::ParseJson(request.body);
    if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "Data tidak valid");
    const std::string playerId = Text(body, "playerID");
    const std::string number = Text(body, "phoneNumber");
    if (number.empty()) return LocalWebResponse::Envelope(400, "NoPhone", "Nomor HP kosong");
    const auto player = state.Player(playerId);
    if (const auto* error = std::get_if<BackendError>(&player))
        return LocalWebResponse::Envelope(404, error->errorCodeName, "Pemain tidak ditemukan");
    std::lock_guard lock(state.stateMutex);
    const auto it = state.phoneReservations.find(number);
    if (body.value("isUpdate", false)) {
        if (it != state.phoneReservations.end())
            return LocalWebResponse::Envelope(409, "PhoneTaken", "Nomor HP sudah terdaftar");
        state.phoneReservations.emplace(number, playerId);
    } else if (it != state.phoneReservations.end() && it->second == playerId) {
        state.phoneReservations.erase(it);
    }
    return LocalWebResponse::Envelope(200);
}

} // namespace

void RegisterPhoneEndpoints(LocalBackend& backend) { backend.RegisterWebEndpoint("POST", "/UpdateNoHP", UpdateNumber); }

} // namespace backend
