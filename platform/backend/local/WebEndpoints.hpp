#pragma once
// The program's own web endpoints on the local backend's loopback server: one
// source per feature (<Feature>Endpoints.cpp), each registering its paths.
#include <filesystem>
#include <string_view>

#include "platform/backend/local/LocalWebServer.hpp"

namespace backend {

class LocalBackend;

/// The bytes of the file at `path` as `contentType`; 404 with `missing` when it cannot be read.
LocalWebResponse FileResponse(const std::filesystem::path& path, std::string_view contentType, std::string_view missing);

/// Registers every feature's web endpoints; `LocalBackend::Open` calls it.
void RegisterWebEndpoints(LocalBackend& backend);

/// Content: the asset error log (URL_LogAssetError) and the versioned bundles
/// under /AssetBundle/ (the login background), from <content>/bundles/AssetBundle/.
void RegisterContentEndpoints(LocalBackend& backend);

/// Profile photos (URL_DOWNLOADPROFILE) from <content>/photos/<player id>.jpg; 404 without one.
void RegisterProfileEndpoints(LocalBackend& backend);

} // namespace backend
