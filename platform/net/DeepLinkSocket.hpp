#pragma once
// The desktop's door for deep links: the running client listens on a
// Unix-domain socket, and `zelto --deep-link URL` started by the browser (or
// by hand) hands the link over through it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/DeepLinkSource.hpp"

namespace net {

/// The socket lives at "<data folder>/ipc/deeplink.sock". Only the user can
/// reach it: the "ipc" folder is the user's own with mode 0700 (a folder of
/// anyone else, or one others can enter, is refused on both sides), the socket
/// has mode 0600, and each side checks the other's user id (SO_PEERCRED).
///
/// One exchange per connection: the sender writes the link and a line feed;
/// the listener answers "ok\n" when the source took it, "refused\n" otherwise,
/// and closes. The listener never blocks: `Poll` accepts and reads what is
/// there and keeps unfinished connections for later polls, up to about five
/// seconds of polls. Main thread only.
class DeepLinkSocket {
public:
    enum class SendResult {
        Delivered,  ///< a running client took the link
        Refused,    ///< a running client refused it (not a link of this app)
        NoClient,   ///< nobody listens (or the folder is not safe): start the client
    };

    explicit DeepLinkSocket(DeepLinkSource& source = DeepLinkSource::Main());
    ~DeepLinkSocket();
    DeepLinkSocket(const DeepLinkSocket&) = delete;
    DeepLinkSocket& operator=(const DeepLinkSocket&) = delete;

    /// The socket's path for the app's data folder.
    static std::string SocketPath(const std::string& dataFolder);

    /// Starts listening for `dataFolder`; false (logged) when the folder is not
    /// safe, the path is too long, or another client already listens there.
    /// A socket file left behind by a client that died is replaced.
    bool Listen(const std::string& dataFolder);
    bool IsListening() const { return listenFd_ >= 0; }
    /// Stops listening and removes the socket file.
    void Close();

    /// Accepts waiting connections and reads what they sent, without blocking.
    void Poll();
    /// Polls once per frame through the main-thread queue until `Close`.
    void StartPolling();

    /// Hands `link` to the client listening for `dataFolder`, waiting up to
    /// about two seconds for its answer. Any thread; blocks.
    static SendResult Send(const std::string& dataFolder, std::string_view link);

private:
    struct Connection {
        int fd;
        std::string received;
        int polls = 0;
    };

    void Accept();
    /// True when the connection is finished (answered or dropped).
    bool Read(Connection& c);
    void Answer(Connection& c, bool accepted);
    void SchedulePoll();

    DeepLinkSource& source_;
    int listenFd_ = -1;
    std::string path_;
    std::vector<Connection> connections_;
    std::shared_ptr<int> alive_;  // the polling chain stops once this is gone
};

} // namespace net
