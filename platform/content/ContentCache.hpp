#pragma once
// The downloaded bundles on the device, kept across runs: one file per bundle,
// named by its SHA-256 (<folder>/<sha256>.bundle), so a file name never comes
// from outside and a bundle shared by two content versions is kept once.
//
// A download goes to a temporary file in the folder and becomes the cached
// file only once its size and SHA-256 match the manifest: a failed, cut-short
// or mismatched download leaves the cache as it was. A cached file is checked
// again when it is first loaded in a run; a damaged one is removed. Loaded
// bundles stay in memory for the run, so instantiating in a match reads no file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/content/BundleArchive.hpp"
#include "platform/content/ContentManifest.hpp"

namespace content {

/// Lower-case hex SHA-256 of `bytes`.
std::string Sha256Hex(std::string_view bytes);
/// `chosen`, or the folder `defaultName` in the app's data folder when it is
/// empty; created when missing.
std::string CacheFolderOf(const std::string& chosen, std::string_view defaultName);

class ContentCache {
public:
    /// Empty: engine::Application::persistentDataPath() + "/content-cache".
    void SetFolder(std::string folder);
    /// The folder in use (created when missing).
    std::string Folder() const;

    std::string PathOf(const ContentBundle& bundle) const;
    /// A cached file of the manifest's size is there.
    bool IsCached(const ContentBundle& bundle) const;
    /// A fresh temporary file name in the folder for a download of `bundle`.
    std::string TemporaryPathFor(const ContentBundle& bundle);
    /// Makes the downloaded file at `temporaryPath` the cached one when its size
    /// and SHA-256 match; otherwise removes it and says why in `error`.
    bool Commit(const std::string& temporaryPath, const ContentBundle& bundle, std::string* error);
    /// Copies a bundle file into the cache, checked as a download is.
    bool Import(const std::string& sourcePath, const ContentBundle& bundle, std::string* error);
    /// The cached bundle, read and checked; null with `error` when it is not
    /// cached or is damaged (then it is removed).
    std::shared_ptr<const BundleArchive> Load(const ContentBundle& bundle, std::string* error);

    /// Forgets bundles loaded in memory (not the files).
    void Forget() { loaded_.clear(); }

private:
    std::string folder_;
    uint64_t temporaries_ = 0;
    std::unordered_map<std::string, std::shared_ptr<const BundleArchive>> loaded_; // by sha256
};

} // namespace content
