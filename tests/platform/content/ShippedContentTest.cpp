// The bundles and manifests under content/bundles/ match each other and their
// sources (scripts/update-bundles rebuilds them).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/content/BundleArchive.hpp"
#include "platform/content/ContentCache.hpp"
#include "platform/content/ContentManifest.hpp"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, which the size and hash checks depend on. A file that
// cannot be opened gives an empty string, so it surfaces in the caller as a mismatch or a failed
// read.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Without the variable the path is relative, so the tests must then run from the folder that holds
// content/.
fs::path BundlesDir() {
    const char* env = std::getenv("ZELTO_CONTENT_DIR");
    return fs::path(env ? env : "content") / "bundles";
}

// A failed ASSERT returns from this helper only, so the caller goes on to its next bundle. Files
// directly in the source folder count; subfolders are passed over.
void ExpectMatchesSources(const fs::path& bundleFile, const fs::path& sources) {
    std::string error;
    auto archive = content::BundleArchive::Read(ReadFile(bundleFile), &error);
    ASSERT_TRUE(archive) << bundleFile << ": " << error;
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(sources))
        if (f.is_regular_file()) names.push_back(f.path().filename().string());
    // Directory order is unspecified, while the archive lists its names sorted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(archive->Names(), names) << bundleFile << " is stale: run scripts/update-bundles";
    for (const auto& name : names)
        EXPECT_EQ(*archive->Find(name), ReadFile(sources / name)) << bundleFile << ": " << name << " is stale";
}

TEST(ShippedContentTest, ManifestsMatchTheirBundleFiles) {
    int manifests = 0;
    for (const auto& file : fs::directory_iterator(BundlesDir())) {
        const std::string name = file.path().filename().string();
        // Also skips catalog-keys.txt in the same folder, which has a hyphen where the manifests
        // have an underscore.
        if (!name.starts_with("catalog_") || !name.ends_with(".json")) continue;
        ++manifests;
        std::string error;
        auto manifest = content::ContentManifest::Parse(ReadFile(file.path()), &error);
        ASSERT_TRUE(manifest) << name << ": " << error;
        for (const auto& bundle : manifest->bundles()) {
            const std::string bytes = ReadFile(BundlesDir() / bundle.file);
            EXPECT_EQ(static_cast<int64_t>(bytes.size()), bundle.size) << name << ": " << bundle.name << ": run scripts/update-bundles";
            EXPECT_EQ(content::Sha256Hex(bytes), bundle.sha256) << name << ": " << bundle.name << ": run scripts/update-bundles";
        }
        // BundleOf gives null for a key without a bundle, and such a key is not checked. For the
        // others a key k must have a file k.json in its bundle.
        for (const auto& entry : manifest->entries())
            if (const auto* bundle = manifest->BundleOf(entry.key)) {
                auto archive = content::BundleArchive::Read(ReadFile(BundlesDir() / bundle->file), &error);
                ASSERT_TRUE(archive) << error;
                EXPECT_TRUE(archive->Contains(entry.key + ".json")) << entry.key << " has no settings in " << bundle->name;
            }
    }
    // Guards against a pass in which no manifest was found and so nothing was compared.
    EXPECT_GE(manifests, 1);
}

// The key list scripts/update-bundles writes the manifests from: key, type,
// bundle ("-" for none), labels; a key with a bundle is also labelled
// lb_downloadContent.
std::vector<content::ContentEntry> KeyList() {
    std::vector<content::ContentEntry> entries;
    std::istringstream lines(ReadFile(BundlesDir() / "catalog-keys.txt"));
    for (std::string line; std::getline(lines, line);) {
        // Text from # on is dropped; without one, find gives npos and the whole line stays. The
        // line "k template menu lb_x # note" becomes key k, type template, bundle menu and the
        // labels lb_x and lb_downloadContent.
        std::istringstream words(line.substr(0, line.find('#')));
        content::ContentEntry entry;
        // Blank and comment-only lines hold no key.
        if (!(words >> entry.key)) continue;
        words >> entry.type >> entry.bundle;
        if (entry.bundle == "-") entry.bundle.clear();
        for (std::string label; words >> label;) entry.labels.push_back(label);
        // Appended last and only when absent, since labels are compared in order later and a
        // repeat would count as a difference.
        if (!entry.bundle.empty() && std::find(entry.labels.begin(), entry.labels.end(), "lb_downloadContent") == entry.labels.end())
            entry.labels.push_back("lb_downloadContent");
        entries.push_back(std::move(entry));
    }
    return entries;
}

TEST(ShippedContentTest, ManifestsListTheKeysOfTheKeyList) {
    const auto keys = KeyList();
    ASSERT_FALSE(keys.empty());
    for (const auto& file : fs::directory_iterator(BundlesDir())) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("catalog_") || !name.ends_with(".json")) continue;
        std::string error;
        auto manifest = content::ContentManifest::Parse(ReadFile(file.path()), &error);
        ASSERT_TRUE(manifest) << name << ": " << error;
        // Must come before the loop: equal sizes keep the index valid in both lists. Entries are
        // compared by position, so a reordered manifest counts as stale too.
        ASSERT_EQ(manifest->entries().size(), keys.size()) << name << " is stale: run scripts/update-bundles";
        for (size_t i = 0; i < keys.size(); ++i) {
            const auto& listed = manifest->entries()[i];
            EXPECT_EQ(listed.key, keys[i].key) << name << ": run scripts/update-bundles";
            EXPECT_EQ(listed.type, keys[i].type) << name << ": " << keys[i].key;
            EXPECT_EQ(listed.bundle, keys[i].bundle) << name << ": " << keys[i].key;
            EXPECT_EQ(listed.labels, keys[i].labels) << name << ": " << keys[i].key;
        }
    }
}

TEST(ShippedContentTest, BundlesMatchTheirSources) {
    const fs::path src = BundlesDir() / "src";
    for (const auto& folder : fs::directory_iterator(src)) {
        // AssetBundle groups further source folders instead of being one, so the second loop
        // handles it: src/AssetBundle/asset_login goes with AssetBundle/asset_login.bundle.
        if (!folder.is_directory() || folder.path().filename() == "AssetBundle") continue;
        ExpectMatchesSources(BundlesDir() / (folder.path().filename().string() + ".bundle"), folder.path());
    }
    // Expects nothing but folders here, since iterating over a plain file as a directory throws.
    for (const auto& folder : fs::directory_iterator(src / "AssetBundle"))
        ExpectMatchesSources(BundlesDir() / "AssetBundle" / (folder.path().filename().string() + ".bundle"), folder.path());
    // The loops follow the source folders and would pass without a folder that was removed; this
    // names one bundle that has to exist.
    EXPECT_TRUE(fs::exists(BundlesDir() / "AssetBundle" / "asset_login.bundle"));
}

} // namespace
