/*
 * Reads, writes and deletes small files and reports file errors through return values. WriteAtomic
 * fills a temporary file beside the target, syncs it, renames it into place and syncs the folder.
 * RemoveStaleTemporaries recognises what an interrupted write left by the same name pattern. No
 * state is kept between calls.
 */
#include "platform/storage/DataFiles.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/Application.hpp"

namespace storage {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Makes the rename itself durable; a folder that cannot be synced is not a failure of the write.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// WriteAtomic's temporary name: "." + target name + ".tmp-" + six characters of mkstemp.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kTempSuffixLength = 6;

std::string TemporaryPattern(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / ("." + name + std::string(kTempInfix) + std::string(kTempSuffixLength, 'X'))).string();
}

// Measures from the end, since the target name can have any length. The shortest match has 13
// characters, as in .a.tmp-Q1w2E3 (1 + 1 + 5 + 6), with the infix at 13 - 6 - 5 = 2.
bool IsTemporaryName(std::string_view name) {
    if (name.size() < 1 + kTempInfix.size() + kTempSuffixLength + 1 || name.front() != '.') return false;
    const size_t infix = name.size() - kTempSuffixLength - kTempInfix.size();
    return name.substr(infix, kTempInfix.size()) == kTempInfix;
}

} // namespace

int DataFiles::RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsTemporaryName(it->path().filename().string())) continue;
        if (std::filesystem::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

void DataFiles::MakePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat st {};
    // Works on the open descriptor, so the check and the change meet the same file even if the
    // path is renamed meanwhile. Mode 0644 & 077 gives 044 and is tightened; 0600 gives 0 and is
    // left.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
}

std::string DataFiles::PathOf(std::string_view nameWithLeadingSlash) {
    std::string path = engine::Application::persistentDataPath();
    if (nameWithLeadingSlash.empty() || nameWithLeadingSlash.front() != '/') path += '/';
    path += nameWithLeadingSlash;
    return path;
}

bool DataFiles::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool DataFiles::Delete(const std::string& path) {
    std::error_code ec;
    // Folders are refused here; remove alone would also delete an empty one.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    return std::filesystem::remove(path, ec);
}

std::optional<std::vector<uint8_t>> DataFiles::ReadAll(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool DataFiles::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // The temporary file sits beside the target: rename is only atomic within one file system.
    std::string temp = TemporaryPattern(folder, target.filename().string());
    // mkstemp overwrites the X characters, so from here on temp is the real file name. It creates
    // the file with mode 0600, which the target has after the rename.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create a temporary file in", folder));
        return false;
    }
    // Callers build the text before this runs, so errno is read before close and unlink can change
    // it.
    auto fail = [&](std::string text) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, std::move(text));
        return false;
    };

    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText("cannot write", temp));
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on incomplete contents.
    if (::fsync(fd) != 0) return fail(ErrnoText("cannot sync", temp));
    int closed = ::close(fd);
    // Marks the descriptor as gone so that fail does not close it a second time.
    fd = -1;
    if (closed != 0) return fail(ErrnoText("cannot close", temp));
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(ErrnoText("cannot replace", path));
    SyncFolder(folder);
    return true;
}

} // namespace storage
