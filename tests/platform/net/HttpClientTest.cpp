/*
 * Drives an HttpClient against a web server on the loopback interface, with one route for each
 * situation: echo, upload, binary body, large body, error status, slow answer, stall and redirect.
 * A request returns a handle at once, the transfer goes on beside the main thread, and the tests
 * step virtual frames until the handle reports that it is done. Completions run on such a frame,
 * never inside the call that starts the request. The two form tests at the end need no server and
 * check the encoder and decoder directly.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LoopbackServer.hpp"

using net::HttpClient;
using net::HttpResponse;

namespace {

class HttpClientTest : public testing_support::EngineTest {
protected:
    HttpClientTest() {
        auto& s = web.server();
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
        // The handler runs on a server thread. The test reads the two strings after the operation
        // is done, when the handler has finished with them.
        s.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            uploadedBody = req.body;
            uploadedKey = req.get_header_value("X-Access-Key");
            res.status = 201;
        });
        s.Get("/image", [](const httplib::Request&, httplib::Response& res) {
            // The length of 11 is given because the bytes contain zeros, at which a plain literal
            // would end after 8.
            res.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), "image/png");
        });
        s.Get("/large", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(large, "application/octet-stream");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("{\"error\":\"not here\"}", "application/json");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Four times the 0.2 second limit used by the time-out test, and long enough for an
            // abort to strike while the request is in flight.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        s.Get("/stalls", [](const httplib::Request&, httplib::Response& res) {
            // Chunked, so no total length is announced. The first call sends 10 bytes and the next
            // one is silent for 1.6 seconds before it ends the body, which a client without a
            // stall limit would take as a complete answer.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset == 0) return sink.write("0123456789", 10);
                std::this_thread::sleep_for(std::chrono::milliseconds(1600));
                sink.done();
                return true;
            });
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // 3 MiB, enough to arrive in many pieces. It has to be filled before the server starts,
        // because the handler reads it from a server thread.
        large.assign(3 * 1024 * 1024, 'z');
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(web.Start());
    }
    // Operations still in flight can hold completions that refer to locals of the finished test,
    // so they are dropped before anything else goes.
    ~HttpClientTest() override { client.Reset(); }

    // Frames until the operation is done (each virtual frame waits for the transfer).
    bool Finish(const net::HttpHandle& op) { return RunUntil([&] { return op->IsDone(); }, 1200); }

    testing_support::LoopbackServer web;
    HttpClient client;
    storage_test::TempDir dir;
    std::string large;
    std::string uploadedBody;
    std::string uploadedKey;
};

TEST_F(HttpClientTest, JsonPostCompletesOnALaterFrameWithTheAnswer) {
    std::vector<HttpResponse> answers;
    auto op = client.PostJson(web.Url("/echo"), R"({"playerID":"P1"})",
                              [&](const HttpResponse& r) { answers.push_back(r); });
    EXPECT_FALSE(op->IsDone()) << "never inside the call";
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Succeeded);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].statusCode, 200);
    EXPECT_EQ(answers[0].body, R"({"playerID":"P1"})");
    // The server sent "Content-Type", so the lookup ignores case. The value is the echo of what
    // PostJson sent by itself, as the test gave no header.
    EXPECT_EQ(answers[0].Header("content-type"), "application/json");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, FormPostSendsTheFieldsEncodedInOrder) {
    auto op = client.PostForm(web.Url("/echo"), {{"grant_type", "authorization_code"}, {"code", "a b&c=d/é"}});
    ASSERT_TRUE(Finish(op));
    // A space becomes %20 and not '+', the separators '&' and '=' inside a value are escaped, and
    // é goes out as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(op->Result().body, "grant_type=authorization_code&code=a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(op->Result().Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, PutSendsABinaryBodyWithItsHeaders) {
    // Zero bytes sit in the middle and at the end, so the upload must go by the string's length of
    // 10 and not by a terminator.
    const std::string photo("\xff\xd8\xff\0\x01jpeg\0", 10);
    auto op = client.Put(web.Url("/upload"), photo, {{"X-Access-Key", "k-123"}, {"Content-Type", "image/jpeg"}});
    ASSERT_TRUE(Finish(op));
    EXPECT_TRUE(op->Result().IsSuccess());
    // 201 counts as success, so IsSuccess() takes in more than 200.
    EXPECT_EQ(op->Result().statusCode, 201);
    EXPECT_EQ(uploadedBody, photo);
    EXPECT_EQ(uploadedKey, "k-123");
}

TEST_F(HttpClientTest, GetKeepsBinaryBodiesWhole) {
    auto op = client.Get(web.Url("/image"));
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Result().body, std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11));
}

TEST_F(HttpClientTest, DownloadWritesTheFileAndReportsProgress) {
    const std::string path = dir / "large.bin";
    std::vector<float> seen;
    auto op = client.Download(web.Url("/large"), path);
    // The cap of 5000 frames ends the loop if the transfer hangs. The check after it then fails
    // instead of the test running on.
    while (!op->IsDone() && seen.size() < 5000) {
        Step();
        seen.push_back(op->PercentComplete());
    }
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Succeeded);
    EXPECT_EQ(storage_test::ReadText(path), large);
    EXPECT_TRUE(op->Result().body.empty()) << "the body went to the file";
    EXPECT_EQ(op->BytesReceived(), static_cast<int64_t>(large.size()));
    EXPECT_EQ(op->BytesExpected(), static_cast<int64_t>(large.size()));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]) << "progress never goes back";
    // The last value was taken after the frame that finished the operation, so it is the final
    // progress. seen cannot be empty here, because an operation is never done inside the call that
    // starts it.
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(HttpClientTest, ErrorStatusFailsButKeepsTheAnswer) {
    std::string body;
    auto op = client.Get(web.Url("/missing"), [&](const HttpResponse& r) { body = r.body; });
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_EQ(op->Error(), "HTTP 404");
    EXPECT_EQ(op->Result().statusCode, 404);
    // A 404 is still an answer from the server. Transport errors are the cases in which no usable
    // answer came, and there the status code stays 0.
    EXPECT_FALSE(op->Result().IsTransportError());
    // The completion runs for a failed request too, which lets a caller read the error body.
    EXPECT_EQ(body, R"({"error":"not here"})");
}

TEST_F(HttpClientTest, FailedDownloadLeavesNoFile) {
    const std::string path = dir / "missing.bin";
    auto op = client.Download(web.Url("/missing"), path);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    // The server did send a body with the 404. It must not end up in the download path, where it
    // would pass for the wanted file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(HttpClientTest, TimeOutIsATransportError) {
    net::HttpRequest request{.url = web.Url("/slow"), .timeoutSeconds = 0.2};
    const auto start = std::chrono::steady_clock::now();
    auto op = client.Send(request);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_TRUE(op->Result().IsTransportError());
    EXPECT_EQ(op->Result().statusCode, 0);
    // The answer needs at least 800 ms, so a time below 750 shows that the limit of 200 ms ended
    // the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(750)) << "did not wait for the answer";
}

TEST_F(HttpClientTest, ADownloadThatStopsMovingFails) {
    // The first 10 bytes arrive at once, then nothing comes for 1.6 seconds, longer than the stall
    // limit of 1. The part already received must not stay on disk.
    net::HttpRequest request{.url = web.Url("/stalls"), .timeoutSeconds = 0, .stallSeconds = 1, .downloadPath = dir / "stalled"};
    auto op = client.Send(request);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_TRUE(op->Result().IsTransportError());
    EXPECT_FALSE(std::filesystem::exists(dir / "stalled"));
}

TEST_F(HttpClientTest, RefusedConnectionIsATransportError) {
    testing_support::LoopbackServer closed;
    ASSERT_TRUE(closed.Start());
    const std::string url = closed.Url("/nothing");
    // Starting and stopping the server yields a port that was just in use and now has no listener.
    // The address is built before the stop, while the server still holds its port.
    closed.Stop();
    auto op = client.Get(url);
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_TRUE(op->Result().IsTransportError());
    // For transport errors the text comes from the transfer, where a bad status gives "HTTP 404"
    // and the like.
    EXPECT_EQ(op->Error(), op->Result().transportError);
}

TEST_F(HttpClientTest, FileUrlsReadLikeHttp) {
    storage_test::WriteText(dir / "catalog.json", R"({"keys":[]})");
    auto read = client.Get("file://" + (dir / "catalog.json"));
    auto copy = client.Download("file://" + (dir / "catalog.json"), dir / "copy.json");
    auto missing = client.Get("file://" + (dir / "absent.json"));
    // The three operations were started together and run side by side; waiting for the first also
    // moves the others forward.
    ASSERT_TRUE(Finish(read) && Finish(copy) && Finish(missing));
    EXPECT_EQ(read->Status(), engine::AsyncStatus::Succeeded);
    // A file that was read reports 200, so callers need no special case for the scheme. A missing
    // file is a transport error and not a 404.
    EXPECT_EQ(read->Result().statusCode, 200);
    EXPECT_EQ(read->Result().body, R"({"keys":[]})");
    EXPECT_EQ(storage_test::ReadText(dir / "copy.json"), R"({"keys":[]})");
    EXPECT_EQ(missing->Status(), engine::AsyncStatus::Failed);
    EXPECT_TRUE(missing->Result().IsTransportError());
}

TEST_F(HttpClientTest, RedirectsNeverLeaveHttp) {
    auto op = client.Get(web.Url("/to-file"));
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    // Following the redirect would hand a file of this machine to whoever reads the answer. file
    // addresses work when the caller asks for them, but not when a server points there.
    EXPECT_TRUE(op->Result().body.empty());
}

TEST_F(HttpClientTest, OtherSchemesAreRefused) {
    auto op = client.Get("ftp://127.0.0.1/file");
    // The refusal also comes through the handle, so callers handle it like any other failed
    // request.
    ASSERT_TRUE(Finish(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_TRUE(op->Result().IsTransportError());
}

TEST_F(HttpClientTest, AbortFailsAtOnceAndTheCompletionNeverRuns) {
    int completions = 0;
    auto op = client.Get(web.Url("/slow"), [&](const HttpResponse&) { ++completions; });
    EXPECT_TRUE(client.Abort(op));
    EXPECT_EQ(op->Status(), engine::AsyncStatus::Failed);
    EXPECT_EQ(op->Error(), "aborted");
    EXPECT_FALSE(client.Abort(op)) << "no longer in flight";
    EXPECT_EQ(client.InFlight(), 0u);
    // The aborted transfer may still be winding down. Waiting for it and then running three more
    // frames gives a late completion its chance to show up; without that a count of 0 would prove
    // little.
    RunUntil([] { return engine::MainThreadQueue::Main().ExternalWorkInFlight() == 0; }, 600);
    Frames(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(HttpClientTest, ResetDropsWhatIsInFlight) {
    int completions = 0;
    auto op = client.Get(web.Url("/image"), [&](const HttpResponse&) { ++completions; });
    client.Reset();
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(client.RequestsStarted(), 0u);
    RunUntil([] { return engine::MainThreadQueue::Main().ExternalWorkInFlight() == 0; }, 600);
    Frames(3);
    EXPECT_EQ(completions, 0);
    // Unlike Abort, Reset leaves the handle unfinished. Code that waits for IsDone() after a Reset
    // would wait without end.
    EXPECT_FALSE(op->IsDone());
}

TEST(EncodeFormTest, EncodesEverythingButTheUnreservedCharacters) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields;
        std::string encoded;
    };
    // Letters, digits and "-_.~" pass unchanged, and the rest is escaped: "+ %" becomes
    // "%2B%20%25". A field with an empty value keeps its '='.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"redirect_uri", "zelto.auth:/oauth2callback"}}, "redirect_uri=zelto.auth%3A%2Foauth2callback"},
        {{{"x", "A-Z_0.9~"}, {"y", "+ %"}}, "x=A-Z_0.9~&y=%2B%20%25"},
        {{{"empty", ""}}, "empty="},
    };
    for (const auto& c : cases) EXPECT_EQ(net::EncodeForm(c.fields), c.encoded);
}

TEST(DecodeFormTest, ReadsWhatFormsSendAndKeepsBrokenEscapes) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string body;
        Fields fields;
    };
    // Both '+' and %20 read as a space, while %2B gives a real plus. The empty piece in "&&" is
    // skipped, and "flag" without '=' gets an empty value. "%zz" and "%4" are not complete escapes
    // and stay as they are. Only the first '=' splits, so "x=a=b" gives the value "a=b".
    const std::vector<Case> cases = {
        {"", {}},
        {"a=1&b=x+y%20z", {{"a", "1"}, {"b", "x y z"}}},
        {"redirect_uri=zelto.auth%3A%2Foauth2callback", {{"redirect_uri", "zelto.auth:/oauth2callback"}}},
        {"k=%2B&&flag&e=", {{"k", "+"}, {"flag", ""}, {"e", ""}}},
        {"bad=%zz%4&tail=%41", {{"bad", "%zz%4"}, {"tail", "A"}}},
        {"x=a=b", {{"x", "a=b"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(net::DecodeForm(c.body), c.fields) << c.body;
    const Fields round = {{"code", "4/0Ab c"}, {"code_verifier", "A-Z_0.9~"}, {"scope", "openid email"}};
    // The encoder writes a space as %20 where other forms send '+'. The decoder takes both, so
    // what was encoded comes back unchanged.
    EXPECT_EQ(net::DecodeForm(net::EncodeForm(round)), round);
}

} // namespace
