/*
 * Tests DataFiles and the data folder of Application against a real file system, in a temporary
 * folder per test. The write tests make a save fail at different points, through a file size
 * limit, folder permissions, a blocked rename or a killed process, and then check both the old
 * content and the folder listing, so a leftover temporary file shows up. The last tests look at
 * permission bits. Some cases change limits, signals or environment variables of the whole process
 * and must put them back.
 */
#include "platform/storage/DataFiles.hpp"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Application.hpp"
#include "tests/platform/storage/TempDir.hpp"

using storage::DataFiles;
using storage_test::Bytes;
using storage_test::Listing;
using storage_test::ReadText;
using storage_test::TempDir;

TEST(DataFiles, PathOfJoinsTheDataFolder) {
    TempDir dir;
    engine::Application::SetPersistentDataPath(dir.Path());
    EXPECT_EQ(DataFiles::PathOf("/Log_IAP.xbn"), dir.Path() + "/Log_IAP.xbn");
    EXPECT_EQ(DataFiles::PathOf("profile.jpg"), dir.Path() + "/profile.jpg");
}

TEST(DataFiles, WriteReadExistsDelete) {
    TempDir dir;
    const std::string path = dir / "profil.jpg";
    EXPECT_FALSE(DataFiles::Exists(path));
    EXPECT_FALSE(DataFiles::ReadAll(path).has_value());
    EXPECT_FALSE(DataFiles::Delete(path));

    // The 200 KiB buffer holds a pattern that repeats only every 256 bytes, so lost or shifted
    // blocks would mostly show in the comparison.
    std::vector<uint8_t> big(200 * 1024);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    std::string error;
    ASSERT_TRUE(DataFiles::WriteAtomic(path, big, &error)) << error;
    EXPECT_TRUE(DataFiles::Exists(path));
    EXPECT_EQ(DataFiles::ReadAll(path), big);

    // An empty file is a valid result and differs from a missing one: ReadAll gives an empty
    // vector here, but no value above.
    ASSERT_TRUE(DataFiles::WriteAtomic(path, std::vector<uint8_t>{}));
    EXPECT_EQ(DataFiles::ReadAll(path), std::vector<uint8_t>{});
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"profil.jpg"});

    EXPECT_TRUE(DataFiles::Delete(path));
    EXPECT_FALSE(DataFiles::Exists(path));
}

// Each failure leaves the old file as it was and no temporary file behind.
TEST(DataFiles, FailedWriteKeepsTheOldFile) {
    // 8192 bytes, well past the 1024-byte limit set below, so the write cannot finish.
    const std::vector<uint8_t> payload(8192, 0xAB);
    struct Case {
        const char* name;
        bool needsNonRoot;
        const char* errorFragment;
        std::function<void(const TempDir&)> before;  // breaks the write
        std::function<void()> after;                  // undoes process-wide changes
    };
    rlimit savedLimit{};
    ::getrlimit(RLIMIT_FSIZE, &savedLimit);
    void (*savedHandler)(int) = SIG_DFL;
    const Case cases[] = {
        {"write fails past the file size limit", false, "cannot write",
         [&](const TempDir&) {
             // By default SIGXFSZ kills the process that passes the limit. Ignored, it lets the
             // write call return an error, which is the path under test.
             savedHandler = std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops. The hard limit keeps its value, since a process without
             // privileges could not raise it again.
             rlimit small{1024, savedLimit.rlim_max};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &savedLimit);
             // The handler comes back after the limit, so no write meets the default signal while
             // the small limit is still in force.
             std::signal(SIGXFSZ, savedHandler);
         }},
        {"folder is read-only", true, "temporary", [](const TempDir& d) { ::chmod(d.Path().c_str(), 0555); },
         [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::cout << "[ SKIPPED CASE ] " << c.name << ": root ignores folder permissions\n";
            continue;
        }
        TempDir dir;
        const std::string path = dir / "Log_IAP.xbn";
        // Written before the damage, so that there is an old file to keep.
        ASSERT_TRUE(DataFiles::WriteAtomic(path, Bytes("old journal")));
        c.before(dir);
        std::string error;
        const bool written = DataFiles::WriteAtomic(path, payload, &error);
        // Undone before the checks, since the size limit would also hit the test's own output if
        // that goes to a file. The chmod after it makes the folder writable again for the cases
        // that locked it.
        c.after();
        ::chmod(dir.Path().c_str(), 0700);
        EXPECT_FALSE(written);
        EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
        EXPECT_EQ(ReadText(path), "old journal");
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"Log_IAP.xbn"});
    }
}

TEST(DataFiles, FailedRenameRemovesTheTemporaryFile) {
    TempDir dir;
    const std::string target = dir / "profil.jpg";
    // A folder that is not empty stands at the target path, so a file cannot be renamed over it.
    std::filesystem::create_directories(target + "/inside");
    std::string error;
    EXPECT_FALSE(DataFiles::WriteAtomic(target, Bytes("jpeg"), &error));
    EXPECT_NE(error.find("profil.jpg"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"profil.jpg"});
    // Here the parent folder is missing, so the write fails without a target to protect.
    EXPECT_FALSE(DataFiles::WriteAtomic(dir / "missing/profil.jpg", Bytes("jpeg"), &error));
}

TEST(DataFiles, TemporariesOfASaveCutShortAreRemovedAndNothingElse) {
    TempDir dir;
    const std::string journal = dir / "Log_IAP.xbn";
    ASSERT_TRUE(DataFiles::WriteAtomic(journal, Bytes("old journal")));
    // A save killed half-way, as a crash or a full disk with the default signal would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The limit binds the child alone, and SIGXFSZ is not ignored here: the 64 KiB save is
        // killed once it passes 4096 bytes, before any cleanup can run.
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        DataFiles::WriteAtomic(journal, std::vector<uint8_t>(64 * 1024, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A normal exit would mean that WriteAtomic returned, and the test would then have no stale
    // file to look for.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was cut short";
    ASSERT_EQ(Listing(dir.Path()).size(), 2u) << "its temporary file is left behind";
    // Two files that resemble temporaries, one by its leading dot and one by the ".tmp-" in its
    // name. Both must survive the cleanup.
    storage_test::WriteText(dir / ".settings", "a hidden file of ours");
    storage_test::WriteText(dir / "photo.tmp-abcdef", "not a temporary name");

    // The result is the number of files removed; a missing folder, tried at the end, counts as 0.
    EXPECT_EQ(DataFiles::RemoveStaleTemporaries(dir.Path()), 1);
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{".settings", "Log_IAP.xbn", "photo.tmp-abcdef"}));
    EXPECT_EQ(ReadText(journal), "old journal");
    EXPECT_EQ(DataFiles::RemoveStaleTemporaries(dir / "missing"), 0);
}

TEST(DataFiles, PrivateFilesAreCreatedAndTightenedForTheOwnerOnly) {
    TempDir dir;
    const std::string fresh = dir / "settings.db";
    DataFiles::MakePrivateFile(fresh);
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 0);

    const std::string loose = dir / "local-backend.sqlite";
    // An existing file with content: its mode must be tightened without truncating it.
    storage_test::WriteText(loose, "kept");
    ::chmod(loose.c_str(), 0664);
    DataFiles::MakePrivateFile(loose);
    ASSERT_EQ(::stat(loose.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadText(loose), "kept");
}

TEST(DataFiles, TheDataFolderIsCreatedPrivateAndNeverShared) {
    TempDir dir;
    engine::Application::SetPersistentDataPath(dir / "a/b");
    EXPECT_EQ(engine::Application::persistentDataPath(), dir / "a/b");
    struct stat st {};
    // Both levels are checked, because the parent folder made on the way must be as private as the
    // last one.
    for (const std::string& folder : {dir / "a", dir / "a/b"}) {
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }

    // With no home to put it in: a folder of this process, not one all users share.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Copied into strings, since the pointers from getenv may not outlive the unsetenv calls.
    const std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::Application::DefaultPersistentDataPath(), "");
    // With an empty path set and no home known, persistentDataPath must still give a usable
    // folder.
    engine::Application::SetPersistentDataPath({});
    const std::string path = engine::Application::persistentDataPath();
    // The environment is restored before the checks, because a failing ASSERT leaves the test at
    // once and later tests would run without a home.
    if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
    if (!xdg.empty()) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    engine::Application::SetPersistentDataPath({});
    ASSERT_FALSE(path.empty());
    // A fixed name in the temporary folder would be the same for all users.
    EXPECT_NE(path, (std::filesystem::temp_directory_path() / "zelto").string());
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::filesystem::remove_all(path);
}
