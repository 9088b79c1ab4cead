#pragma once
// Runs the zelto program as a user would, its output (stdout and stderr
// together) kept in a file of a fresh folder.
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "tests/platform/storage/TempDir.hpp"

extern char** environ;

namespace testing_support {

struct ZeltoRun {
    int exitCode = -1;   // -1 when killed at the time limit
    std::string output;
};

/// Runs ZELTO_BINARY with `args` until it exits or `limit` passes.
inline ZeltoRun RunZelto(const storage_test::TempDir& dir, std::vector<std::string> args,
                         std::chrono::seconds limit = std::chrono::seconds(120)) {
    args.insert(args.begin(), ZELTO_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = dir / "zelto-output.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    ZeltoRun run;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return run;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.output = storage_test::ReadText(out);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = storage_test::ReadText(out);
    return run;
}

/// True when `lines` appear in `text` in this order.
inline bool InOrder(const std::string& text, const std::vector<std::string>& lines, std::string* missing = nullptr) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        if (found == std::string::npos) {
            if (missing) *missing = line;
            return false;
        }
        at = found + line.size();
    }
    return true;
}

} // namespace testing_support
