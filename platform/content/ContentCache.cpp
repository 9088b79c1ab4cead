/*
 * Keeps bundle files on disk under their hash and the opened archives in memory. A new file enters
 * through TemporaryPathFor and Commit, and Import does both for a local copy; Commit checks the
 * file before the rename that gives it its final name. Load looks in memory first, then on disk,
 * where it repeats the same Matches test before BundleArchive::Read parses the bytes.
 */
#include "platform/content/ContentCache.hpp"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/engine/Application.hpp"
#include "platform/engine/PrivateFolder.hpp"

namespace content {

namespace fs = std::filesystem;

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = std::move(bytes).str();
    return true;
}

// Size first: a cut-short file is refused without hashing it.
bool Matches(const std::string& bytes, const ContentBundle& bundle, std::string* error) {
    if (static_cast<int64_t>(bytes.size()) != bundle.size) {
        if (error) *error = fmt::format("bundle '{}': {} bytes where the manifest says {}", bundle.name, bytes.size(), bundle.size);
        return false;
    }
    if (Sha256Hex(bytes) != bundle.sha256) {
        if (error) *error = fmt::format("bundle '{}': the SHA-256 does not match the manifest", bundle.name);
        return false;
    }
    return true;
}

} // namespace

// The archives in memory came from the old folder, so they go with it; those already handed out
// live on through their shared pointers.
void ContentCache::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    loaded_.clear();
}

std::string CacheFolderOf(const std::string& chosen, std::string_view defaultName) {
    const std::string folder =
        chosen.empty() ? engine::Application::persistentDataPath() + "/" + std::string(defaultName) : chosen;
    engine::CreatePrivateFolders(folder);
    return folder;
}

std::string ContentCache::Folder() const { return CacheFolderOf(folder_, "content-cache"); }

std::string ContentCache::PathOf(const ContentBundle& bundle) const { return Folder() + "/" + bundle.sha256 + ".bundle"; }

// Compares the size alone, without reading the file; a missing file sets ec and counts as not
// cached. Load does the hashing.
bool ContentCache::IsCached(const ContentBundle& bundle) const {
    std::error_code ec;
    const auto size = fs::file_size(PathOf(bundle), ec);
    return !ec && static_cast<int64_t>(size) == bundle.size;
}

// The counter makes names differ within a run, ending in .1.part, then .2.part, so two downloads
// of one bundle do not write to the same file.
std::string ContentCache::TemporaryPathFor(const ContentBundle& bundle) {
    return fmt::format("{}/{}.{}.part", Folder(), bundle.sha256, ++temporaries_);
}

bool ContentCache::Commit(const std::string& temporaryPath, const ContentBundle& bundle, std::string* error) {
    std::string bytes;
    std::error_code ec;
    bool ok = ReadFile(temporaryPath, bytes);
    if (!ok && error) *error = fmt::format("bundle '{}': the download cannot be read", bundle.name);
    ok = ok && Matches(bytes, bundle, error);
    if (ok) {
        // A name from TemporaryPathFor lies in the same folder, so the rename moves no data and
        // replaces a file already there.
        fs::rename(temporaryPath, PathOf(bundle), ec);
        if (ec && error) *error = fmt::format("bundle '{}': the download cannot be kept ({})", bundle.name, ec.message());
        ok = !ec;
    }
    // ec is reused here; ok and the error text are settled already, so a failed removal changes
    // neither.
    if (!ok) fs::remove(temporaryPath, ec);
    return ok;
}

bool ContentCache::Import(const std::string& sourcePath, const ContentBundle& bundle, std::string* error) {
    const std::string temporary = TemporaryPathFor(bundle);
    std::error_code ec;
    // The numbers restart with a new cache object, so a leftover of an earlier run may have this
    // name and is overwritten.
    fs::copy_file(sourcePath, temporary, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        if (error) *error = fmt::format("bundle '{}': {} cannot be copied ({})", bundle.name, sourcePath, ec.message());
        return false;
    }
    return Commit(temporary, bundle, error);
}

std::shared_ptr<const BundleArchive> ContentCache::Load(const ContentBundle& bundle, std::string* error) {
    if (auto it = loaded_.find(bundle.sha256); it != loaded_.end()) return it->second;
    const std::string path = PathOf(bundle);
    std::string bytes;
    // A file of the wrong size ends here as not downloaded and stays until a later Commit replaces
    // it; only one of the right size goes on to the hash.
    if (!IsCached(bundle) || !ReadFile(path, bytes)) {
        if (error) *error = fmt::format("bundle '{}' is not downloaded", bundle.name);
        return nullptr;
    }
    std::shared_ptr<const BundleArchive> archive;
    std::string why;
    if (Matches(bytes, bundle, &why)) archive = BundleArchive::Read(bytes, &why);
    if (!archive) {
        std::error_code ec;
        fs::remove(path, ec);
        if (error) *error = fmt::format("bundle '{}' was damaged in the cache and is removed ({})", bundle.name, why);
        return nullptr;
    }
    loaded_[bundle.sha256] = archive;
    return archive;
}

} // namespace content
