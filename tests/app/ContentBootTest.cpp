// The offline content road the client takes after sign-in: the title data's
// content host is the local bundle folder, its manifest reads, and a test boot
// starts warm (nothing to download) or cold.
#include <gtest/gtest.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

class ContentBootTest : public testing_support::ClientTest {
protected:
    // Walks the chain from title data to catalog, labelled locations and download size; 0 means
    // everything is already cached. The cold test calls it before and after its download, so
    // initializing the catalog again has to work.
    int64_t DownloadSizeOfTheLocalContent() {
        // The title data entry is itself JSON text and has to be present, since the result of Find
        // is dereferenced directly.
        const Json config = Json::parse(*localBackend()->Content().titleData.Find("constantVariable"));
        const std::string host = config.at("baseBundleURL").at(0).get<std::string>();
        auto& catalog = content::ContentCatalog::Main();
        auto init = catalog.InitializeAsync(host, config.at("versiAddressableBundle").get<std::string>());
        EXPECT_TRUE(RunUntil([&] { return init->IsDone(); }, 600));
        EXPECT_EQ(init->Status(), engine::AsyncStatus::Succeeded) << init->Error();
        auto locations = catalog.LoadResourceLocationsAsync("lb_downloadContent");
        EXPECT_TRUE(RunUntil([&] { return locations->IsDone(); }, 10));
        auto size = catalog.GetDownloadSizeAsync(locations->Result());
        EXPECT_TRUE(RunUntil([&] { return size->IsDone(); }, 10));
        // The list converts three different operation types to their common base so one loop can
        // release them. The local pointer still holds the size operation, so its result can be
        // read afterwards.
        for (const auto& op : {std::shared_ptr<engine::AsyncOperation>(init), std::shared_ptr<engine::AsyncOperation>(locations),
                               std::shared_ptr<engine::AsyncOperation>(size)})
            catalog.Release(op);
        return size->Result();
    }
};

TEST_F(ContentBootTest, AWarmBootHasNothingToDownload) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(DownloadSizeOfTheLocalContent(), 0);
}

TEST_F(ContentBootTest, AColdBootDownloadsTheLocalContentOverFileUrls) {
    ASSERT_TRUE(Boot(ContentCache::Cold));
    // Measured before the download starts: the same number must come back as TotalBytes, and the
    // last measurement must then fall to 0.
    const int64_t size = DownloadSizeOfTheLocalContent();
    EXPECT_GT(size, 0);
    auto& catalog = content::ContentCatalog::Main();
    auto locations = catalog.LoadResourceLocationsAsync("lb_downloadContent");
    ASSERT_TRUE(RunUntil([&] { return locations->IsDone(); }, 10));
    auto download = catalog.DownloadDependenciesAsync(locations->Result());
    // The locations are needed only to start the download, so they are released before it
    // finishes.
    catalog.Release(locations);
    ASSERT_TRUE(RunUntil([&] { return download->IsDone(); }, 600));
    EXPECT_EQ(download->Status(), engine::AsyncStatus::Succeeded) << download->Error();
    EXPECT_EQ(download->TotalBytes(), size);
    content::ContentCatalog::Main().Release(download);
    EXPECT_EQ(DownloadSizeOfTheLocalContent(), 0);
}

} // namespace
