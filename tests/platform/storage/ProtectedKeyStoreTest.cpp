/*
 * Tests ProtectedKeyStore mainly through its files: a test writes entries, closes the store,
 * inspects or damages the key file and the entries file, and opens the folder again. Closing first
 * matters, because only a new store shows what is really on disk. Log lines are captured
 * alongside, to see that a problem is reported and that no secret is written out. The device tests
 * reopen one shared object, so they end by putting it back in memory.
 */
#include "platform/storage/ProtectedKeyStore.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/LogCapture.hpp"

using storage::ProtectedKeyStore;
using storage_test::ReadText;
using storage_test::TempDir;
using storage_test::WriteText;

namespace {

// This secret and the token below both contain "rahasia", as does the P_a value used later, so one
// search of the log finds a leak of any of them.
const std::string kSecret = "AB12CD-rahasia-7f3e9a";
const std::string kToken = R"({"access_token":"ya29.tokenrahasia","expires_in":3599})";

std::string KeyFile(const TempDir& dir) { return dir / ProtectedKeyStore::kKeyFileName; }
std::string EntriesFile(const TempDir& dir) { return dir / ProtectedKeyStore::kEntriesFileName; }

// On failure gives 0xFFFF, which no masked mode can equal (the largest is 0777), so a missing file
// fails the comparison instead of passing by chance.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0xFFFFu;
}

} // namespace

TEST(ProtectedKeyStore, RoundTripAcrossReopen) {
    TempDir dir;
    {
        ProtectedKeyStore store(dir.Path());
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.Read("P_secretIDLogin").has_value());
        EXPECT_TRUE(store.Write("P_secretIDLogin", "old"));
        EXPECT_TRUE(store.Write("P_secretIDLogin", kSecret));
        EXPECT_TRUE(store.Write("P_googleToken", kToken));
        // An empty value counts as stored: after the reopen it must read as an empty string, not
        // as absent.
        EXPECT_TRUE(store.Write("P_googleRefreshId", ""));
        EXPECT_EQ(store.Read("P_secretIDLogin"), kSecret);
    }
    {
        ProtectedKeyStore store(dir.Path());
        EXPECT_EQ(store.Read("P_secretIDLogin"), kSecret);
        EXPECT_EQ(store.Read("P_googleToken"), kToken);
        EXPECT_EQ(store.Read("P_googleRefreshId"), std::string());
        EXPECT_TRUE(store.Delete("P_googleToken"));
        // Deleting a key that was not there succeeds, since the wanted state already holds.
        EXPECT_TRUE(store.Delete("P_neverWritten"));
    }
    ProtectedKeyStore store(dir.Path());
    EXPECT_FALSE(store.Read("P_googleToken").has_value());
    EXPECT_EQ(store.Read("P_secretIDLogin"), kSecret);
}

TEST(ProtectedKeyStore, FilesAreUserOnlyAndHoldNoClearText) {
    TempDir dir;
    testing_support::LogCapture log;
    {
        ProtectedKeyStore store(dir.Path());
        ASSERT_TRUE(store.Write("P_secretIDLogin", kSecret));
        ASSERT_TRUE(store.Write("P_googleToken", kToken));
        EXPECT_EQ(store.Read("P_googleToken"), kToken);
    }
    EXPECT_EQ(ModeOf(KeyFile(dir)), 0600u);
    EXPECT_EQ(ModeOf(EntriesFile(dir)), 0600u);
    EXPECT_EQ(std::filesystem::file_size(KeyFile(dir)), 32u);
    // Goes through the whole folder, not just the two known files, so a secret left in some other
    // file is found too.
    for (const auto& name : storage_test::Listing(dir.Path())) {
        SCOPED_TRACE(name);
        // The files are searched as raw bytes for the full secret and for a part of the token.
        const std::string bytes = ReadText(dir / name);
        EXPECT_EQ(bytes.find(kSecret), std::string::npos);
        EXPECT_EQ(bytes.find("tokenrahasia"), std::string::npos);
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("rahasia"), std::string::npos) << line;
}

TEST(ProtectedKeyStore, LooseKeyFileModeIsTightenedOnOpen) {
    TempDir dir;
    { ProtectedKeyStore store(dir.Path()); }
    // Loosened while no store is open, so only the next open can tighten it.
    ASSERT_EQ(::chmod(KeyFile(dir).c_str(), 0644), 0);
    ProtectedKeyStore store(dir.Path());
    EXPECT_EQ(ModeOf(KeyFile(dir)), 0600u);
}

TEST(ProtectedKeyStore, EachWriteDrawsAFreshNonce) {
    TempDir dir;
    ProtectedKeyStore store(dir.Path());
    ASSERT_TRUE(store.Write("P_secretIDLogin", kSecret));
    const std::string first = ReadText(EntriesFile(dir));
    ASSERT_TRUE(store.Write("P_secretIDLogin", kSecret));
    // Same key and value, so the size must match while the bytes differ. Equal bytes would mean
    // that a nonce was used twice under one key.
    EXPECT_EQ(first.size(), ReadText(EntriesFile(dir)).size());
    EXPECT_NE(first, ReadText(EntriesFile(dir)));
}

// Damage to the files reads as absent with a warning: never a crash, a wrong value or a logged secret.
TEST(ProtectedKeyStore, TamperedEntriesReadAsNone) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> damage;
        const char* damagedKey;  // reads as none afterwards
        bool otherSurvives;      // "P_a" keeps its value
    };
    // The cases count on P_z being the last entry in the file, behind P_a. The last case swaps in
    // a different key of the proper 32 bytes, so its size is fine but neither entry can be read.
    const Case cases[] = {
        {"flipped cipher byte",
         [](const TempDir& d) {
             std::string bytes = ReadText(EntriesFile(d));
             bytes.back() ^= 0x01;  // the last entry's last cipher byte
             WriteText(EntriesFile(d), bytes);
         },
         "P_z", true},
        {"entry moved to another key name",
         [](const TempDir& d) {
             std::string bytes = ReadText(EntriesFile(d));
             // The new name has the same length, so the file layout stays intact and only the link
             // between name and value is broken. An entry must not be readable under another name.
             bytes.replace(bytes.find("P_z"), 3, "P_y");
             WriteText(EntriesFile(d), bytes);
         },
         "P_y", true},
        {"truncated file",
         [](const TempDir& d) {
             std::string bytes = ReadText(EntriesFile(d));
             // Cutting 5 bytes reaches into the last entry only, so P_a stays whole.
             WriteText(EntriesFile(d), bytes.substr(0, bytes.size() - 5));
         },
         "P_z", true},
        {"other device key",
         [](const TempDir& d) { WriteText(KeyFile(d), std::string(32, '\x5a')); },
         "P_z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            ProtectedKeyStore store(dir.Path());
            ASSERT_TRUE(store.Write("P_a", "alpha-rahasia"));
            ASSERT_TRUE(store.Write("P_z", kSecret));
        }
        c.damage(dir);
        // Starts after the damage, so the lines come from the reopened store alone.
        testing_support::LogCapture log;
        ProtectedKeyStore store(dir.Path());
        EXPECT_FALSE(store.Read(c.damagedKey).has_value());
        // P_z is lost in each case, also when its entry was renamed to P_y.
        EXPECT_FALSE(store.Read("P_z").has_value());
        if (c.otherSurvives) EXPECT_EQ(store.Read("P_a"), "alpha-rahasia");
        else EXPECT_FALSE(store.Read("P_a").has_value());
        EXPECT_TRUE(log.Contains("ProtectedKeyStore:"));
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("rahasia"), std::string::npos) << line;
        // The store stays usable.
        EXPECT_TRUE(store.Write("P_z", "baru"));
        EXPECT_EQ(store.Read("P_z"), "baru");
    }
}

TEST(ProtectedKeyStore, FailedSaveKeepsThePreviousEntry) {
    TempDir dir;
    ProtectedKeyStore store(dir.Path());
    ASSERT_TRUE(store.Write("P_secretIDLogin", kSecret));
    // A folder where the entries file was makes the rename fail.
    std::filesystem::remove(EntriesFile(dir));
    // The folder is not empty, so the rename cannot replace it.
    std::filesystem::create_directories(EntriesFile(dir) + "/blocker");
    testing_support::LogCapture log;
    EXPECT_FALSE(store.Write("P_secretIDLogin", "other"));
    EXPECT_FALSE(store.Delete("P_secretIDLogin"));
    // Neither the refused write nor the refused delete may change what the store returns: a failed
    // save leaves the old value in force.
    EXPECT_EQ(store.Read("P_secretIDLogin"), kSecret);
    EXPECT_TRUE(log.Contains("ProtectedKeyStore: cannot save"));
    // The blocking folder itself appears under the entries file's name. A third name would be a
    // temporary file left behind.
    EXPECT_EQ(storage_test::Listing(dir.Path()),
              (std::vector<std::string>{ProtectedKeyStore::kEntriesFileName, ProtectedKeyStore::kKeyFileName}));
}

TEST(ProtectedKeyStore, UnusableFolderFallsBackToMemory) {
    TempDir dir;
    const std::string notAFolder = dir / "file";
    // An ordinary file stands where the store wants a folder.
    WriteText(notAFolder, "x");
    testing_support::LogCapture log;
    ProtectedKeyStore store(notAFolder);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("ProtectedKeyStore: cannot open"));
    // Kept for this run, but not saved: the caller is told so.
    EXPECT_FALSE(store.Write("P_secretIDLogin", kSecret));
    EXPECT_EQ(store.Read("P_secretIDLogin"), kSecret);
    // Delete reports failure for the same reason as Write: the change holds in memory but is not
    // saved.
    EXPECT_FALSE(store.Delete("P_secretIDLogin"));
    EXPECT_EQ(ReadText(notAFolder), "x");

    // The deliberate in-memory store is not a failure.
    store.OpenInMemory();
    // The same calls now return true, since nothing was meant to reach the disk.
    EXPECT_TRUE(store.Write("P_secretIDLogin", kSecret));
    EXPECT_TRUE(store.Delete("P_secretIDLogin"));
}

TEST(ProtectedKeyStore, AKeyFileOfTheWrongSizeIsADamagedStoreReplacedOnDisk) {
    // The proper size is 32, so 31 and 33 test both sides of it, next to an empty and a far too
    // long file.
    for (const size_t size : {size_t{0}, size_t{31}, size_t{33}, size_t{4096}}) {
        SCOPED_TRACE(size);
        TempDir dir;
        {
            ProtectedKeyStore store(dir.Path());
            ASSERT_TRUE(store.Write("P_secretIDLogin", kSecret));
        }
        const std::string oldEntries = ReadText(EntriesFile(dir));
        // Only the key file is replaced. The entries file stays as it was, to be compared with its
        // set-aside copy.
        WriteText(KeyFile(dir), std::string(size, '\x11'));

        testing_support::LogCapture log;
        {
            ProtectedKeyStore store(dir.Path());
            EXPECT_TRUE(log.Contains("ProtectedKeyStore: the key file has the wrong size"));
            EXPECT_TRUE(store.IsPersistent()) << "a fresh store on disk, not memory for good";
            EXPECT_FALSE(store.Read("P_secretIDLogin").has_value());
            EXPECT_TRUE(store.Write("P_secretIDLogin", "baru"));
        }
        // Both old files are set aside unchanged under a ".damaged" suffix rather than deleted, so
        // the fresh store destroys nothing.
        EXPECT_EQ(ReadText(KeyFile(dir) + ".damaged"), std::string(size, '\x11'));
        EXPECT_EQ(ReadText(EntriesFile(dir) + ".damaged"), oldEntries);
        EXPECT_EQ(ModeOf(KeyFile(dir)), 0600u);
        ProtectedKeyStore reopened(dir.Path());
        EXPECT_EQ(reopened.Read("P_secretIDLogin"), "baru") << "later runs use the fresh store";
    }
}

TEST(ProtectedKeyStore, DeviceStoreInMemoryIsFreshEachTime) {
    TempDir dir;
    // Taken once and used throughout: the device store is reopened in place, so this reference
    // must stay valid.
    ProtectedKeyStore& device = ProtectedKeyStore::Device();
    ProtectedKeyStore::UseInMemoryDevice();
    EXPECT_TRUE(device.Write("P_secretIDLogin", kSecret));
    ProtectedKeyStore::UseInMemoryDevice();
    EXPECT_FALSE(device.Read("P_secretIDLogin").has_value());

    ProtectedKeyStore::OpenDevice(dir.Path());
    EXPECT_EQ(&ProtectedKeyStore::Device(), &device);
    EXPECT_TRUE(device.Write("P_secretIDLogin", kSecret));
    // Going through memory first drops the open store, so the value read below must come from the
    // folder.
    ProtectedKeyStore::UseInMemoryDevice();
    ProtectedKeyStore::OpenDevice(dir.Path());
    EXPECT_EQ(device.Read("P_secretIDLogin"), kSecret);
    // The device store outlives this test and must not stay bound to its folder.
    ProtectedKeyStore::UseInMemoryDevice();
}
