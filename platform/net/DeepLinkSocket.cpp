/*
 * Passes links from one process to a running client of the same user over a Unix socket. After
 * Listen, each Poll accepts connections, reads a line from each and hands it to the source, whose
 * verdict is sent back before the connection closes. Send is the other end: it writes one link and
 * waits for that verdict. Polling repeats through the main-thread queue on non-blocking sockets,
 * so a slow sender does not hold it up. Close ends the polling and removes the socket file.
 */
#include "platform/net/DeepLinkSocket.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace net {
namespace {

constexpr int kMaxPolls = 300;          // about five seconds of frames
constexpr size_t kMaxConnections = 8;
constexpr int kSendTimeoutSeconds = 2;

std::string IpcFolder(const std::string& dataFolder) { return dataFolder + "/ipc"; }

// The folder must be a real folder of this user that nobody else can enter.
// `create`: make it when missing, and narrow our own folder's mode.
bool PrivateFolder(const std::string& folder, bool create) {
    // The result is ignored because an existing folder fails here too; the check below decides.
    if (create) ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder elsewhere is refused.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) == 0) return true;
    return create && ::chmod(folder.c_str(), 0700) == 0;
}

bool Address(const std::string& path, sockaddr_un& addr) {
    addr = {};
    addr.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, which the copy below includes.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsThisUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    // The kernel supplies these credentials, so the peer cannot simply claim another user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

bool Connect(int fd, const sockaddr_un& addr) {
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // With MSG_NOSIGNAL a closed peer gives an error return, where SIGPIPE would by default
        // end the process. send may take only part of the data, so the loop goes on with the rest.
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

DeepLinkSocket::DeepLinkSocket(DeepLinkSource& source) : source_(source) {}

DeepLinkSocket::~DeepLinkSocket() { Close(); }

std::string DeepLinkSocket::SocketPath(const std::string& dataFolder) { return IpcFolder(dataFolder) + "/deeplink.sock"; }

bool DeepLinkSocket::Listen(const std::string& dataFolder) {
    // Drops an earlier listener first, so its socket file is not mistaken below for another
    // client's.
    Close();
    const std::string path = SocketPath(dataFolder);
    sockaddr_un addr{};
    if (!Address(path, addr)) {
        engine::Log::Warning("Deep links: the socket path is too long: " + path);
        return false;
    }
    if (!PrivateFolder(IpcFolder(dataFolder), true)) {
        engine::Log::Warning("Deep links: " + IpcFolder(dataFolder) + " is not a private folder of this user");
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            engine::Log::Warning("Deep links: " + path + " exists and is not a socket");
            return false;
        }
        // A socket file can outlive its process, so a connection attempt tells a live listener
        // from a leftover. The leftover has to go, since bind fails on an existing path.
        const int probe = NewSocket();
        const bool taken = probe >= 0 && Connect(probe, addr);
        if (probe >= 0) ::close(probe);
        if (taken) {
            engine::Log::Warning("Deep links: another client already listens at " + path);
            return false;
        }
        ::unlink(path.c_str());  // left behind by a client that died
    }
    const int fd = NewSocket();
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        engine::Log::Warning(std::string("Deep links: cannot listen at ") + path + ": " + std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    listenFd_ = fd;
    path_ = path;
    alive_ = std::make_shared<int>(0);
    return true;
}

void DeepLinkSocket::Close() {
    // Expires the token, so a poll still in the queue returns without touching this object.
    alive_.reset();
    for (Connection& c : connections_) ::close(c.fd);
    connections_.clear();
    // Without a listener of its own this object leaves the path alone; the file there may belong
    // to another client.
    if (listenFd_ < 0) return;
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(path_.c_str());
    path_.clear();
}

void DeepLinkSocket::Poll() {
    if (listenFd_ < 0) return;
    Accept();
    std::erase_if(connections_, [this](Connection& c) {
        if (!Read(c)) return false;
        ::close(c.fd);
        return true;
    });
}

void DeepLinkSocket::StartPolling() {
    if (listenFd_ >= 0) SchedulePoll();
}

void DeepLinkSocket::SchedulePoll() {
    // Each run posts the next one. The weak token is checked before any use of this, which may be
    // gone by then, and ends the chain after Close.
    engine::MainThreadQueue::Main().Post([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        Poll();
        SchedulePoll();
    });
}

void DeepLinkSocket::Accept() {
    // Connections over the limit wait in the kernel's queue until a place is free.
    while (connections_.size() < kMaxConnections) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (!PeerIsThisUser(fd)) {
            engine::Log::Warning("Deep links: a connection from another user was refused");
            ::close(fd);
            continue;
        }
        connections_.push_back({fd, {}});
    }
}

bool DeepLinkSocket::Read(Connection& c) {
    char buffer[1024];
    while (true) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            c.received.append(buffer, static_cast<size_t>(n));
            // Only the first line counts; bytes after the newline are dropped.
            if (const size_t end = c.received.find('\n'); end != std::string::npos) {
                c.received.resize(end);
                Answer(c, source_.Deliver(std::move(c.received)));
                return true;
            }
            if (c.received.size() > DeepLinkSource::kMaxLinkLength) {
                Answer(c, source_.Deliver(std::move(c.received)));  // refused for its length, and logged
                return true;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // True tells Poll to close the connection. The count of polls that ran out of data is not
        // reset by new bytes, so a sender that trickles is dropped as well, on the 301st.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ++c.polls > kMaxPolls;
        return true;  // closed before a whole line came: nothing to hand on
    }
}

// The write result is ignored, because the source has already decided by the time the answer goes
// out.
void DeepLinkSocket::Answer(Connection& c, bool accepted) { WriteAll(c.fd, accepted ? "ok\n" : "refused\n"); }

DeepLinkSocket::SendResult DeepLinkSocket::Send(const std::string& dataFolder, std::string_view link) {
    sockaddr_un addr{};
    if (!Address(SocketPath(dataFolder), addr) || !PrivateFolder(IpcFolder(dataFolder), false)) return SendResult::NoClient;
    const int fd = NewSocket();
    if (fd < 0) return SendResult::NoClient;
    // Limits how long one send or receive may block, so a client that never answers cannot hang
    // the sender.
    const timeval timeout{kSendTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    SendResult result = SendResult::NoClient;
    if (Connect(fd, addr) && PeerIsThisUser(fd) && WriteAll(fd, std::string(link) + "\n")) {
        std::string answer;
        char buffer[32];
        ssize_t n;
        while (answer.size() < 16 && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, n);
        // The answer must match whole; silence or other text leaves NoClient.
        if (answer == "ok\n") result = SendResult::Delivered;
        else if (answer == "refused\n") result = SendResult::Refused;
    }
    ::close(fd);
    return result;
}

} // namespace net
