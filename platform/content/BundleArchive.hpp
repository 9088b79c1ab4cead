#pragma once
// What one content bundle holds: named entries (the settings of its templates
// and assets as "<key>.json", pictures, sounds), read from a bundle file, which
// is a plain ustar archive (scripts/update-bundles packs them). The factories
// that build templates and assets from it stay in code.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.hpp"

namespace content {

class BundleArchive {
public:
    /// Reads the bytes of a bundle file; null with `error` when they are not
    /// a whole archive (a truncated file among them).
    static std::shared_ptr<const BundleArchive> Read(std::string_view bytes, std::string* error);
    /// The data of keys whose bundle holds nothing (built-in templates).
    static const BundleArchive& Empty();

    /// The bytes of entry `name` ("prfLogin_background.json"), or null.
    const std::string* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Entry names, sorted.
    std::vector<std::string> Names() const;
    /// Entry `name` as JSON; false with `error` when it is absent or not JSON.
    bool ReadJson(std::string_view name, Json& out, std::string* error) const;
    /// The settings of `key`: the entry "<key>.json".
    bool ReadSettings(std::string_view key, Json& out, std::string* error) const;

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

} // namespace content
