#pragma once
// Small files in the app's data folder (the purchase journal, the profile photo).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

/// File helpers over `engine::Application::persistentDataPath()`. None throws.
class DataFiles {
public:
    /// "/Log_IAP.xbn" -> "<data folder>/Log_IAP.xbn"; a name without the leading slash gets one.
    static std::string PathOf(std::string_view nameWithLeadingSlash);
    /// True when something exists at `path`.
    static bool Exists(const std::string& path);
    /// Removes the file; true when a file was removed, false when absent or on failure.
    static bool Delete(const std::string& path);
    /// The whole file; none when missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
    /// Replaces `path` in one step: writes a temporary file beside it, syncs it and
    /// renames it over the target. On failure the old file is untouched, the
    /// temporary file is removed, `*error` (when given) says why and false is returned.
    static bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes,
                            std::string* error = nullptr);
    /// Removes the temporary files that a save cut short (a crash, a power cut)
    /// left in `folder`; returns how many. Only for a folder no other process writes in.
    static int RemoveStaleTemporaries(const std::string& folder);

    /// Creates `path` empty with mode 0600 when missing; an existing file that
    /// others may read or write is tightened to 0600.
    static void MakePrivateFile(const std::string& path);
};

} // namespace storage
