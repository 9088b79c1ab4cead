/*
 * Serves the registered endpoints over loopback HTTP through httplib. Start binds a port and runs
 * the accept loop on a thread of its own; each GET, POST or PUT is copied into a LocalWebRequest
 * and goes to Dispatch, which looks at the scripted answers first and the endpoints second.
 * Dispatch, Register and ScriptAnswer share the owner's state mutex, so handlers run one at a
 * time. Stop undoes Start but keeps the endpoints, so the server can be started again.
 */
#include "platform/backend/local/LocalWebServer.hpp"

#include <algorithm>
#include <thread>

#include <httplib.h>

#include <fmt/format.h>

#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/HttpRequest.hpp"

namespace backend {

std::string LocalWebRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (net::HeaderNamesEqual(key, name)) return value;
    return {};
}

std::string LocalWebRequest::Query(std::string_view name) const {
    for (const auto& [key, value] : query)
        if (key == name) return value;
    return {};
}

LocalWebResponse LocalWebResponse::Envelope(int code, std::string_view error, std::string_view message,
                                            std::string_view detail) {
    // code serves twice, as a member of the body and as the HTTP status.
    Json envelope = {{"error", error}, {"message", message}, {"detail", detail}, {"code", code}};
    return {code, "application/json", envelope.dump()};
}

// Keeps httplib out of the header. The thread has to be joined before this is destroyed, since
// destroying a joinable std::thread ends the program.
struct LocalWebServer::Server {
    httplib::Server http;
    std::thread thread;
};

LocalWebServer::LocalWebServer(std::recursive_mutex& stateMutex) : mutex_(stateMutex) {}

LocalWebServer::~LocalWebServer() { Stop(); }

bool LocalWebServer::Start(std::string* error) {
    if (server_) return true;
    auto server = std::make_unique<Server>();
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        LocalWebRequest request;
        request.method = req.method;
        request.path = req.path;
        request.body = req.body;
        for (const auto& [key, value] : req.headers) request.headers.emplace_back(key, value);
        for (const auto& [key, value] : req.params) request.query.emplace_back(key, value);
        LocalWebResponse response = Dispatch(std::move(request));
        res.status = response.status;
        res.set_content(response.body, response.contentType.c_str());
    };
    // One request per connection: an idle kept-alive connection would hold
    // Stop (and the backend's destruction) for seconds.
    server->http.set_keep_alive_max_count(1);
    // The pattern matches any path, so choosing the endpoint, and the 404, are left to Dispatch.
    server->http.Get(".*", handle);
    server->http.Post(".*", handle);
    server->http.Put(".*", handle);
    // One request per connection: this httplib lets an idle keep-alive
    // connection (the app's HTTP client keeps them) hold Stop for its whole
    // time-out, which would delay every exit of the app by seconds.
    server->http.set_keep_alive_max_count(1);
    const int port = server->http.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        if (error) *error = "the loopback web server found no free port on 127.0.0.1";
        return false;
    }
    // The thread gets the plain pointer because the local unique_ptr is moved into server_ below;
    // the Server object itself stays where it is.
    Server* raw = server.get();
    server->thread = std::thread([raw] { raw->http.listen_after_bind(); });
    // Stop needs the accept loop running.
    while (!server->http.is_running()) std::this_thread::yield();
    port_ = port;
    server_ = std::move(server);
    engine::Log::Info(fmt::format("Local backend: web endpoints at {}", BaseUrl()));
    return true;
}

void LocalWebServer::Stop() {
    if (!server_) return;
    // The order matters: stop ends the accept loop, join waits for it and for running handlers,
    // and then the object may go. A caller that holds the state mutex would wait forever for a
    // handler that needs it.
    server_->http.stop();
    if (server_->thread.joinable()) server_->thread.join();
    server_.reset();
    port_ = 0;
}

std::string LocalWebServer::BaseUrl() const { return port_ ? fmt::format("http://127.0.0.1:{}", port_) : std::string(); }

void LocalWebServer::Register(std::string method, std::string path, Handler handler, LocalWebMatch match) {
    std::lock_guard lock(mutex_);
    // Registering again replaces the handler; an exact and a prefix endpoint with the same path
    // are distinct and can both exist.
    std::erase_if(endpoints_, [&](const Endpoint& e) { return e.method == method && e.path == path && e.match == match; });
    endpoints_.push_back({std::move(method), std::move(path), match, std::move(handler)});
}

void LocalWebServer::ScriptAnswer(std::string method, std::string path, LocalWebResponse answer, int times) {
    std::lock_guard lock(mutex_);
    scripted_.push_back({std::move(method), std::move(path), std::move(answer), std::max(1, times)});
}

LocalWebResponse LocalWebServer::Dispatch(LocalWebRequest request) {
    std::lock_guard lock(mutex_);
    // Scripted answers are used up in the order they were added, and work for paths without an
    // endpoint too.
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (it->method != request.method || it->path != request.path) continue;
        // Copied first, because erasing the spent entry destroys it.
        LocalWebResponse answer = it->answer;
        if (--it->times == 0) scripted_.erase(it);
        return answer;
    }
    const Endpoint* found = nullptr;
    for (const auto& e : endpoints_) {
        if (e.method != request.method) continue;
        if (e.match == LocalWebMatch::Exact && e.path == request.path) {
            found = &e;
            break;
        }
        // For "/a/b/c" the prefix "/a/b/" beats "/a/", and the handler sees "c" as rest.
        if (e.match == LocalWebMatch::Prefix && request.path.starts_with(e.path) &&
            (!found || e.path.size() > found->path.size()))
            found = &e;
    }
    if (!found) return LocalWebResponse::Envelope(404, "NotFound", "No endpoint at this address");
    if (found->match == LocalWebMatch::Prefix) request.rest = request.path.substr(found->path.size());
    try {
        return found->handler(request);
    } catch (const std::exception& e) {
        // The log belongs to the main thread.
        engine::MainThreadQueue::Main().PostFromAnyThread(
            [line = fmt::format("Local backend: {} {} failed: {}", request.method, request.path, e.what())] {
                engine::Log::Warning(line);
            });
        return LocalWebResponse::Envelope(500, "InternalError", "The endpoint failed");
    }
}

} // namespace backend
