/*
 * Runs transfers on a worker thread and hands their outcome back to the main thread. `Send`
 * records the request in `inFlight_` under a fresh id and passes a Transfer to the Worker, whose
 * loop sets it up, drives curl and posts progress and the result to the main-thread queue. There
 * `Progress` and `Complete` look the id up again; an id no longer in the map belongs to a request
 * that was aborted or reset, and a late message for it does nothing. The mutex guards the two
 * lists and the stop flag that both threads use.
 */
#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/MainThreadQueue.hpp"

namespace net {
namespace {

bool IsFileUrl(std::string_view url) {
    return url.size() >= 5 && (url.substr(0, 5) == "file:" || url.substr(0, 5) == "FILE:");
}

// Has to run before the first curl handle is made, so the Worker's constructor calls it first;
// later clients pass through without a second initialisation.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// The worker thread: one curl multi handle driving every transfer. It owns the
// transfers; the main thread knows them only by id.
struct HttpClient::Worker {
    // Stays at one heap address from `Send` to `drop`; only the owning pointer moves. Curl keeps
    // raw pointers to this object, its error buffer and its request body, so it must not be copied
    // or relocated while its handle is in use.
    struct Transfer {
        uint64_t id = 0;
        HttpRequest request;
        HttpClient* client = nullptr;
        // Expires when the client is destroyed or reset. Posted tasks lock it before they touch
        // `client`, which may be gone by then.
        std::weak_ptr<int> alive;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        std::FILE* file = nullptr;
        bool writeFailed = false;
        size_t uploadOffset = 0;
        std::string body;
        std::vector<HttpHeader> headers;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        int64_t received = 0;
        int64_t expected = 0;
        // Differs from every byte count, so the first report goes out even when nothing has been
        // received.
        int64_t reported = -1;
        // True while a progress task waits in the queue. It is shared because that task may run
        // after the Transfer is destroyed.
        std::shared_ptr<std::atomic<bool>> progressQueued = std::make_shared<std::atomic<bool>>(false);

        // `drop` takes the handle off the multi handle first, so curl no longer reads the header
        // list when it is freed here.
        ~Transfer() {
            if (file) std::fclose(file);
            if (headerList) curl_slist_free_all(headerList);
            if (easy) curl_easy_cleanup(easy);
        }
    };

    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<uint64_t> aborts;
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        InitCurlOnce();
        multi = curl_multi_init();
        // Started last, because `Run` uses the multi handle at once.
        thread = std::thread([this] { Run(); });
    }

    // The order matters: the wake-up ends a waiting poll, the join lets `Run` drop every transfer
    // and detach its handle, and only then may the multi handle be cleaned up.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Submit(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        // Ends the worker's poll early; without it a new request could wait up to 50 ms.
        curl_multi_wakeup(multi);
    }

    // May name a transfer that has already finished; the loop then finds no such id and skips it.
    void Abort(uint64_t id) {
        {
            std::lock_guard lock(mutex);
            aborts.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    // Curl may call this many times for one answer. The bytes go either to the file or to `body`,
    // so a download's response has an empty body.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (t->file) {
            if (std::fwrite(data, 1, bytes, t->file) != bytes) {
                t->writeFailed = true;
                return 0; // ends the transfer with a write error
            }
        } else {
            t->body.append(data, bytes);
        }
        t->received += static_cast<int64_t>(bytes);
        return bytes;
    }

    // Gets one header line per call. "Content-Type: text/html" with its line end becomes the name
    // "Content-Type" and the value "text/html"; a line without a colon, such as the blank one that
    // ends the headers, is ignored.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.substr(0, 5) == "HTTP/") {
            t->headers.clear(); // a new answer (after a redirect or a 100 Continue)
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            t->headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
        }
        return size * count;
    }

    // Copies the next piece of the body into curl's buffer. With 100 bytes to send and room for
    // 64, the calls give 64, then 36; a further call returns 0, which curl takes as the end of the
    // body.
    static size_t OnUpload(char* buffer, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t left = t->request.body.size() - t->uploadOffset;
        const size_t bytes = std::min(left, size * count);
        std::copy_n(t->request.body.data() + t->uploadOffset, bytes, buffer);
        t->uploadOffset += bytes;
        return bytes;
    }

    // Only notes the announced size, which is 0 while unknown; `ReportProgress` sends it on. Any
    // result but 0 would make curl end the transfer.
    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        t->expected = static_cast<int64_t>(dlTotal);
        return 0;
    }

    // False (with the reason in `error`) when the transfer cannot start.
    bool Setup(Transfer& t, std::string& error) {
        const HttpRequest& r = t.request;
        t.easy = curl_easy_init();
        if (!t.easy) {
            error = "the transfer cannot be created";
            return false;
        }
        // Opening with "wb" empties an existing file before the transfer starts. When the opening
        // fails, `file` stays null and `drop` deletes nothing at that path.
        if (!r.downloadPath.empty()) {
            t.file = std::fopen(r.downloadPath.c_str(), "wb");
            if (!t.file) {
                error = fmt::format("{} cannot be written", r.downloadPath);
                return false;
            }
        }
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Lets `Run` get from a finished curl handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the line above: the caller may ask for a file URL, but a server's redirect
        // cannot lead to a local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "zelto");
        // Curl counts in milliseconds, so 2.5 seconds become 2500; 0 sets no limit on the whole
        // transfer.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000.0));
        if (r.stallSeconds > 0) {
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
            // Ends the transfer once it stays below 1 byte per second for this long. The cast cuts
            // fractions off, and the lower bound of 1 keeps 0.5 from becoming 0, which would turn
            // the check off.
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(r.stallSeconds)));
        }
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        switch (r.method) {
        case HttpMethod::Get: break;
        case HttpMethod::Post:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // Curl does not copy these bytes; they stay valid because the Transfer owns the
            // request. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            break;
        case HttpMethod::Put:
            curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(e, CURLOPT_READFUNCTION, &OnUpload);
            curl_easy_setopt(e, CURLOPT_READDATA, &t);
            curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            break;
        }
        // No "Expect: 100-continue" round trip before a body.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        for (const auto& header : r.headers)
            t.headerList = curl_slist_append(t.headerList, (header.name + ": " + header.value).c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        return true;
    }

    // Copies what the task needs out of the Transfer, as `drop` destroys it soon after. The token
    // is locked on the main thread, where the client is also reset.
    static void PostResult(Transfer& t, HttpResponse response) {
        HttpClient* client = t.client;
        std::weak_ptr<int> alive = t.alive;
        const uint64_t id = t.id;
        engine::MainThreadQueue::Main().PostFromAnyThread(
            [client, alive = std::move(alive), id, response = std::move(response)]() mutable {
                if (alive.lock()) client->Complete(id, std::move(response));
            });
    }

    // Builds the response for a transfer curl has ended. The file is closed before the outcome is
    // judged, and clearing `file` tells the following `drop` to leave a completed download in
    // place.
    static void Finish(Transfer& t, CURLcode result) {
        HttpResponse response;
        if (t.file) {
            // Closing flushes buffered data, so a full disk may show only here.
            if (std::fclose(t.file) != 0) t.writeFailed = true;
            t.file = nullptr;
        }
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Tested before curl's result, since a failed write also makes curl report an error, and
        // this text names the path.
        if (t.writeFailed) {
            response.transportError = fmt::format("{} cannot be written", t.request.downloadPath);
        } else if (result != CURLE_OK) {
            response.transportError = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(result);
        } else {
            // A file URL has no HTTP status, so a completed read counts as 200.
            response.statusCode = IsFileUrl(t.request.url) ? 200 : status;
        }
        // Also covers an error status: the file then holds the server's error page instead of the
        // wanted content.
        if (!response.IsSuccess() && !t.request.downloadPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(t.request.downloadPath, ec);
        }
        response.body = std::move(t.body);
        response.headers = std::move(t.headers);
        response.bytesReceived = t.received;
        PostResult(t, std::move(response));
    }

    // Keeps at most one progress task per transfer in the queue. Bytes that arrive while it waits
    // are picked up by a later pass, or by the final count in `Complete`.
    void ReportProgress(Transfer& t) {
        if (t.received == t.reported || t.progressQueued->load()) return;
        t.reported = t.received;
        t.progressQueued->store(true);
        HttpClient* client = t.client;
        engine::MainThreadQueue::Main().PostFromAnyThread(
            [client, alive = t.alive, id = t.id, received = t.received, expected = t.expected,
             queued = t.progressQueued] {
                queued->store(false);
                if (alive.lock()) client->Progress(id, received, expected);
            });
    }

    void Run() {
        std::unordered_map<uint64_t, std::unique_ptr<Transfer>> active;
        // The single end of every transfer, whether finished, failed, aborted or stopped. It
        // balances the `BeginExternalWork` of `Send`, so each transfer must come through here
        // exactly once. A file still open means an incomplete download, which is removed.
        auto drop = [&](std::unique_ptr<Transfer> t) {
            if (t->easy) curl_multi_remove_handle(multi, t->easy);
            if (t->file) {
                std::fclose(t->file);
                t->file = nullptr;
                std::error_code ec;
                std::filesystem::remove(t->request.downloadPath, ec);
            }
            t.reset();
            engine::MainThreadQueue::Main().EndExternalWork();
        };
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> adds;
            std::vector<uint64_t> dropped;
            bool stopping = false;
            {
                std::lock_guard lock(mutex);
                // Swapping keeps the lock short: curl runs without it, so `Submit` and `Abort` on
                // the main thread do not wait for network work.
                adds.swap(incoming);
                dropped.swap(aborts);
                stopping = stop;
            }
            // No results are posted on this path, so the requests end without a completion.
            if (stopping) {
                for (auto& t : adds) drop(std::move(t));
                for (auto& [id, t] : active) drop(std::move(t));
                return;
            }
            for (auto& t : adds) {
                std::string error;
                if (!Setup(*t, error)) {
                    HttpResponse response;
                    response.transportError = error;
                    PostResult(*t, std::move(response));
                    drop(std::move(t));
                    continue;
                }
                curl_multi_add_handle(multi, t->easy);
                // Read before the pointer is moved into the map.
                const uint64_t id = t->id;
                active.emplace(id, std::move(t));
            }
            // Comes after the additions, so a request sent and aborted within one pass is already
            // in `active` and gets found.
            for (uint64_t id : dropped) {
                auto it = active.find(id);
                if (it == active.end()) continue;
                auto t = std::move(it->second);
                active.erase(it);
                drop(std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
                // Copied now because `drop` removes the handle, and the message does not outlive
                // that.
                const CURLcode result = message->data.result;
                auto it = raw ? active.find(raw->id) : active.end();
                if (it == active.end()) continue;
                auto t = std::move(it->second);
                active.erase(it);
                Finish(*t, result);
                drop(std::move(t));
            }
            for (auto& [id, t] : active) ReportProgress(*t);
            // Sleeps until a socket is ready, a wake-up comes or 50 ms pass.
            curl_multi_poll(multi, nullptr, 0, 50, nullptr);
        }
    }
};

HttpClient::HttpClient() : alive_(std::make_shared<int>(0)) {
    // The queue is used by the worker until it stops: make sure it outlives us.
    engine::MainThreadQueue::Main();
    worker_ = std::make_unique<Worker>();
}

// Joins the worker while the other members still exist. Tasks left in the queue find their token
// expired and leave the client alone.
HttpClient::~HttpClient() { worker_.reset(); }

HttpClient& HttpClient::Main() {
    static HttpClient client;
    return client;
}

HttpHandle HttpClient::Send(HttpRequest request, HttpCompletion done) {
    const uint64_t id = nextId_++;
    auto operation = std::make_shared<HttpOperation>(id);
    inFlight_.emplace(id, Pending{operation, std::move(done)});
    ++started_;
    auto transfer = std::make_unique<Worker::Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->client = this;
    transfer->alive = alive_;
    // Counted before the hand-over, so the worker's matching end cannot come first.
    engine::MainThreadQueue::Main().BeginExternalWork();
    worker_->Submit(std::move(transfer));
    return operation;
}

HttpHandle HttpClient::PostJson(std::string url, std::string json, HttpCompletion done) {
    return Send({.method = HttpMethod::Post,
                 .url = std::move(url),
                 .headers = {{"Content-Type", "application/json"}},
                 .body = std::move(json)},
                std::move(done));
}

HttpHandle HttpClient::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                                HttpCompletion done) {
    return Send({.method = HttpMethod::Post,
                 .url = std::move(url),
                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                 .body = EncodeForm(fields)},
                std::move(done));
}

HttpHandle HttpClient::Put(std::string url, std::string body, std::vector<HttpHeader> headers, HttpCompletion done) {
    return Send({.method = HttpMethod::Put, .url = std::move(url), .headers = std::move(headers), .body = std::move(body)},
                std::move(done));
}

HttpHandle HttpClient::Get(std::string url, HttpCompletion done) {
    return Send({.method = HttpMethod::Get, .url = std::move(url)}, std::move(done));
}

HttpHandle HttpClient::Download(std::string url, std::string path, HttpCompletion done) {
    return Send({.method = HttpMethod::Get, .url = std::move(url), .timeoutSeconds = 0, .downloadPath = std::move(path)},
                std::move(done));
}

bool HttpClient::Abort(const HttpHandle& operation) {
    auto it = operation ? inFlight_.find(operation->id()) : inFlight_.end();
    // Each client numbers its requests from 1, so the operation is compared too: a handle of
    // another client may carry the same id.
    if (it == inFlight_.end() || it->second.operation != operation) return false;
    // With the entry gone, a result already on its way is ignored by `Complete`.
    inFlight_.erase(it);
    worker_->Abort(operation->id());
    operation->Result().transportError = "aborted";
    operation->Fail("aborted");
    return true;
}

// Runs on the main thread from the task of `PostResult`. The entry leaves the map before the
// operation ends, so a completion may send or abort other requests; the local `pending` keeps the
// operation alive until `done` returns.
void HttpClient::Complete(uint64_t id, HttpResponse response) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return;
    Pending pending = std::move(it->second);
    inFlight_.erase(it);
    HttpOperation& op = *pending.operation;
    // Without an announced size the received count serves as the total: 500 bytes give 500 of 500.
    op.SetBytes(response.bytesReceived, op.BytesExpected() > 0 ? op.BytesExpected() : response.bytesReceived);
    if (response.IsSuccess()) {
        op.Succeed(std::move(response));
    } else {
        std::string error = response.ErrorText();
        // Stored before `Fail`, so whoever reacts to the failure can already read the response.
        op.Result() = std::move(response);
        op.Fail(std::move(error));
    }
    if (pending.done) pending.done(op.Result());
}

void HttpClient::Progress(uint64_t id, int64_t received, int64_t expected) {
    auto it = inFlight_.find(id);
    if (it != inFlight_.end()) it->second.operation->SetBytes(received, expected);
}

// Unlike `Abort`, this does not fail the dropped operations; they simply never end. `nextId_`
// keeps counting, so an abort still waiting in the worker cannot hit a new request.
void HttpClient::Reset() {
    for (const auto& [id, pending] : inFlight_) worker_->Abort(id);
    inFlight_.clear();
    // A new token makes every task queued for the older transfers expire.
    alive_ = std::make_shared<int>(0);
    started_ = 0;
}

} // namespace net
