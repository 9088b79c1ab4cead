// The bundles and manifests under content/bundles/ match each other and their
// sources (scripts/update-bundles rebuilds them).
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

fs::path BundlesDir() {
    const char* env = std::getenv("ZELTO_CONTENT_DIR");
    return fs::path(env ? env : "content") / "bundles";
}

void ExpectMatchesSources(const fs::path& bundleFile, const fs::path& sources) {
    std::string error;
    auto archive = content::BundleArchive::Read(ReadFile(bundleFile), &error);
    ASSERT_TRUE(archive) << bundleFile << ": " << error;
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(sources))
        if (f.is_regular_file()) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(archive->Names(), names) << bundleFile << " is stale: run scripts/update-bundles";
    for (const auto& name : names)
        EXPECT_EQ(*archive->Find(name), ReadFile(sources / name)) << bundleFile << ": " << name << " is stale";
}

TEST(ShippedContentTest, ManifestsMatchTheirBundleFiles) {
    int manifests = 0;
    for (const auto& file : fs::directory_iterator(BundlesDir())) {
        const std::string name = file.path().filename().string();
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
        for (const auto& entry : manifest->entries())
            if (const auto* bundle = manifest->BundleOf(entry.key)) {
                auto archive = content::BundleArchive::Read(ReadFile(BundlesDir() / bundle->file), &error);
                ASSERT_TRUE(archive) << error;
                EXPECT_TRUE(archive->Contains(entry.key + ".json")) << entry.key << " has no settings in " << bundle->name;
            }
    }
    EXPECT_GE(manifests, 1);
}

TEST(ShippedContentTest, BundlesMatchTheirSources) {
    const fs::path src = BundlesDir() / "src";
    for (const auto& folder : fs::directory_iterator(src)) {
        if (!folder.is_directory() || folder.path().filename() == "AssetBundle") continue;
        ExpectMatchesSources(BundlesDir() / (folder.path().filename().string() + ".bundle"), folder.path());
    }
    for (const auto& folder : fs::directory_iterator(src / "AssetBundle"))
        ExpectMatchesSources(BundlesDir() / "AssetBundle" / (folder.path().filename().string() + ".bundle"), folder.path());
    EXPECT_TRUE(fs::exists(BundlesDir() / "AssetBundle" / "asset_login.bundle"));
}

} // namespace
