/*
 * Runs both ends of a local socket in one process: a sender passes a link in, the listening side
 * answers it, and an accepted link goes on through a DeepLinkSource to a subscriber that records
 * it. The sender waits for its answer, so the tests that expect one send from a second thread
 * while the test thread polls and drains the main thread queue. The other tests look at what lies
 * on disk: the folder, the socket file, their permissions, and what a closed or dead listener
 * leaves behind. The socket paths derive from a fresh temporary folder, but the queue is shared by
 * the whole process.
 */
#include "platform/net/DeepLinkSocket.hpp"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/LogCapture.hpp"

using net::DeepLinkSocket;
using net::DeepLinkSource;
using SendResult = net::DeepLinkSocket::SendResult;

namespace {

constexpr const char* kLink = "zelto.auth:/oauth2callback?state=s1&code=c1&scope=openid";

class DeepLinkSocketTest : public ::testing::Test {
protected:
    DeepLinkSocketTest() {
        source.Subscribe([this](const std::string& link) { received.push_back(link); });
    }
    // Runs before the members are destroyed. Deliveries still queued may refer to source or
    // received, so they have to go while both exist, and the next test starts with an empty queue.
    ~DeepLinkSocketTest() override { engine::MainThreadQueue::Main().Clear(); }

    // Sends from another thread while this one polls as the frame loop does.
    SendResult SendWhilePolling(DeepLinkSocket& socket, std::string link) {
        // std::launch::async is needed: with a deferred launch wait_for would never return ready
        // and the loop below would not end. The lambda borrows link and dir by reference, which
        // holds because get() is called before this method returns.
        auto sent = std::async(std::launch::async, [&] { return DeepLinkSocket::Send(dir.Path(), link); });
        while (sent.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
            socket.Poll();
            engine::MainThreadQueue::Main().Deliver();
        }
        // The sender can have its answer before the queued hand-over to the subscribers has run,
        // so one more delivery is needed before a test may look at received.
        engine::MainThreadQueue::Main().Deliver();
        return sent.get();
    }

    storage_test::TempDir dir;
    DeepLinkSource source;
    std::vector<std::string> received;
};

TEST_F(DeepLinkSocketTest, HandsALinkToTheListeningClient) {
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    EXPECT_EQ(SendWhilePolling(socket, kLink), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{kLink});
}

TEST_F(DeepLinkSocketTest, OnlyTheUserCanReachTheSocket) {
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    struct stat folder {}, file {};
    ASSERT_EQ(::stat((dir / "ipc").c_str(), &folder), 0);
    ASSERT_EQ(::stat(DeepLinkSocket::SocketPath(dir.Path()).c_str(), &file), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the nine permission
    // bits.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
}

TEST_F(DeepLinkSocketTest, AForeignLinkIsRefusedAndNotHandedOn) {
    testing_support::LogCapture log;
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    // The refusal travels back as the sender's result, so the sending process learns of it too and
    // not just the listener's log.
    EXPECT_EQ(SendWhilePolling(socket, "https://example.com/?code=c"), SendResult::Refused);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(log.Contains("Deep link refused"));
}

TEST_F(DeepLinkSocketTest, WithoutAListenerTheSenderIsToldToStartTheClient) {
    EXPECT_EQ(DeepLinkSocket::Send(dir.Path(), kLink), SendResult::NoClient) << "no folder yet";
    {
        // The inner scope ends the socket through its destructor, without a call to Close(), so
        // the destructor has to remove the socket file as well.
        DeepLinkSocket socket(source);
        ASSERT_TRUE(socket.Listen(dir.Path()));
    }
    EXPECT_EQ(DeepLinkSocket::Send(dir.Path(), kLink), SendResult::NoClient) << "closed: the file is gone";
    EXPECT_FALSE(std::filesystem::exists(DeepLinkSocket::SocketPath(dir.Path())));
}

TEST_F(DeepLinkSocketTest, AFolderOthersCanEnterIsRefusedByBothSides) {
    testing_support::LogCapture log;
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    // The socket still listens here. NoClient in the next check therefore comes from the folder's
    // mode, 0755 instead of 0700, and not from a missing listener.
    ASSERT_EQ(::chmod((dir / "ipc").c_str(), 0755), 0);
    EXPECT_EQ(DeepLinkSocket::Send(dir.Path(), kLink), SendResult::NoClient) << "the sender does not trust it";
    // A closed socket object can listen again. The second Listen() finds the folder already there
    // and has to correct its mode, not just set it on creation.
    socket.Close();
    EXPECT_TRUE(socket.Listen(dir.Path())) << "our own folder is narrowed again";
    struct stat folder {};
    ASSERT_EQ(::stat((dir / "ipc").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(DeepLinkSocketTest, ASecondListenerGivesWayAndAStaleSocketFileIsReplaced) {
    testing_support::LogCapture log;
    DeepLinkSocket first(source);
    ASSERT_TRUE(first.Listen(dir.Path()));
    DeepLinkSocket second(source);
    EXPECT_FALSE(second.Listen(dir.Path()));
    EXPECT_TRUE(log.Contains("another client already listens"));

    // A client that died leaves its socket file behind with nobody listening.
    const std::string path = DeepLinkSocket::SocketPath(dir.Path());
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Has to come before the bind below: bind fails when the path already exists, and first still
    // owns the file until it is closed.
    first.Close();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    // bind creates the file, but listen is never called on this descriptor, and closing it does
    // not unlink the path. What stays is a socket file that refuses connections, just as after a
    // crash.
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(stale);
    ASSERT_TRUE(std::filesystem::exists(path));
    // The same object that gave way above now succeeds, so a failed Listen() leaves it usable.
    EXPECT_TRUE(second.Listen(dir.Path()));
    EXPECT_EQ(SendWhilePolling(second, kLink), SendResult::Delivered);
}

TEST_F(DeepLinkSocketTest, ASilentConnectionDoesNotHoldUpTheNextOne) {
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, DeepLinkSocket::SocketPath(dir.Path()).c_str());
    // Succeeds before any Poll(), because the kernel completes the connection in the listen
    // backlog. The silent client is thus first in line when polling starts.
    ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::send(silent, "zelto.auth:", 11, 0), 11);  // half a link, then nothing
    EXPECT_EQ(SendWhilePolling(socket, kLink), SendResult::Delivered);
    // Exactly one entry: the 11 bytes of the unfinished link must not reach the subscriber,
    // neither alone nor joined to the second client's text.
    EXPECT_EQ(received, std::vector<std::string>{kLink});
    ::close(silent);
}

TEST_F(DeepLinkSocketTest, PollingRunsOnTheMainThreadQueueUntilClosed) {
    DeepLinkSocket socket(source);
    ASSERT_TRUE(socket.Listen(dir.Path()));
    // Nothing in this test calls Poll(). From here the queue's Deliver() alone has to drive the
    // socket.
    socket.StartPolling();
    auto sent = std::async(std::launch::async, [&] { return DeepLinkSocket::Send(dir.Path(), kLink); });
    while (sent.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) engine::MainThreadQueue::Main().Deliver();
    engine::MainThreadQueue::Main().Deliver();
    EXPECT_EQ(sent.get(), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{kLink});
    socket.Close();
    // A poll queued before Close() may still be waiting. This delivery lets it run out, and it
    // must not queue a successor, or Pending() would stay above zero.
    engine::MainThreadQueue::Main().Deliver();
    EXPECT_EQ(engine::MainThreadQueue::Main().Pending(), 0u) << "the chain ends with the socket";
}

} // namespace
