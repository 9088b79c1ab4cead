#pragma once
// The browser sign-in against a token endpoint that the test answers: the
// requests are kept, every answer arrives on a later frame, and the outcome
// of each attempt is recorded.
#include <optional>
#include <string>
#include <vector>

#include "client/service/GoogleAuth.hpp"
#include "client/service/Utils.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/DeepLinkSource.hpp"
#include "tests/support/client/ClientTest.hpp"

class GoogleAuthTest : public testing_support::ClientTest {
protected:
    static constexpr const char* kTokenUrl = "http://127.0.0.1:9/token";
    static constexpr const char* kTokenAnswer = R"({"access_token":"AT-new","expires_in":3600,"refresh_token":"RT-new"})";

    struct Request {
        std::string url;
        FormFields fields;
    };
    struct Success {
        bool newAuthorisation;
        ResponTokenGoogle token;
    };

    GoogleAuthTest() {
        GoogleAuth::Configure({.clientId = "cid-123", .authorizationEndpoint = "http://127.0.0.1:9/o/oauth2/v2/auth",
                               .tokenEndpoint = kTokenUrl});
        GoogleAuth::SetTransport([this](const std::string& url, const FormFields& fields,
                                        std::function<void(const FormPostResponse&)> done) {
            requests.push_back({url, fields});
            engine::MainThreadQueue::Main().Post([done = std::move(done), a = answer] { done(a); });
        });
        auth.emplace();
    }

    GoogleAuth::SuccessCallback OnSuccess() {
        return [this](bool isNew, const ResponTokenGoogle& token) { successes.push_back({isNew, token}); };
    }
    GoogleAuth::FailureCallback OnFailed() {
        return [this](const std::string& text) { failures.push_back(text); };
    }

    /// Starts an authorisation and returns its state, read from the opened address.
    std::string StartAuth() {
        auth->Auth(OnSuccess(), OnFailed(), [this] { ++authResponses; });
        const auto& opened = engine::Application::OpenedUrls();
        return opened.empty() ? "" : Utils::ParseQueryString(opened.back()).Get("state").value_or("");
    }

    /// The browser's answer, arriving as the app's deep link.
    void Answer(const std::string& query) {
        net::DeepLinkSource::Main().Deliver(std::string(net::DeepLinkSource::kCallbackAddress) + "?" + query);
        Frames(3);
    }

    static std::optional<std::string> Field(const Request& r, const std::string& name) {
        for (const auto& [n, v] : r.fields)
            if (n == name) return v;
        return std::nullopt;
    }

    std::optional<GoogleAuth> auth;
    FormPostResponse answer{.status = 200, .body = kTokenAnswer, .error = ""};
    std::vector<Request> requests;
    std::vector<Success> successes;
    std::vector<std::string> failures;
    int authResponses = 0;
};
