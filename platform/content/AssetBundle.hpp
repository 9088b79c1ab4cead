#pragma once
// A versioned bundle fetched outside the catalogue (AssetBundleLoader): its
// data and the templates made from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/BundleArchive.hpp"
#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace engine {
class GameObject;
}

namespace content {

/// A template loaded from a bundle: instantiate Result() as any template.
using PrefabHandle = engine::AsyncHandle<engine::Prefab>;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    explicit AssetBundle(std::shared_ptr<const BundleArchive> data) : data_(std::move(data)) {}

    const BundleArchive& data() const { return data_ ? *data_ : BundleArchive::Empty(); }
    /// Loads the template `name`, built by the factory registered under that
    /// key in TemplateCatalog::Main() from this bundle's data. Fails on a later
    /// frame when the bundle holds no "<name>.json", no factory is registered,
    /// or the bundle was unloaded.
    PrefabHandle LoadAssetAsync(std::string name);
    /// Drops the data; with `unloadAllObjects`, destroys every instance made
    /// from its templates.
    void Unload(bool unloadAllObjects);
    bool IsUnloaded() const { return !data_; }
    /// Instances made from its templates that are still alive.
    size_t LiveInstanceCount();

private:
    std::shared_ptr<const BundleArchive> data_;
    std::vector<engine::Handle<engine::GameObject>> instances_;
};

} // namespace content
