#pragma once
// The HTTP client, on libcurl. Transfers run on one worker thread; their
// results come back through engine::MainThreadQueue on a later frame, never
// inside the call that started them, and the completion runs on the main
// thread. Progress reaches the operation once per frame at most.
//
// Rules:
//  - http, https and file URLs; redirects (at most 5) stay on http and https.
//  - A request fails on its time-outs (real time), on a transport error and
//    on a non-2xx status; the response is kept in every case.
//  - Abort fails the operation at once ("aborted") and drops its transfer;
//    its completion never runs.
//  - Loopback hosts are reached directly, past any proxy of the environment.
//  - Nothing of a request's headers or body is logged (they may hold credentials).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/HttpOperation.hpp"
#include "platform/net/HttpRequest.hpp"

namespace net {

using HttpHandle = std::shared_ptr<HttpOperation>;
/// Runs on the main thread once the request ended, whatever the outcome.
using HttpCompletion = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    HttpClient();
    /// Drops what is in flight (no completion runs) and stops the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client of the running application.
    static HttpClient& Main();

    /// Starts `request`; see the rules above. Main thread only.
    HttpHandle Send(HttpRequest request, HttpCompletion done = {});

    /// POST of JSON text ("Content-Type: application/json").
    HttpHandle PostJson(std::string url, std::string json, HttpCompletion done = {});
    /// POST of form fields ("application/x-www-form-urlencoded"), in order.
    HttpHandle PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                        HttpCompletion done = {});
    /// PUT of a binary body with the given headers.
    HttpHandle Put(std::string url, std::string body, std::vector<HttpHeader> headers, HttpCompletion done = {});
    /// GET into memory (Result().body): pages, images.
    HttpHandle Get(std::string url, HttpCompletion done = {});
    /// GET into the file `path`, however long it takes while bytes keep
    /// coming (see stallSeconds); nothing is left there when it fails.
    HttpHandle Download(std::string url, std::string path, HttpCompletion done = {});

    /// Ends a request in flight: it fails at once with "aborted". False when
    /// the operation is not in flight here.
    bool Abort(const HttpHandle& operation);
    /// Requests started and not yet completed.
    size_t InFlight() const { return inFlight_.size(); }
    /// Requests started since the last Reset.
    size_t RequestsStarted() const { return started_; }

    /// Drops everything in flight (no completion runs) and the counters.
    void Reset();

    struct Worker;

private:
    struct Pending {
        HttpHandle operation;
        HttpCompletion done;
    };
    void Complete(uint64_t id, HttpResponse response);
    void Progress(uint64_t id, int64_t received, int64_t expected);

    std::unique_ptr<Worker> worker_;
    std::unordered_map<uint64_t, Pending> inFlight_;
    std::shared_ptr<int> alive_;
    uint64_t nextId_ = 1;
    size_t started_ = 0;
};

} // namespace net
