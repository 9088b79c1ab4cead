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
// Main-thread only.
// Scenes and templates by key are the catalogue's other two sides:
// SceneCatalog and TemplateCatalog.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "platform/engine/AsyncOperation.hpp"

namespace content {

/// A data-asset load: on success Result() is the shared instance.
template <class T>
using AssetHandle = engine::AsyncHandle<std::shared_ptr<T>>;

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

    /// Gives back one load. False (with a warning) when the handle holds no
    /// live load of this catalogue.
    bool Release(const std::shared_ptr<engine::AsyncOperation>& handle);
    /// Gives back one load that handed out `asset` (a Result() of a loaded
    /// handle), for holders that keep the asset rather than its handle. False
    /// (with a warning) when no live load holds it.
    bool ReleaseAsset(const void* asset);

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

    /// Drops every registration, load, scripted failure and counter. Pending
    /// loads never complete.
    void Reset();

private:
    using Factory = std::function<std::shared_ptr<void>()>;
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

    void RegisterErased(std::string key, std::type_index type, Factory factory);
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
    std::shared_ptr<int> alive_;
    int loadDelayFrames_ = 0;
    size_t loadsStarted_ = 0;
    size_t releases_ = 0;
};

} // namespace content
