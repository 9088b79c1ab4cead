#pragma once
// Folders of the app's own data: readable by their owner only.
#include <string>

namespace engine {

/// Creates `path` and its missing parents with mode 0700; folders that exist
/// already are left as they are. True when `path` is a folder afterwards.
bool CreatePrivateFolders(const std::string& path);

} // namespace engine
