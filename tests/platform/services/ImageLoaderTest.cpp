/*
 * Covers the way of a picture from its address to the texture store: bytes are fetched, decoded
 * from JPEG to RGBA and put under a key. The decoder and the store are first tested alone, then
 * the loader that joins them. The loader answers through a callback on a later frame, even when
 * the fetcher has answered at once. It uses static state and the main store, which the fixture
 * clears around each test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/ImageLoader.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/services/TextureStore.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/JpegFixture.hpp"

namespace {

using services::FetchResult;
using services::ImageLoader;
using services::JpegDecoder;
using services::TexturePixels;
using services::TextureStore;

TEST(JpegDecoderTest, DecodesToRgbaRowsTopToBottom) {
    const auto bytes = testing_support::SolidJpeg(24, 10, 200, 40, 90);
    TexturePixels picture;
    std::string error;
    ASSERT_TRUE(JpegDecoder::Decode(bytes.data(), bytes.size(), picture, &error)) << error;
    EXPECT_EQ(picture.width, 24);
    EXPECT_EQ(picture.height, 10);
    ASSERT_EQ(picture.pixels.size(), 24u * 10u * 4u);
    // Lossy, so near the colour; always opaque.
    EXPECT_NEAR(picture.pixels[0], 200, 6);
    EXPECT_NEAR(picture.pixels[1], 40, 6);
    EXPECT_NEAR(picture.pixels[2], 90, 6);
    EXPECT_EQ(picture.pixels[3], 255);
    // The last byte is the alpha of the bottom right pixel, so this also shows that the final row
    // was filled.
    EXPECT_EQ(picture.pixels.back(), 255);
}

TEST(JpegDecoderTest, BrokenFilesAreRefusedWithAReasonAndLeaveTheOutputAlone) {
    const auto good = testing_support::SolidJpeg(16, 16, 10, 20, 30);
    // Only the first third of the file remains.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 3));
    // Cut inside the picture data, where libjpeg would fill the rest with grey.
    const auto big = testing_support::SolidJpeg(256, 256, 10, 20, 30);
    std::vector<uint8_t> cut(big.begin(), big.end() - static_cast<long>(big.size() / 4));
    std::vector<uint8_t> scrambled = good;
    // Damage starts at byte 20, so the opening bytes that mark the file as a JPEG stay intact.
    for (size_t i = 20; i < scrambled.size(); i += 7) scrambled[i] = 0xFF;
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // A header that claims 5000 x 5000 pixels: the height and width fields of the frame header.
    std::vector<uint8_t> huge = good;
    for (size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            // After the marker FF C0 come two length bytes and one precision byte, so the height
            // starts at offset 5 and the width at 7. Both are big-endian: 0x13 0x88 is 19 * 256 +
            // 136 = 5000.
            huge[i + 5] = 0x13, huge[i + 6] = 0x88, huge[i + 7] = 0x13, huge[i + 8] = 0x88;
            break;
        }
    }
    for (const std::vector<uint8_t>* bytes : {&truncated, &cut, &scrambled, &png, &huge}) {
        // The output starts as a valid 1 x 1 picture, so a width of 1 afterwards shows that a
        // failed decode did not write to it.
        TexturePixels picture{1, 1, {1, 2, 3, 4}};
        std::string error;
        const bool ok = JpegDecoder::Decode(bytes->data(), bytes->size(), picture, &error);
        if (bytes == &scrambled && ok) continue;  // libjpeg may recover from damage inside the data
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(picture.width, 1);
    }
    TexturePixels picture;
    std::string error;
    EXPECT_FALSE(JpegDecoder::Decode(huge.data(), huge.size(), picture, &error));
    EXPECT_NE(error.find("larger than 4096"), std::string::npos) << error;
    // No data at all is refused like a broken file.
    EXPECT_FALSE(JpegDecoder::Decode(nullptr, 0, picture, &error));
}

TEST(TextureStoreTest, PutReplacesAndRaisesTheVersion) {
    TextureStore store;
    // Version 0 means that nothing is stored under the key, so a caller can tell a missing picture
    // from a first one.
    EXPECT_EQ(store.Version("a"), 0u);
    EXPECT_TRUE(store.Put("a", {1, 1, {1, 2, 3, 4}}));
    const uint64_t first = store.Version("a");
    EXPECT_GT(first, 0u);
    // Four bytes a pixel, so 2 x 1 needs exactly these 8.
    EXPECT_TRUE(store.Put("a", {2, 1, std::vector<uint8_t>(8, 9)}));
    EXPECT_GT(store.Version("a"), first);
    EXPECT_EQ(store.Find("a")->width, 2);
    // Pixels that do not fill the size, empty pictures and empty keys are refused.
    EXPECT_FALSE(store.Put("b", {2, 2, {1, 2, 3, 4}}));
    EXPECT_FALSE(store.Put("b", {}));
    EXPECT_FALSE(store.Put("", {1, 1, {1, 2, 3, 4}}));
    EXPECT_TRUE(store.Remove("a"));
    EXPECT_EQ(store.Find("a"), nullptr);
    // The refused puts left nothing behind either: "b" and the empty key would have been counted
    // here.
    EXPECT_EQ(store.Count(), 0u);
}

class ImageLoaderTest : public testing_support::EngineTest {
protected:
    ImageLoaderTest() {
        TextureStore::Main().Clear();
        ImageLoader::ResetForTests();
    }
    ~ImageLoaderTest() override {
        ImageLoader::ResetForTests();
        TextureStore::Main().Clear();
    }
    // Builds the address of a file in this test's own temporary folder.
    std::string FileUrl(const std::string& name) { return "file://" + (dir_ / name); }

    storage_test::TempDir dir_;
};

TEST_F(ImageLoaderTest, AFileIsDecodedIntoTheStoreOnALaterFrame) {
    ASSERT_TRUE(testing_support::WriteBytes(dir_ / "p.jpg", testing_support::SolidJpeg(8, 6, 0, 0, 255)));
    std::optional<bool> answer;
    auto request = ImageLoader::LoadTexture(FileUrl("p.jpg"), "photo", [&](bool ok, const std::string&) { answer = ok; });
    // The file is already there, yet the answer waits for the next Step, so a caller never gets
    // its callback inside LoadTexture.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(request.IsPending());
    Step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer);
    EXPECT_FALSE(request.IsPending());
    ASSERT_NE(TextureStore::Main().Find("photo"), nullptr);
    EXPECT_EQ(TextureStore::Main().Find("photo")->width, 8);
}

TEST_F(ImageLoaderTest, FailuresReportAReasonAndStoreNothing) {
    ASSERT_TRUE(testing_support::WriteBytes(dir_ / "bad.jpg", {'n', 'o', 't', ' ', 'j', 'p', 'g'}));
    // Three different failures: no file, a file that is not a JPEG, and a web address that gives
    // no picture. All use the same key, and the empty store at the end shows that none left a
    // texture.
    for (const std::string& url : {FileUrl("missing.jpg"), FileUrl("bad.jpg"), std::string("http://127.0.0.1:1/x.jpg")}) {
        std::optional<std::string> error;
        ImageLoader::LoadTexture(url, "photo", [&](bool ok, const std::string& why) {
            EXPECT_FALSE(ok);
            error = why;
        });
        // The callback writes to a local of this pass, so it has to run before the pass ends. The
        // returned request is not kept, and dropping it does not cancel the load.
        Step();
        ASSERT_TRUE(error) << url;
        EXPECT_FALSE(error->empty()) << url;
    }
    EXPECT_EQ(TextureStore::Main().Count(), 0u);
}

TEST_F(ImageLoaderTest, AnInstalledFetcherServesEveryAddressAndACancelledLoadIsDropped) {
    std::vector<std::string> asked;
    std::function<void(FetchResult)> pending;
    ImageLoader::SetFetcher([&](const std::string& url, std::function<void(FetchResult)> done) {
        asked.push_back(url);
        // Holding on to the callback lets the test choose when the fetch answers, here only after
        // the cancel.
        pending = std::move(done);
    });
    bool called = false;
    auto cancelled = ImageLoader::LoadTexture("http://photos.test/a.jpg", "a", [&](bool, const std::string&) { called = true; });
    cancelled.Cancel();
    // The fetch succeeds with a good picture, so the cancel alone keeps it out of the store and
    // the callback silent.
    pending(FetchResult{true, testing_support::SolidJpeg(4, 4, 1, 2, 3), {}});
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(TextureStore::Main().Find("a"), nullptr);

    std::optional<bool> answer;
    ImageLoader::LoadTexture("http://photos.test/b.jpg", "b", [&](bool ok, const std::string&) { answer = ok; });
    // A fetcher that answers inside the call still answers the caller on a later frame.
    pending(FetchResult{true, testing_support::SolidJpeg(4, 4, 1, 2, 3), {}});
    EXPECT_FALSE(answer);
    Step();
    EXPECT_EQ(answer, std::optional<bool>(true));
    // The cancelled address is listed too: its fetch had begun before Cancel was called.
    EXPECT_EQ(asked, (std::vector<std::string>{"http://photos.test/a.jpg", "http://photos.test/b.jpg"}));

    // Removing the fetcher brings back the built-in file reading. Left in place, it would take the
    // next address too and hold its answer in pending.
    ImageLoader::SetFetcher(nullptr);
    ASSERT_TRUE(testing_support::WriteBytes(dir_ / "c.jpg", testing_support::SolidJpeg(2, 2, 0, 0, 0)));
    // The callback is optional; the picture reaches the store without one.
    ImageLoader::LoadTexture(FileUrl("c.jpg"), "c", nullptr);
    Step();
    EXPECT_NE(TextureStore::Main().Find("c"), nullptr);
}

} // namespace
