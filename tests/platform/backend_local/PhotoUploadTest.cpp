// The photo upload of the local backend's web server: the access key, the
// signed-in player's own id only, the size and format checks, and the
// download that serves what was uploaded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/JpegFixture.hpp"

namespace {

using namespace backend;

// AB12CD, the custom id used by the cases, signs in to this account. The other id stands for a
// player who is not signed in.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";
constexpr const char* kSari = "7C8D9E0F1A2B3C4D";

class PhotoUploadTest : public testing_support::EngineTest {
protected:
    // The addresses and the key are read from the title data, so the tests reach the web server
    // with what the backend itself hands out.
    PhotoUploadTest() {
        std::string error;
        local = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        EXPECT_TRUE(local) << error;
        const Json urls = Json::parse(*local->Content().titleData.Find("urlDefinition"));
        uploadBase = urls.at("URL_UPLOADPROFILE").get<std::string>();
        downloadBase = urls.at("URL_DOWNLOADPROFILE").get<std::string>();
        key = urls.at("URL_ACCESSKEY").get<std::string>();
        const std::vector<uint8_t> bytes = testing_support::SolidJpeg(64, 64, 200, 40, 40);
        // Request bodies are strings, so the image bytes are copied into one.
        jpeg.assign(bytes.begin(), bytes.end());
    }
    // The body of a destructor runs before the members are destroyed, so the client is reset while
    // the backend's web server still exists.
    ~PhotoUploadTest() override { http.Reset(); }

    // Returns void because ASSERT_TRUE needs that. A failed login leaves only this helper, and the
    // test carries on.
    void SignIn(const char* customId) {
        bool done = false;
        local->LoginWithCustomID({.titleId = "T", .customId = customId}, [&](const LoginResult&) { done = true; },
                                 [&](const BackendError& e) { ADD_FAILURE() << e.errorMessage; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 120));
    }
    // Waits for the answer and returns it with any status, so that refusals can be checked by the
    // caller.
    net::HttpResponse Put(const std::string& id, std::string body, std::vector<net::HttpHeader> headers) {
        auto op = http.Put(uploadBase + id + ".jpg", std::move(body), std::move(headers));
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        return op->Result();
    }
    std::vector<net::HttpHeader> WithKey(const std::string& value) const {
        return {{"ContentType", "binary/octet-stream"}, {"AccessKey", value}};
    }
    net::HttpResponse Download(const std::string& id) {
        auto op = http.Get(downloadBase + id + ".jpg");
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        return op->Result();
    }

    // Members are destroyed in reverse order, so the client also goes before the backend.
    std::unique_ptr<LocalBackend> local;
    net::HttpClient http;
    std::string uploadBase, downloadBase, key, jpeg;
};

TEST_F(PhotoUploadTest, TheTitleDataHandsOutAGeneratedKeyUnlessOneIsConfigured) {
    EXPECT_GE(key.size(), 32u);
    EXPECT_FALSE(key.starts_with("http")) << "a key, not an address";
    std::string error;
    // These extra backends are only asked for their title data, so they run without a web server.
    auto other = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:", .webServer = false}, &error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(Json::parse(*other->Content().titleData.Find("urlDefinition")).at("URL_ACCESSKEY"), key) << "made anew per start";
    auto configured = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:", .webServer = false, .uploadAccessKey = "set-by-operator"},
                                         &error);
    ASSERT_TRUE(configured) << error;
    EXPECT_EQ(Json::parse(*configured->Content().titleData.Find("urlDefinition")).at("URL_ACCESSKEY"), "set-by-operator");
}

TEST_F(PhotoUploadTest, TheSignedInPlayersPhotoIsKeptAndThenDownloaded) {
    SignIn("AB12CD");
    const net::HttpResponse answer = Put(kBudi, jpeg, WithKey(key));
    EXPECT_EQ(answer.statusCode, 200) << answer.body;
    // Success is reported twice, as the HTTP status and as a code in the JSON body.
    EXPECT_EQ(Json::parse(answer.body).at("code"), 200);
    const net::HttpResponse photo = Download(kBudi);
    EXPECT_EQ(photo.statusCode, 200);
    EXPECT_EQ(photo.Header("Content-Type"), "image/jpeg");
    // The photo comes back byte for byte, so it is stored without being encoded again.
    EXPECT_EQ(photo.body, jpeg);
}

TEST_F(PhotoUploadTest, RefusedUploadsWriteNothing) {
    SignIn("AB12CD");
    struct Case {
        const char* what;
        std::string id;
        std::string body;
        std::vector<net::HttpHeader> headers;
        long status;
    };
    // A missing or empty key gives 401 and a wrong one 403. The path row hides a slash as %2F, so
    // its decoded name would climb out of the folder. The last row starts with a real JPEG and
    // adds 2 MB, so its size is the only thing wrong with it.
    const std::vector<Case> cases = {
        {"no key", kBudi, jpeg, {{"ContentType", "binary/octet-stream"}}, 401},
        {"an empty key", kBudi, jpeg, WithKey(""), 401},
        {"a wrong key", kBudi, jpeg, WithKey(key + "x"), 403},
        {"a key of the same length but wrong", kBudi, jpeg, WithKey(std::string(key.size(), '0')), 403},
        {"another player's id", kSari, jpeg, WithKey(key), 403},
        {"a path, not an id", "..%2F" + std::string(kBudi), jpeg, WithKey(key), 400},
        {"not a JPEG", kBudi, std::string(4096, 'x'), WithKey(key), 415},
        {"over 2 MB", kBudi, jpeg + std::string(2 * 1024 * 1024, '\0'), WithKey(key), 413},
    };
    for (const Case& c : cases) {
        const net::HttpResponse answer = Put(c.id, c.body, c.headers);
        EXPECT_EQ(answer.statusCode, c.status) << c.what;
    }
    // The refused uploads ran one after another on the same backend, so a file left by any of them
    // would be found here.
    EXPECT_EQ(Download(kBudi).statusCode, 404) << "nothing was written for Budi";
    EXPECT_EQ(Download(kSari).statusCode, 404) << "nor for Sari";
}

TEST_F(PhotoUploadTest, WithoutASignedInPlayerNoPhotoIsTaken) {
    // The key is correct here, which shows that it does not replace a signed-in player.
    EXPECT_EQ(Put(kBudi, jpeg, WithKey(key)).statusCode, 401);
    SignIn("AB12CD");
    // Ends the login made just above, so the same upload must be refused again.
    local->ForgetAllCredentials();
    EXPECT_EQ(Put(kBudi, jpeg, WithKey(key)).statusCode, 401) << "logged out";
    EXPECT_EQ(Download(kBudi).statusCode, 404);
}

} // namespace
