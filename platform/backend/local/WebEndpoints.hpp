#pragma once
// The program's own web endpoints on the local backend's loopback server: one
// source per feature (<Feature>Endpoints.cpp), each registering its paths.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/backend/local/LocalWebServer.hpp"

namespace backend {

class LocalBackend;

/// The file `relative` (a path inside `folder`: no empty, hidden, "." or ".."
/// part) as `contentType`; 404 when it is outside, missing or a folder.
LocalWebResponse ServeFile(const std::filesystem::path& folder, const std::string& relative,
                           std::string_view contentType = "application/octet-stream");

/// Registers every feature's web endpoints; `LocalBackend::Open` calls it.
void RegisterWebEndpoints(LocalBackend& backend);

/// Content: the asset error log (URL_LogAssetError), the versioned bundles
/// under /AssetBundle/ (the login background, from <content>/bundles/AssetBundle/)
/// and the content host over HTTP: /content/<file> serves <content>/bundles/<file>.
void RegisterContentEndpoints(LocalBackend& backend);

/// The browser sign-in's stand-ins for Google: the consent page at
/// /o/oauth2/v2/auth, which answers the app through its deep links, and the
/// token endpoint at /token (code and refresh grants, PKCE checked).
void RegisterGoogleEndpoints(LocalBackend& backend);
/// The sponsor campaigns' visit report (URL_RewardedCampaign): a known campaign token and a name.
void RegisterCampaignEndpoints(LocalBackend& backend);
/// Profile photos: the signed-in player's upload (URL_UPLOADPROFILE, with the
/// access key, kept in the store) and the download (URL_DOWNLOADPROFILE: the
/// uploaded photo, else <content>/photos/<player id>.jpg; 404 without one).
void RegisterProfileEndpoints(LocalBackend& backend);
/// The report of a finished store purchase (URL_IAPHistory).
void RegisterShopEndpoints(LocalBackend& backend);

/// The survey answers (URL_SendingSurvey, a known player's answers to a
/// survey of the title, kept in memory) and the region lookup of the survey
/// pages (URL_GetLocation: the provinces, or the cities of one).
void RegisterSurveyEndpoints(LocalBackend& backend);

/// The voucher claims of the redeem forms: URL_VoucherRedeemV2 (the claim and
/// the item's consume), URL_VoucherRedeem (the claim only; the client consumes)
/// and URL_GetHistoryVoucher (the player's claims of one month).
void RegisterVoucherEndpoints(LocalBackend& backend);
/// The phone numbers' register (URL_UpdateNoHP): reserves a number for one
/// player (refused when it is reserved already, by anyone) or releases it.
void RegisterPhoneEndpoints(LocalBackend& backend);

} // namespace backend
