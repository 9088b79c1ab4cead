#pragma once
// A real HTTP server on 127.0.0.1 at a port the system picks, for tests of
// the HTTP client and of downloads. Routes are set on server() before Start.
// Link PkgConfig::HTTPLIB to use it.
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }

    /// Binds and starts serving; false when no port could be bound.
    bool Start() {
        // One request per connection: idle keep-alive connections would hold Stop for seconds.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stop works only once the accept loop runs.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace testing_support
