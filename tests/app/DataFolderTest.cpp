// The data folder belongs to one program at a time, and to its user only.
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/DataFolderLock.hpp"
#include "platform/engine/Application.hpp"
#include "platform/storage/DataFiles.hpp"
#include "tests/support/client/ClientTest.hpp"
#include "tests/platform/storage/TempDir.hpp"

extern char** environ;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    // Runs the program headless for a few frames with `args`; its exit code.
    // Its output (both streams) is in Output(). `env` replaces the environment when given.
    int Run(std::vector<std::string> args, const std::vector<std::string>* env = nullptr) {
        // The fixed options go in front of the caller's, which puts the binary's path at index 0,
        // where it serves as both the file to start and argv[0].
        args.insert(args.begin(), {ZELTO_BINARY, "--headless", "--frames", "3", "--log-level", "warning"});
        std::vector<char*> argv;
        // These pointers refer to the strings inside args, so args must not change until
        // posix_spawn has returned. The array ends with a null pointer, as the call requires.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envCopy = env ? *env : std::vector<std::string>{};
        std::vector<char*> envp;
        for (auto& e : envCopy) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Descriptor 1 is opened before it is copied to 2; the other way round, errors would go to
        // the test's own output. O_TRUNC means Output() holds the latest run only.
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = 0;
        // A null env passes on the test's environment, while an empty vector would start the
        // program with no variables at all.
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env ? envp.data() : environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Death by a signal gives -1, like a failed start, so neither can be mistaken for an exit
        // code, which is 0 to 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return storage_test::ReadText(out_); }
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        // 01000 lies outside the 0777 mask, so a missing file can't equal any expected mode and a
        // mode check also proves that the file exists.
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
    }

    storage_test::TempDir dir;
    storage_test::TempDir scratch;  // outside the data folder
    // Built from scratch, so it has to be declared after it: members are initialized in
    // declaration order.
    std::string out_ = scratch / "out.txt";
};

TEST_F(DataFolderTest, ASecondProgramOnTheSameFolderSaysWhoHasItAndExits) {
    DataFolderLock running;
    pid_t holder = 0;
    std::string error;
    // The test process itself takes the lock, which is why the program started below has to name
    // this process's own pid.
    ASSERT_TRUE(running.Acquire(dir.Path(), holder, error)) << error;

    EXPECT_EQ(Run({"--data-dir", dir.Path()}), 1) << Output();
    EXPECT_NE(Output().find("the data folder " + dir.Path() + " is in use by process " + std::to_string(::getpid())),
              std::string::npos)
        << Output();
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db")) << "it opened none of the stores";

    // In this process too: the lock is the folder's, not the object's.
    DataFolderLock second;
    // A lock owned by the process, such as a POSIX record lock, would let this second object in.
    EXPECT_FALSE(second.Acquire(dir.Path(), holder, error));
    EXPECT_EQ(holder, ::getpid());
}

TEST_F(DataFolderTest, TheLockIsReleasedWhenTheProgramEnds) {
    // The lock file stays behind after the exit (WhatTheProgramCreatesIsItsUsersOnly checks its
    // mode), so a leftover file must not count as a held lock.
    ASSERT_EQ(Run({"--data-dir", dir.Path()}), 0) << Output();
    DataFolderLock after;
    pid_t holder = 0;
    std::string error;
    EXPECT_TRUE(after.Acquire(dir.Path(), holder, error)) << error;
}

TEST_F(DataFolderTest, TemporaryFilesOfASaveCutShortAreRemovedAtStart) {
    // The two files to be removed have both a leading dot and a ".tmp-" suffix, one of them in a
    // subfolder. Each file to be kept has just one of these marks, so a looser match would delete
    // it.
    std::filesystem::create_directories(dir / "protected");
    storage_test::WriteText(dir / ".Log_IAP.xbn.tmp-a1B2c3", "half a journal");
    storage_test::WriteText(dir / "protected/.protected.dat.tmp-Zz9Yy8", "half a store");
    storage_test::WriteText(dir / ".keep-me", "not a temporary file");
    storage_test::WriteText(dir / "notes.tmp-a1B2c3", "no leading dot: not ours");

    ASSERT_EQ(Run({"--data-dir", dir.Path()}), 0) << Output();
    EXPECT_FALSE(std::filesystem::exists(dir / ".Log_IAP.xbn.tmp-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(dir / "protected/.protected.dat.tmp-Zz9Yy8"));
    EXPECT_TRUE(std::filesystem::exists(dir / ".keep-me"));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.tmp-a1B2c3"));
}

TEST_F(DataFolderTest, WithNoHomeTheProgramAsksForADataFolder) {
    const char* content = std::getenv("ZELTO_CONTENT_DIR");
    // HOME is left out on purpose. The content folder is passed on so that its absence is not what
    // stops the program.
    const std::vector<std::string> env = {"PATH=/usr/bin:/bin", std::string("ZELTO_CONTENT_DIR=") + (content ? content : "")};
    EXPECT_EQ(Run({}, &env), 1) << Output();
    EXPECT_NE(Output().find("--data-dir"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("running headless"), std::string::npos) << "it stopped before starting";
}

TEST_F(DataFolderTest, WhatTheProgramCreatesIsItsUsersOnly) {
    // Two missing levels, so the program has to create the parent as well as the folder itself.
    // The existing top folder is set to 0755 to make an unwanted change to 0700 show.
    const std::string data = dir / "nested/data";
    ::chmod(dir.Path().c_str(), 0755);
    ASSERT_EQ(Run({"--data-dir", data}), 0) << Output();
    EXPECT_EQ(Mode(dir / "nested"), 0700u);
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(data + "/protected"), 0700u);
    for (const char* folder : {"content-cache", "bundle-cache"}) {
        // The cache folders need not exist after so short a run and are checked only if they do;
        // the files below are required.
        if (std::filesystem::exists(data + "/" + folder)) {
            EXPECT_EQ(Mode(data + "/" + folder), 0700u) << folder;
        }
    }
    for (const char* file : {"settings.db", "local-backend.sqlite", "protected/protected.key", "zelto.lock"})
        EXPECT_EQ(Mode(data + "/" + file), 0600u) << file;
    EXPECT_EQ(Mode(dir.Path()), 0755u) << "a folder that existed is left as it was";
}

TEST_F(DataFolderTest, ItsOwnFilesAreTightenedWhenOpened) {
    ASSERT_EQ(Run({"--data-dir", dir.Path()}), 0) << Output();
    // The first run creates the files; they are then loosened, so the second run has to repair
    // existing files rather than create them with the right mode.
    for (const char* file : {"settings.db", "local-backend.sqlite"}) ::chmod((dir / file).c_str(), 0644);
    ::chmod(dir.Path().c_str(), 0750);
    ASSERT_EQ(Run({"--data-dir", dir.Path()}), 0) << Output();
    for (const char* file : {"settings.db", "local-backend.sqlite"}) EXPECT_EQ(Mode(dir / file), 0600u) << file;
    EXPECT_EQ(Mode(dir.Path()), 0750u) << "the folder named by --data-dir is not changed";
}

// What a test fixture gives: a data folder of its own, gone after the test.
template <class Fixture>
struct FixtureProbe : Fixture {
    // TestBody is pure virtual in googletest, so this empty one lets a fixture be built as an
    // ordinary object. SetUp is not run that way: the data folder must be ready when the
    // constructor ends.
    void TestBody() override {}
    using Fixture::dataFolder;
};

// Builds the fixture in an inner scope, so its destructor has run by the time the last check looks
// for the folder. A failed ASSERT leaves only this function, and the other fixture is still tried.
template <class Fixture>
void ExpectAFolderOfItsOwn() {
    std::string folder, journal;
    {
        FixtureProbe<Fixture> probe;
        folder = probe.dataFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(engine::Application::persistentDataPath(), folder);
        if (const char* home = std::getenv("HOME"); home && *home) {
            // rfind with position 0 matches at the start only, so this asks whether the folder's
            // path begins with the home path.
            EXPECT_NE(folder.rfind(home, 0), 0u) << folder;
        }
        journal = storage::DataFiles::PathOf("/Log_IAP.xbn");
        // Leaves a file in the folder, so the clean-up has to remove a folder that isn't empty.
        ASSERT_TRUE(storage::DataFiles::WriteAtomic(journal, std::vector<uint8_t>{1, 2, 3}));
        // Built while the first fixture is still alive, so a shared or fixed folder name would
        // show up here.
        FixtureProbe<Fixture> next;
        EXPECT_NE(next.dataFolder(), folder) << "each test its own";
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "removed after the test";
}

TEST(TestFixtureDataFolder, EveryEngineAndClientTestWritesInAFolderOfItsOwn) {
    ExpectAFolderOfItsOwn<testing_support::EngineTest>();
    ExpectAFolderOfItsOwn<testing_support::ClientTest>();
}

} // namespace
