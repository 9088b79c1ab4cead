#pragma once
// The domain of the authentication service's e-mail accounts: a setting of the
// build (CMake cache variable ZELTO_AUTH_MAIL_DOMAIN). The accounts the service
// already holds live under it, so changing it orphans them.
#include <string_view>

#ifndef ZELTO_AUTH_MAIL_DOMAIN
#define ZELTO_AUTH_MAIL_DOMAIN "player.zelto.id"
#endif

namespace services {

/// The configured mail domain, without the at sign.
inline constexpr std::string_view kAuthMailDomain = ZELTO_AUTH_MAIL_DOMAIN;

} // namespace services
