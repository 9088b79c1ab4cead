// `zelto --deep-link URL` run as the browser would start it: the link reaches
// the client that is already running, or a new client starts with it.
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/DeepLinkSocket.hpp"
#include "tests/platform/storage/TempDir.hpp"

extern char** environ;

namespace {

constexpr const char* kLink = "zelto.auth:/oauth2callback?state=s1&code=4%2F0Ab&scope=openid";

class DeepLinkOptionTest : public ::testing::Test {
protected:
    ~DeepLinkOptionTest() override { engine::MainThreadQueue::Main().Clear(); }

    // Starts the program with `args`, its output in a file of the data folder.
    pid_t Start(std::vector<std::string> args) {
        args.insert(args.begin(), ZELTO_BINARY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        return rc == 0 ? pid : -1;
    }

    // Runs `frame` until the program exits (at most a minute); its exit code.
    static int Wait(pid_t pid, const std::function<void()>& frame = [] {}) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return storage_test::ReadText(dir / "out.txt"); }

    storage_test::TempDir dir;
};

TEST_F(DeepLinkOptionTest, TheLinkReachesTheRunningClient) {
    net::DeepLinkSource source;
    std::vector<std::string> received;
    source.Subscribe([&](const std::string& link) { received.push_back(link); });
    net::DeepLinkSocket running(source);
    ASSERT_TRUE(running.Listen(dir.Path()));

    const pid_t pid = Start({"--deep-link", kLink, "--data-dir", dir.Path(), "--log-level", "warning"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Wait(pid, [&] {
                  running.Poll();
                  engine::MainThreadQueue::Main().Deliver();
              }),
              0)
        << Output();
    engine::MainThreadQueue::Main().Deliver();
    EXPECT_EQ(received, std::vector<std::string>{kLink});
    EXPECT_NE(Output().find("the link went to the running client"), std::string::npos) << Output();
}

TEST_F(DeepLinkOptionTest, WithoutARunningClientItStartsOneThatTakesTheNextLinks) {
    const pid_t pid = Start({"--deep-link", kLink, "--data-dir", dir.Path(), "--headless", "--log-level", "warning"});
    ASSERT_GT(pid, 0);
    const std::string socketPath = net::DeepLinkSocket::SocketPath(dir.Path());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(socketPath) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The socket file appears at bind, a moment before the client listens and polls: on a
    // loaded machine the first attempt can come too early.
    auto sent = net::DeepLinkSocket::Send(dir.Path(), kLink);
    while (sent != net::DeepLinkSocket::SendResult::Delivered && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sent = net::DeepLinkSocket::Send(dir.Path(), kLink);
    }
    EXPECT_EQ(sent, net::DeepLinkSocket::SendResult::Delivered) << "the client it started listens";
    ::kill(pid, SIGTERM);
    EXPECT_EQ(Wait(pid), 0) << Output();
    EXPECT_NE(Output().find("no client is running; starting one with the link"), std::string::npos) << Output();
    EXPECT_FALSE(std::filesystem::exists(socketPath)) << "removed on exit";
}

} // namespace
