#include "platform/content/ContentCatalog.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace content {

ContentCatalog::ContentCatalog() : alive_(std::make_shared<int>(0)) {}

ContentCatalog::~ContentCatalog() = default;

ContentCatalog& ContentCatalog::Main() {
    static ContentCatalog catalog;
    return catalog;
}

void ContentCatalog::RegisterErased(std::string key, std::type_index type, Factory factory) {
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
    if (!error.empty()) {
        // Keep the operation alive past the erase: callbacks run inside Fail.
        auto keep = load.op;
        loads_.erase(it);
        engine::Log::Warning(error);
        keep->Fail(std::move(error));
        return;
    }
    if (!asset->instance) asset->instance = asset->factory();
    ++asset->loaded;
    load.loaded = true;
    load.generation = asset->generation;
    load.instance = asset->instance.get();
    auto keep = load.op;
    succeed(asset->instance);
}

bool ContentCatalog::Release(const std::shared_ptr<engine::AsyncOperation>& handle) {
    auto it = handle ? loads_.find(handle.get()) : loads_.end();
    if (it == loads_.end()) {
        engine::Log::Warning("ContentCatalog: release of a handle that holds no live load");
        return false;
    }
    Load load = std::move(it->second);
    loads_.erase(it);
    ReleaseLoad(std::move(load));
    return true;
}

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

void ContentCatalog::ReleaseLoad(Load load) {
    ++releases_;
    if (!load.loaded) {
        load.op->Fail(fmt::format("content '{}': released before it loaded", load.key));
        return;
    }
    load.clearResult();
    DataAsset* asset = FindAsset(load.key);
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
    assets_.clear();
    loads_.clear();
    failures_.clear();
    alive_ = std::make_shared<int>(0);
    loadDelayFrames_ = 0;
    loadsStarted_ = 0;
    releases_ = 0;
}

} // namespace content
