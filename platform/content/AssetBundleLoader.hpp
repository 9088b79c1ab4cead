#pragma once
// Versioned bundles at fixed paths of the asset host, fetched outside the
// content catalogue and cached by version: the login background
// ("<host>/AssetBundle/asset_login.bundle"). A request for a version already
// cached is served from the cache; a new version is fetched, checked to be a
// whole bundle, written to a temporary file and made current in one step, and
// the older versions of that address are dropped. No checksum is asked for:
// the address and version name the bundle.
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/AssetBundle.hpp"
#include "platform/engine/AsyncOperation.hpp"

namespace net {
class HttpOperation;
}

namespace content {

/// On success Result() is the loaded bundle.
using AssetBundleRequest = engine::AsyncOperationOf<std::shared_ptr<AssetBundle>>;

class AssetBundleLoader {
public:
    /// The file extension of bundle files.
    static constexpr std::string_view kExtension = ".bundle";
    /// The asset host a deployment uses; the local backend points the loader at its own server.
    static constexpr std::string_view kDefaultHost = "https://assets.zelto.id";

    static AssetBundleLoader& Main();

    void SetHost(std::string host);
    const std::string& host() const { return host_; }
    /// "<host>/AssetBundle/<name><kExtension>".
    std::string UrlOf(std::string_view name) const;
    /// The login background's address: UrlOf("asset_login").
    std::string LoginBackgroundUrl() const { return UrlOf("asset_login"); }

    /// The bundle at `url` for `version`, from the cache or fetched; progress
    /// follows the fetch. Completes on a later frame.
    std::shared_ptr<AssetBundleRequest> Request(std::string url, int version);
    /// Puts the bundle file `file` into the cache as `url` at `version`, checked
    /// to be a whole bundle: a warm start for tests and kiosks. False with `error`.
    bool Import(std::string_view url, int version, const std::string& file, std::string* error);
    /// Fetches over the network since the last Reset.
    size_t NetworkFetches() const { return fetches_; }

    /// Empty: engine::Application::persistentDataPath() + "/bundle-cache".
    void SetCacheFolder(std::string folder) { cacheFolder_ = std::move(folder); }
    std::string CacheFolder() const;

    /// Back to the default host and cache folder; counters cleared; requests
    /// in flight never complete.
    void Reset();

private:
    std::string CachePath(std::string_view url, int version) const;
    void Fetch(const std::shared_ptr<AssetBundleRequest>& request, std::string url, int version);
    static void FollowProgress(std::weak_ptr<int> alive, std::weak_ptr<AssetBundleRequest> request,
                               std::shared_ptr<std::shared_ptr<net::HttpOperation>> transfer);

    std::string host_{kDefaultHost};
    std::string cacheFolder_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    size_t fetches_ = 0;
};

} // namespace content
