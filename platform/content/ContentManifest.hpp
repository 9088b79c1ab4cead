#pragma once
// The catalogue manifest a content host publishes for one content version
// (<host>/catalog_<version>.json): the bundles with their file, size and
// SHA-256, and the keys in catalogue order with their type, labels and the
// bundle that holds their data. A key without a bundle needs no download.
//
//   {"bundles": [{"name": "login", "file": "login.bundle", "size": 10240, "sha256": "<64 hex>"}],
//    "entries": [{"key": "prfX", "type": "template", "bundle": "login", "labels": ["lb_downloadContent"]}]}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceLocation.hpp"

namespace content {

struct ContentBundle {
    std::string name;
    /// Relative to the host; never leaves it (no "..", no absolute path).
    std::string file;
    int64_t size = 0;
    /// Lower-case hex.
    std::string sha256;
};

struct ContentEntry {
    std::string key;
    std::string type;
    /// Empty: the key needs no bundle.
    std::string bundle;
    std::vector<std::string> labels;
};

class ContentManifest {
public:
    /// Null with `error` when the text is not a valid manifest.
    static std::optional<ContentManifest> Parse(std::string_view text, std::string* error);

    /// The first entry of `key`, or null when the manifest does not list it.
    const ContentEntry* FindEntry(std::string_view key) const;
    const ContentBundle* FindBundle(std::string_view name) const;
    /// The bundle holding the data of `key`; null when unlisted or needing none.
    const ContentBundle* BundleOf(std::string_view key) const;
    /// The locations of the entries carrying `label`, in catalogue order.
    std::vector<ResourceLocation> LocationsOf(std::string_view label) const;
    /// The location of `key`'s first entry; none when unlisted.
    std::optional<ResourceLocation> LocationOf(std::string_view key) const;

    const std::vector<ContentBundle>& bundles() const { return bundles_; }
    const std::vector<ContentEntry>& entries() const { return entries_; }

private:
    std::vector<ContentBundle> bundles_;
    std::vector<ContentEntry> entries_;
};

} // namespace content
