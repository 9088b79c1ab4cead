#pragma once
// The remote content catalogue. This part hands out data assets: plain
// objects (reward bundles, profile frames, voucher artwork...) registered
// under keys, loaded by key and released by the screen that loaded them.
//
// Rules of the data-asset side:
//  - RegisterDataAsset binds a key to a factory of one asset type. Registering
//    a key again replaces the factory; instances already handed out stay.
//  - LoadAssetAsync<T>(key) returns at once a pending handle. The load
//    completes in step 2 of a later frame (MainThreadQueue, after
//    SetLoadDelayFrames extra frames), never inside the call.
//  - A load fails on that later frame, with an error text naming the key, when
//    the key is unknown, registered with another type, or scripted to fail.
//    A failed load holds nothing and needs no release.
//  - Loads of one key share one instance, built by the factory on the first
//    load and dropped when the last of them is released.
//  - Release(handle) gives back one load: a loaded handle's Result() becomes
//    null; a pending one completes at once as failed and never succeeds. A
//    handle released twice, failed, or never handed out is refused with false.
//    ReleaseAsset does the same for a holder that kept only the asset.
//  - Counters (live loads, loads started, releases) let tests check that
//    every screen gives back what it loaded.
//
// The remote side: InitializeAsync reads the manifest a content host publishes
// for a content version (ContentManifest); from then on labels resolve to
// locations, download sizes count what is not yet cached, and downloads fill
// the cache (ContentCache, under the app's data folder). A key the manifest
// lists with a bundle loads (here, as a template or as a scene) only once that
// bundle is cached, and its factory gets the bundle's data; keys the manifest
// does not list (built-in ones), and every key before any initialisation,
// always load. Every operation completes on a later frame.
// Main-thread only.
// Scenes and templates by key are the catalogue's other two sides:
// SceneCatalog and TemplateCatalog.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/BundleArchive.hpp"
#include "platform/content/ContentCache.hpp"
#include "platform/content/ContentManifest.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/AsyncOperation.hpp"

namespace net {
class HttpOperation;
}

namespace content {

/// A data-asset load: on success Result() is the shared instance.
template <class T>
using AssetHandle = engine::AsyncHandle<std::shared_ptr<T>>;
/// The locations of a label, in catalogue order.
using LocationsHandle = engine::AsyncHandle<std::vector<ResourceLocation>>;
/// A download size in bytes.
using SizeHandle = engine::AsyncHandle<int64_t>;

/// A download of the bundles some keys need. PercentComplete runs over the
/// bytes to fetch; it fails, once every bundle has ended, when any failed
/// (Error() names each), keeping the ones that arrived.
class DownloadOperation : public engine::AsyncOperation {
public:
    int64_t TotalBytes() const { return total_; }
    /// Bundles still to fetch when it started.
    size_t BundleCount() const { return bundles_.size(); }

private:
    friend class ContentCatalog;
    std::vector<ContentBundle> bundles_;
    std::vector<std::shared_ptr<net::HttpOperation>> transfers_;
    std::vector<std::string> failures_;
    int64_t total_ = 0;
    int64_t finishedBytes_ = 0;
    size_t pending_ = 0;
};

class ContentCatalog {
public:
    ContentCatalog();
    ~ContentCatalog();
    ContentCatalog(const ContentCatalog&) = delete;
    ContentCatalog& operator=(const ContentCatalog&) = delete;

    /// The catalogue of the running application.
    static ContentCatalog& Main();

    /// Binds `key` to a factory that builds the asset on its first load.
    template <class T>
    void RegisterDataAsset(std::string key, std::function<T()> factory) {
        RegisterErased(std::move(key), typeid(T),
                       [f = std::move(factory)]() -> std::shared_ptr<void> { return std::make_shared<T>(f()); });
    }
    /// Binds `key` to a copy of `asset`.
    template <class T>
    void RegisterDataAsset(std::string key, T asset) {
        RegisterDataAsset<T>(std::move(key), std::function<T()>([a = std::move(asset)] { return a; }));
    }
    /// True when some data asset is registered under `key`.
    bool HasDataAsset(std::string_view key) const;

    /// Starts a load of the asset under `key`; see the rules above.
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string_view key) {
        auto op = std::make_shared<engine::AsyncOperationOf<std::shared_ptr<T>>>();
        engine::AsyncOperationOf<std::shared_ptr<T>>* raw = op.get();
        StartLoad(key, typeid(T), op,
                  [raw](std::shared_ptr<void> asset) { raw->Succeed(std::static_pointer_cast<T>(std::move(asset))); },
                  [raw] { raw->Result().reset(); });
        return op;
    }

    /// Gives back one load, or one remote operation (a download in flight is
    /// stopped). False (with a warning) when the handle holds neither.
    bool Release(const std::shared_ptr<engine::AsyncOperation>& handle);
    /// Gives back one load that handed out `asset` (a Result() of a loaded
    /// handle), for holders that keep the asset rather than its handle. False
    /// (with a warning) when no live load holds it.
    bool ReleaseAsset(const void* asset);

    /// Binds `key` to a factory that builds the asset from its bundle's data
    /// (BundleArchive::Empty() for a key without a bundle).
    template <class T>
    void RegisterBundledAsset(std::string key, std::function<T(const BundleArchive&)> factory) {
        RegisterErasedWithData(std::move(key), typeid(T), [f = std::move(factory)](const BundleArchive& data) -> std::shared_ptr<void> {
            return std::make_shared<T>(f(data));
        });
    }

    // ---- the remote side ----

    /// Where the manifest of `bundleVersion` is on the host `bundleURL`:
    /// "<bundleURL>/catalog_<bundleVersion>.json".
    static std::string ManifestUrl(std::string_view bundleURL, std::string_view bundleVersion);
    /// Fetches and reads the manifest. Fails (the manifest in use stays) when
    /// it cannot be fetched or read, or when the version is not a plain name
    /// (letters, digits, '.', '_', '-').
    std::shared_ptr<engine::AsyncOperation> InitializeAsync(std::string bundleURL, std::string bundleVersion);
    bool IsInitialized() const { return manifest_.has_value(); }
    /// What the last successful initialisation used.
    const std::string& bundleURL() const { return bundleURL_; }
    const std::string& bundleVersion() const { return bundleVersion_; }
    const ContentManifest* manifest() const { return manifest_ ? &*manifest_ : nullptr; }

    /// The locations of `label` (of any type); fails before initialisation.
    LocationsHandle LoadResourceLocationsAsync(std::string_view label);
    /// Bytes still to download for `key` (0 when cached or needing nothing).
    SizeHandle GetDownloadSizeAsync(std::string_view key);
    /// Bytes still to download for all `locations`, each bundle counted once.
    SizeHandle GetDownloadSizeAsync(const std::vector<ResourceLocation>& locations);
    /// Downloads what `key`, or all of `locations`, still needs into the cache.
    std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(std::string_view key);
    std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations);
    /// Remote operations (initialisations, location lists, sizes, downloads)
    /// started and not yet given back with Release.
    size_t LiveOperationCount() const { return remote_.size(); }

    /// The data a factory of `key` gets: null for a key needing no bundle; false
    /// with `error` when its bundle is not cached (or is damaged).
    bool LoadContentOf(std::string_view key, std::shared_ptr<const BundleArchive>& data, std::string* error);
    ContentCache& cache() { return cache_; }
    /// Copies into the cache every bundle of the manifests (catalog_*.json) in
    /// `folder`, checked as downloads are: a warm start for tests and kiosks.
    bool WarmCacheFrom(const std::string& folder, std::string* error);

    /// Loads started and not yet released or failed (pending or loaded).
    size_t LiveLoadCount() const { return loads_.size(); }
    size_t LiveLoadCount(std::string_view key) const;
    /// Loads started since the last Reset, whatever became of them.
    size_t LoadsStarted() const { return loadsStarted_; }
    /// Successful releases since the last Reset.
    size_t Releases() const { return releases_; }
    /// True while an instance of the asset under `key` is held.
    bool IsAssetInstanced(std::string_view key) const;

    /// Extra frames a load waits after the next frame's delivery (0 by default).
    void SetLoadDelayFrames(int frames) { loadDelayFrames_ = frames < 0 ? 0 : frames; }
    /// Makes every later completion of `key` fail with `error`, until cleared.
    void SetLoadFailure(std::string key, std::string error);
    void ClearLoadFailure(std::string_view key);

    /// Drops every registration, load, scripted failure and counter, the
    /// manifest and the cache folder setting (not the cached files). Pending
    /// operations never complete.
    void Reset();

private:
    using Factory = std::function<std::shared_ptr<void>(const BundleArchive&)>;
    struct DataAsset {
        std::type_index type;
        Factory factory;
        std::shared_ptr<void> instance;
        int loaded = 0;
        int generation = 0;  // raised by each registration
    };
    struct Load {
        std::string key;
        std::shared_ptr<engine::AsyncOperation> op;
        std::function<void()> clearResult;
        bool loaded = false;
        int generation = 0;
        const void* instance = nullptr;  // once loaded
    };

    void RegisterErased(std::string key, std::type_index type, std::function<std::shared_ptr<void>()> factory);
    void RegisterErasedWithData(std::string key, std::type_index type, Factory factory);
    template <class Op, class Fn>
    std::shared_ptr<Op> StartRemote(Fn&& complete);
    std::vector<const ContentBundle*> MissingBundles(const std::vector<std::string>& keys) const;
    SizeHandle SizeOf(const std::vector<std::string>& keys);
    std::shared_ptr<DownloadOperation> Download(const std::vector<std::string>& keys);
    void OnBundleDone(const std::shared_ptr<DownloadOperation>& op, const ContentBundle& bundle,
                      const std::string& temporary, const std::string& failure);
    void WatchProgress(const std::shared_ptr<DownloadOperation>& op);
    void StartLoad(std::string_view key, std::type_index type, std::shared_ptr<engine::AsyncOperation> op,
                   std::function<void(std::shared_ptr<void>)> succeed, std::function<void()> clearResult);
    void ReleaseLoad(Load load);
    void Complete(engine::AsyncOperation* op, std::type_index type,
                  const std::function<void(std::shared_ptr<void>)>& succeed);
    DataAsset* FindAsset(std::string_view key);
    const DataAsset* FindAsset(std::string_view key) const;

    std::unordered_map<std::string, DataAsset> assets_;
    std::unordered_map<const engine::AsyncOperation*, Load> loads_;
    std::unordered_map<std::string, std::string> failures_;
    std::optional<ContentManifest> manifest_;
    std::string bundleURL_;
    std::string bundleVersion_;
    ContentCache cache_;
    std::unordered_map<const engine::AsyncOperation*, std::shared_ptr<engine::AsyncOperation>> remote_;
    std::shared_ptr<int> alive_;
    int loadDelayFrames_ = 0;
    size_t loadsStarted_ = 0;
    size_t releases_ = 0;
};

} // namespace content
