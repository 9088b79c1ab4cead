/*
 * Hands out shared assets by key and fetches the bundles they are built from. A load is listed in
 * loads_, completed from the main-thread queue by Complete, and given back through Release, which
 * drops the instance with the last load of its key. Remote operations are listed in remote_
 * instead: InitializeAsync has to succeed before keys resolve to bundles, then Download fills
 * cache_, from which Complete draws the data for a factory. Queued work and transfer callbacks
 * hold weak pointers, to alive_ or to their operation, and do nothing once those have expired.
 */
#include "platform/content/ContentCatalog.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/HttpClient.hpp"

namespace content {

// The int is never read; what counts is whether weak pointers to it still lock. They expire when
// the catalogue is destroyed or when Reset puts a new token in place.
ContentCatalog::ContentCatalog() : alive_(std::make_shared<int>(0)) {}

ContentCatalog::~ContentCatalog() = default;

ContentCatalog& ContentCatalog::Main() {
    static ContentCatalog catalog;
    return catalog;
}

// Wraps a factory that wants no data, so one stored signature serves both kinds. A key the
// manifest lists with a bundle still needs that bundle cached.
void ContentCatalog::RegisterErased(std::string key, std::type_index type, std::function<std::shared_ptr<void>()> factory) {
    RegisterErasedWithData(std::move(key), type, [f = std::move(factory)](const BundleArchive&) { return f(); });
}

void ContentCatalog::RegisterErasedWithData(std::string key, std::type_index type, Factory factory) {
    auto it = assets_.find(key);
    if (it == assets_.end()) {
        assets_.emplace(std::move(key), DataAsset{type, std::move(factory), nullptr, 0, 0});
        return;
    }
    // Loads of the old registration keep their instance; their releases no
    // longer count against the new one.
    DataAsset& asset = it->second;
    asset.type = type;
    asset.factory = std::move(factory);
    asset.instance.reset();
    asset.loaded = 0;
    ++asset.generation;
}

bool ContentCatalog::HasDataAsset(std::string_view key) const { return FindAsset(key) != nullptr; }

ContentCatalog::DataAsset* ContentCatalog::FindAsset(std::string_view key) {
    auto it = assets_.find(std::string(key));
    return it == assets_.end() ? nullptr : &it->second;
}

const ContentCatalog::DataAsset* ContentCatalog::FindAsset(std::string_view key) const {
    auto it = assets_.find(std::string(key));
    return it == assets_.end() ? nullptr : &it->second;
}

// Nothing is checked here, so an unknown key or a wrong type comes out in Complete. succeed and
// clearResult hold the typed operation as a raw pointer, which stays valid because the Load entry
// owns the operation.
void ContentCatalog::StartLoad(std::string_view key, std::type_index type, std::shared_ptr<engine::AsyncOperation> op,
                               std::function<void(std::shared_ptr<void>)> succeed,
                               std::function<void()> clearResult) {
    ++loadsStarted_;
    engine::AsyncOperation* raw = op.get();
    loads_.emplace(raw, Load{std::string(key), std::move(op), std::move(clearResult), false});
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post(
        [this, alive, raw, type, succeed = std::move(succeed)] {
            if (alive.expired()) return;
            Complete(raw, type, succeed);
        },
        loadDelayFrames_);
}

// The tests run at delivery, not at the call, so a failure scripted or an asset registered while
// the load waits still counts. The first test that hits decides the text: a scripted failure goes
// before a missing key or a type mismatch.
void ContentCatalog::Complete(engine::AsyncOperation* op, std::type_index type,
                              const std::function<void(std::shared_ptr<void>)>& succeed) {
    auto it = loads_.find(op);
    if (it == loads_.end()) return;  // released or reset meanwhile
    Load& load = it->second;
    std::string error;
    DataAsset* asset = FindAsset(load.key);
    if (auto failure = failures_.find(load.key); failure != failures_.end()) {
        error = fmt::format("content '{}': {}", load.key, failure->second);
    } else if (!asset) {
        error = fmt::format("content '{}': no asset under this key", load.key);
    } else if (asset->type != type) {
        error = fmt::format("content '{}': the asset is of another type", load.key);
    }
    std::shared_ptr<const BundleArchive> data;
    std::string why;
    // An empty error means asset is set. With an instance already built, the bundle is not asked
    // for again.
    if (error.empty() && !asset->instance && !LoadContentOf(load.key, data, &why))
        error = fmt::format("content '{}': {}", load.key, why);
    if (!error.empty()) {
        // Keep the operation alive past the erase: callbacks run inside Fail.
        auto keep = load.op;
        loads_.erase(it);
        engine::Log::Warning(error);
        keep->Fail(std::move(error));
        return;
    }
    if (!asset->instance) asset->instance = asset->factory(data ? *data : BundleArchive::Empty());
    // The bookkeeping is finished before succeed is called, so a release made in response finds it
    // filled in. Such a release erases the entry, and keep then holds the operation until succeed
    // returns.
    ++asset->loaded;
    load.loaded = true;
    load.generation = asset->generation;
    load.instance = asset->instance.get();
    auto keep = load.op;
    succeed(asset->instance);
}

bool ContentCatalog::Release(const std::shared_ptr<engine::AsyncOperation>& handle) {
    if (auto remote = handle ? remote_.find(handle.get()) : remote_.end(); remote != remote_.end()) {
        remote_.erase(remote);
        // Only an unfinished download has transfers to stop. Their callbacks check IsDone, so one
        // that arrives after this Fail changes nothing.
        if (auto* download = dynamic_cast<DownloadOperation*>(handle.get()); download && !download->IsDone()) {
            for (const auto& transfer : download->transfers_) net::HttpClient::Main().Abort(transfer);
            download->Fail("the download was released before it ended");
        }
        return true;
    }
    auto it = handle ? loads_.find(handle.get()) : loads_.end();
    if (it == loads_.end()) {
        engine::Log::Warning("ContentCatalog: release of a handle that holds no live load");
        return false;
    }
    // Moved out and erased before ReleaseLoad, which may run callbacks through Fail; by then a
    // second Release of this handle is refused.
    Load load = std::move(it->second);
    loads_.erase(it);
    ReleaseLoad(std::move(load));
    return true;
}

// Loads of one key share an address, so this gives back just one of them, whichever the map yields
// first; two loads need two calls. A pending load has no instance yet and is passed over.
bool ContentCatalog::ReleaseAsset(const void* asset) {
    for (auto it = loads_.begin(); asset && it != loads_.end(); ++it) {
        if (!it->second.loaded || it->second.instance != asset) continue;
        Load load = std::move(it->second);
        loads_.erase(it);
        ReleaseLoad(std::move(load));
        return true;
    }
    engine::Log::Warning("ContentCatalog: release of an asset that no live load holds");
    return false;
}

// A pending load fails here and lowers no count, as only Complete raises it, but it is still
// counted as a release.
void ContentCatalog::ReleaseLoad(Load load) {
    ++releases_;
    if (!load.loaded) {
        load.op->Fail(fmt::format("content '{}': released before it loaded", load.key));
        return;
    }
    load.clearResult();
    DataAsset* asset = FindAsset(load.key);
    // A load completed at generation 0 and released after the key was registered again meets
    // generation 1, so it leaves the new count alone. With equal generations, two loads count down
    // 2, 1, 0, and the last one drops the catalogue's reference.
    if (asset && asset->generation == load.generation && asset->loaded > 0) {
        if (--asset->loaded == 0) asset->instance.reset();
    }
}

size_t ContentCatalog::LiveLoadCount(std::string_view key) const {
    size_t count = 0;
    for (const auto& [op, load] : loads_)
        if (load.key == key) ++count;
    return count;
}

bool ContentCatalog::IsAssetInstanced(std::string_view key) const {
    const DataAsset* asset = FindAsset(key);
    return asset && asset->instance != nullptr;
}

void ContentCatalog::SetLoadFailure(std::string key, std::string error) { failures_[std::move(key)] = std::move(error); }

void ContentCatalog::ClearLoadFailure(std::string_view key) { failures_.erase(std::string(key)); }

void ContentCatalog::Reset() {
    // Transfers are reached through their downloads, so they are aborted while remote_ still lists
    // them.
    for (const auto& [raw, op] : remote_)
        if (auto* download = dynamic_cast<DownloadOperation*>(op.get()))
            for (const auto& transfer : download->transfers_) net::HttpClient::Main().Abort(transfer);
    remote_.clear();
    manifest_.reset();
    bundleURL_.clear();
    bundleVersion_.clear();
    cache_.SetFolder({});
    assets_.clear();
    loads_.clear();
    failures_.clear();
    // Replacing the token expires the weak pointers held by queued work, which then returns
    // without using this.
    alive_ = std::make_shared<int>(0);
    loadDelayFrames_ = 0;
    loadsStarted_ = 0;
    releases_ = 0;
}

// ---- the remote side ----

namespace {

std::string TrimSlashes(std::string_view url) {
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url);
}

// The version goes into the manifest URL as it stands, so it must not bring a separator or a
// query: 1.2_b passes, a/b and an empty text do not.
bool IsPlainVersion(std::string_view version) {
    return !version.empty() && version != "." && version != ".." &&
           version.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
               std::string_view::npos;
}

std::vector<std::string> KeysOf(const std::vector<ResourceLocation>& locations) {
    std::vector<std::string> keys;
    for (const auto& location : locations) keys.push_back(location.primaryKey);
    return keys;
}

} // namespace

std::string ContentCatalog::ManifestUrl(std::string_view bundleURL, std::string_view bundleVersion) {
    return fmt::format("{}/catalog_{}.json", TrimSlashes(bundleURL), bundleVersion);
}

// Registers a remote operation and completes it on a later frame through `complete`.
template <class Op, class Fn>
std::shared_ptr<Op> ContentCatalog::StartRemote(Fn&& complete) {
    auto op = std::make_shared<Op>();
    remote_.emplace(op.get(), op);
    std::weak_ptr<int> alive = alive_;
    // Weak, so the queue does not own the operation: it lives through remote_ and the caller's
    // handle, and complete is skipped when both are gone.
    std::weak_ptr<Op> weak = op;
    engine::MainThreadQueue::Main().Post([alive, weak, complete = std::forward<Fn>(complete)] {
        auto op = weak.lock();
        if (!alive.expired() && op && !op->IsDone()) complete(*op);
    });
    return op;
}

std::shared_ptr<engine::AsyncOperation> ContentCatalog::InitializeAsync(std::string bundleURL, std::string bundleVersion) {
    auto op = std::make_shared<engine::AsyncOperation>();
    remote_.emplace(op.get(), op);
    if (!IsPlainVersion(bundleVersion)) {
        std::weak_ptr<engine::AsyncOperation> weak = op;
        engine::MainThreadQueue::Main().Post([weak, bundleVersion] {
            if (auto op = weak.lock()) op->Fail(fmt::format("content version '{}' is not a plain name", bundleVersion));
        });
        return op;
    }
    const std::string url = ManifestUrl(bundleURL, bundleVersion);
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<engine::AsyncOperation> weak = op;
    net::HttpClient::Main().Get(url, [this, alive, weak, url, bundleURL, bundleVersion](const net::HttpResponse& r) {
        auto op = weak.lock();
        if (alive.expired() || !op || op->IsDone()) return;
        if (!r.IsSuccess()) {
            op->Fail(fmt::format("the content manifest {} cannot be fetched: {}", url, r.ErrorText()));
            return;
        }
        std::string error;
        auto manifest = ContentManifest::Parse(r.body, &error);
        if (!manifest) {
            op->Fail(fmt::format("{}: {}", url, error));
            return;
        }
        // Reached only with a parsed manifest, so a failed attempt leaves the old one in use. All
        // three fields change before Succeed, so whoever it notifies sees them agree. When two
        // calls overlap, the successful response that comes last wins.
        manifest_ = std::move(*manifest);
        bundleURL_ = bundleURL;
        bundleVersion_ = bundleVersion;
        op->Succeed();
    });
    return op;
}

LocationsHandle ContentCatalog::LoadResourceLocationsAsync(std::string_view label) {
    return StartRemote<engine::AsyncOperationOf<std::vector<ResourceLocation>>>(
        [this, label = std::string(label)](engine::AsyncOperationOf<std::vector<ResourceLocation>>& op) {
            if (!manifest_) op.Fail(fmt::format("locations of '{}': the catalogue is not initialised", label));
            else op.Succeed(manifest_->LocationsOf(label));
        });
}

// Without a manifest the result is empty, so sizes are 0 and a download succeeds with nothing to
// do. The pointers come from manifest_ and must not be kept across an initialisation or a Reset.
std::vector<const ContentBundle*> ContentCatalog::MissingBundles(const std::vector<std::string>& keys) const {
    std::vector<const ContentBundle*> missing;
    if (!manifest_) return missing;
    std::unordered_set<std::string> seen;
    for (const auto& key : keys) {
        const ContentBundle* bundle = manifest_->BundleOf(key);
        if (bundle && seen.insert(bundle->name).second && !cache_.IsCached(*bundle)) missing.push_back(bundle);
    }
    return missing;
}

SizeHandle ContentCatalog::SizeOf(const std::vector<std::string>& keys) {
    // The missing bundles are worked out when the size is delivered, not when it is asked for, so
    // one cached in between no longer counts.
    return StartRemote<engine::AsyncOperationOf<int64_t>>([this, keys](engine::AsyncOperationOf<int64_t>& op) {
        int64_t bytes = 0;
        for (const ContentBundle* bundle : MissingBundles(keys)) bytes += bundle->size;
        op.Succeed(bytes);
    });
}

SizeHandle ContentCatalog::GetDownloadSizeAsync(std::string_view key) { return SizeOf({std::string(key)}); }

SizeHandle ContentCatalog::GetDownloadSizeAsync(const std::vector<ResourceLocation>& locations) {
    return SizeOf(KeysOf(locations));
}

std::shared_ptr<DownloadOperation> ContentCatalog::DownloadDependenciesAsync(std::string_view key) {
    return Download({std::string(key)});
}

std::shared_ptr<DownloadOperation> ContentCatalog::DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations) {
    return Download(KeysOf(locations));
}

std::shared_ptr<DownloadOperation> ContentCatalog::Download(const std::vector<std::string>& keys) {
    auto op = std::make_shared<DownloadOperation>();
    remote_.emplace(op.get(), op);
    for (const ContentBundle* bundle : MissingBundles(keys)) {
        // Copied, because a new initialisation may replace the manifest while the transfers run.
        op->bundles_.push_back(*bundle);
        op->total_ += bundle->size;
    }
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<DownloadOperation> weak = op;
    if (op->bundles_.empty()) {
        engine::MainThreadQueue::Main().Post([alive, weak] {
            auto op = weak.lock();
            if (!alive.expired() && op && !op->IsDone()) op->Succeed();
        });
        return op;
    }
    const std::string host = TrimSlashes(bundleURL_);
    // Set to the full count before the first transfer starts, so an early end cannot bring it to 0
    // while others are still to be started.
    op->pending_ = op->bundles_.size();
    for (const ContentBundle& bundle : op->bundles_) {
        const std::string temporary = cache_.TemporaryPathFor(bundle);
        // The operation owns its transfers, so their callbacks hold it weakly; a shared pointer
        // could make the two keep each other alive.
        op->transfers_.push_back(net::HttpClient::Main().Download(
            host + "/" + bundle.file, temporary, [this, alive, weak, bundle, temporary](const net::HttpResponse& r) {
                auto op = weak.lock();
                if (alive.expired() || !op || op->IsDone()) return;
                OnBundleDone(op, bundle, temporary,
                             r.IsSuccess() ? std::string() : fmt::format("bundle '{}': {}", bundle.name, r.ErrorText()));
            }));
    }
    WatchProgress(op);
    return op;
}

// Ends one bundle of a download. An empty failure means the bytes arrived; Commit then writes a
// text into error for each way it can fail, so its result is not needed. Commit also removes a
// file it refuses, while a failed transfer is cleaned up here.
void ContentCatalog::OnBundleDone(const std::shared_ptr<DownloadOperation>& op, const ContentBundle& bundle,
                                  const std::string& temporary, const std::string& failure) {
    std::string error = failure;
    if (error.empty()) {
        cache_.Commit(temporary, bundle, &error);
    } else {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
    }
    if (error.empty()) op->finishedBytes_ += bundle.size;
    else op->failures_.push_back(error);
    // The operation waits for its last bundle even after a failure. With three bundles of which
    // one fails, pending_ goes 2, 1, 0, then Fail is called once, and the two good files stay
    // cached for the next try.
    if (--op->pending_ > 0) return;
    op->transfers_.clear();
    if (op->failures_.empty()) {
        op->Succeed();
        return;
    }
    std::string all;
    for (const auto& f : op->failures_) all += (all.empty() ? "" : "; ") + f;
    engine::Log::Warning("Content download failed: " + all);
    op->Fail(std::move(all));
}

// Progress once per frame, from the bytes of the bundles done and in flight.
void ContentCatalog::WatchProgress(const std::shared_ptr<DownloadOperation>& op) {
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<DownloadOperation> weak = op;
    engine::MainThreadQueue::Main().Post([this, alive, weak] {
        auto op = weak.lock();
        if (alive.expired() || !op || op->IsDone()) return;
        int64_t bytes = op->finishedBytes_;
        // Finished transfers are skipped, as a kept bundle is already in finishedBytes_. With
        // sizes 300 and 100, the first done and the second at 50, progress is 350 / 400 = 0.875.
        for (const auto& transfer : op->transfers_)
            if (!transfer->IsDone()) bytes += transfer->BytesReceived();
        if (op->total_ > 0)
            op->SetProgress(std::min(1.0f, static_cast<float>(static_cast<double>(bytes) / static_cast<double>(op->total_))));
        WatchProgress(op);
    });
}

bool ContentCatalog::LoadContentOf(std::string_view key, std::shared_ptr<const BundleArchive>& data, std::string* error) {
    data.reset();
    const ContentBundle* bundle = manifest_ ? manifest_->BundleOf(key) : nullptr;
    // Success with data left null means no bundle is needed; Complete then passes
    // BundleArchive::Empty() to the factory.
    if (!bundle) return true;
    data = cache_.Load(*bundle, error);
    return data != nullptr;
}

// Manifests read here stay local, so this does not initialise the catalogue. The first manifest or
// bundle that fails ends the run, and bundles imported before it stay cached.
bool ContentCatalog::WarmCacheFrom(const std::string& folder, std::string* error) {
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty loop; the error is reported at the
    // end.
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("catalog_") || !name.ends_with(".json")) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto manifest = ContentManifest::Parse(text.str(), error);
        if (!manifest) return false;
        for (const auto& bundle : manifest->bundles())
            if (!cache_.IsCached(bundle) && !cache_.Import(folder + "/" + bundle.file, bundle, error)) return false;
    }
    if (ec && error) *error = fmt::format("{} cannot be read ({})", folder, ec.message());
    return !ec;
}

} // namespace content
