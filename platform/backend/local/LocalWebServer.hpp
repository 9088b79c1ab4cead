#pragma once
// The local backend's loopback web server: the program's own web endpoints
// (the title data's "URL_" addresses) on 127.0.0.1 at a port the system picks.
// Endpoints are registered by method and path, exactly or as a prefix (the
// longest prefix wins after an exact match). Handlers run on the server's
// threads with the owner's state mutex held, so they may read and change the
// backend's state; registration takes the same mutex and works while serving.
// Unknown paths answer 404, a handler that throws answers 500.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

struct LocalWebRequest {
    std::string method; ///< "GET", "POST", "PUT"
    std::string path;   ///< "/LogAssetError"
    std::string rest;   ///< for a prefix endpoint: the path after the prefix
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::vector<std::pair<std::string, std::string>> query{};

    /// First header named `name` (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
    /// First query parameter named `name`, or empty.
    std::string Query(std::string_view name) const;
};

struct LocalWebResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body{};

    /// The web endpoints' answer envelope: {"error","message","detail","code"}.
    static LocalWebResponse Envelope(int code, std::string_view error = {}, std::string_view message = {},
                                     std::string_view detail = {});
};

enum class LocalWebMatch { Exact, Prefix };

class LocalWebServer {
public:
    using Handler = std::function<LocalWebResponse(const LocalWebRequest&)>;

    /// `stateMutex` is held around every handler and registration.
    explicit LocalWebServer(std::recursive_mutex& stateMutex);
    /// Stops serving and waits for handlers that run.
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    /// Binds 127.0.0.1 at a free port and starts serving; false with `error` when it cannot.
    bool Start(std::string* error);
    void Stop();
    /// 0 until started.
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>"; empty until started.
    std::string BaseUrl() const;

    void Register(std::string method, std::string path, Handler handler, LocalWebMatch match = LocalWebMatch::Exact);
    /// The next `times` requests of `method` at exactly `path` get `answer`
    /// instead of their endpoint's (a failure, damaged bytes).
    void ScriptAnswer(std::string method, std::string path, LocalWebResponse answer, int times = 1);

    struct Server;

private:
    struct Endpoint {
        std::string method;
        std::string path;
        LocalWebMatch match;
        Handler handler;
    };
    LocalWebResponse Dispatch(LocalWebRequest request);

    std::recursive_mutex& mutex_;
    struct Scripted {
        std::string method;
        std::string path;
        LocalWebResponse answer;
        int times;
    };
    std::vector<Endpoint> endpoints_;
    std::vector<Scripted> scripted_;
    std::unique_ptr<Server> server_;
    int port_ = 0;
};

} // namespace backend
