/*
 * Creates a chain of folders from the outermost missing one inwards.
 */
#include "platform/engine/PrivateFolder.hpp"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace engine {

bool CreatePrivateFolders(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return false;
    if (std::filesystem::is_directory(path, ec)) return true;
    const std::filesystem::path target = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path parent = target.parent_path();
    // A root is its own parent, which ends the recursion.
    if (!parent.empty() && parent != target && !CreatePrivateFolders(parent.string())) return false;
    // For "a/b/" the parent is "a/b", already made by the recursion, so EEXIST is expected; the
    // final check still rejects a plain file.
    if (::mkdir(target.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return std::filesystem::is_directory(target, ec);
}

} // namespace engine
