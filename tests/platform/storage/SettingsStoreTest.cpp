/*
 * Tests SettingsStore in memory, on a file and after a reopen, with the same values and checks for
 * each so that the variants cannot drift apart. Fill writes the sample values and ExpectTypedReads
 * asks for each of them through each getter. Other tests cover replacing, deleting, a process that
 * ends without closing, and files that cannot be opened. The last one switches the shared device
 * store between memory and file and leaves it in memory.
 */
#include "platform/storage/SettingsStore.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/LogCapture.hpp"

using storage::SettingsStore;
using storage_test::TempDir;

namespace {

// One int, one float and one string key, with values that catch lossy storage.
constexpr char kTextBytes[] = "Pengaturan \xE2\x9C\x93 ok\0tail";
// The length is given because the text holds a zero byte: sizeof less 1 drops only the closing
// terminator. Built from the bare pointer, the string would end at "ok" and lose "tail".
const std::string kText(kTextBytes, sizeof kTextBytes - 1);

// INT_MIN tests the edge of the range, and 0.1f has no exact binary form, so a detour through
// rounded text could change it.
void Fill(SettingsStore& store) {
    store.SetInt("P_loginType", -3);
    store.SetInt("P_min", INT_MIN);
    store.SetFloat("P_volSFX", 0.1f);
    store.SetString("P_secretIDLogin", kText);
}

// Every getter against every stored type: only the matching type reads the value.
void ExpectTypedReads(const SettingsStore& store) {
    // The values -7, -9.5f and "dflt" are the defaults passed to the getters and differ from all
    // stored values. P_volSFX read as an int must give -7, not 0 from a converted 0.1f.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"P_loginType", -3, -9.5f, "dflt"},
        {"P_min", INT_MIN, -9.5f, "dflt"},
        {"P_volSFX", -7, 0.1f, "dflt"},
        {"P_secretIDLogin", -7, -9.5f, kText},
        {"P_absent", -7, -9.5f, "dflt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // HasKey ignores the type: a key is present even where a getter of another type returns
        // its default.
        EXPECT_EQ(store.HasKey(c.key), std::string(c.key) != "P_absent");
        EXPECT_EQ(store.GetInt(c.key, -7), c.asInt);
        // Compared exactly on purpose: a float must come back without any change.
        EXPECT_EQ(store.GetFloat(c.key, -9.5f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "dflt"), c.asString);
    }
    // Without a default argument the getters fall back to 0, 0.0f and an empty string.
    EXPECT_EQ(store.GetInt("P_absent"), 0);
    EXPECT_EQ(store.GetFloat("P_absent"), 0.0f);
    EXPECT_EQ(store.GetString("P_absent"), "");
}

} // namespace

TEST(SettingsStore, TypedReadsInMemoryOnFileAndAfterReopen) {
    TempDir dir;
    const std::string file = dir / "settings.db";
    SettingsStore memory;
    Fill(memory);
    ExpectTypedReads(memory);
    {
        SettingsStore onFile(file);
        ASSERT_TRUE(onFile.IsPersistent());
        Fill(onFile);
        ExpectTypedReads(onFile);
    }
    // Nothing is filled in here, so the values can only come from the file.
    SettingsStore reopened(file);
    ExpectTypedReads(reopened);
}

TEST(SettingsStore, SettingReplacesValueAndTypeAndSurvivesReopen) {
    TempDir dir;
    const std::string file = dir / "settings.db";
    {
        SettingsStore store(file);
        store.SetInt("P_asbVersion", 4);
        // A key holds one value of one type. The string replaces the int 4, so GetInt gives its
        // default -1 and does not parse "4".
        store.SetString("P_asbVersion", "4");
        store.SetFloat("P_volMusic", 1.0f);
        store.SetFloat("P_volMusic", 0.25f);
        // A default string_view has a null data pointer, which a database could take for NULL and
        // so for no value.
        store.SetString("P_empty", std::string_view{});  // empty, yet present
        // An empty name is a valid key too; it is read back below as "".
        store.SetInt(std::string_view{}, 9);
        EXPECT_EQ(store.GetInt("P_asbVersion", -1), -1);
        EXPECT_EQ(store.GetString("P_asbVersion"), "4");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("P_asbVersion", -1), -1);
    EXPECT_EQ(store.GetString("P_asbVersion"), "4");
    EXPECT_EQ(store.GetFloat("P_volMusic"), 0.25f);
    EXPECT_TRUE(store.HasKey("P_empty"));
    EXPECT_EQ(store.GetString("P_empty", "dflt"), "");
    EXPECT_EQ(store.GetInt(""), 9);
}

TEST(SettingsStore, DeleteKeyAndDeleteAllPersist) {
    TempDir dir;
    const std::string file = dir / "settings.db";
    {
        SettingsStore store(file);
        store.SetInt("P_loginSession", 1);
        store.SetInt("P_loginType", 3);
        store.SetString("P_googleToken", "x");
        store.DeleteKey("P_loginSession");
        // Deleting a key that was never set must do no harm.
        store.DeleteKey("P_neverSet");
        EXPECT_FALSE(store.HasKey("P_loginSession"));
        EXPECT_EQ(store.GetInt("P_loginSession", 5), 5);
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("P_loginSession"));
        EXPECT_EQ(store.GetInt("P_loginType"), 3);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("P_loginType"));
        // Set after DeleteAll, to show that the store still takes values and that the wipe does
        // not reach later ones.
        store.SetInt("P_userAggrement", 1);
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("P_loginType"));
    EXPECT_FALSE(store.HasKey("P_googleToken"));
    EXPECT_EQ(store.GetInt("P_userAggrement"), 1);
}

// A process killed right after Set (no Save, no destructor) must not lose the value.
TEST(SettingsStore, EachSetIsCommittedWithoutSaveOrClose) {
    TempDir dir;
    const std::string file = dir / "settings.db";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* store = new SettingsStore(file);  // deliberately never destroyed
        store->SetInt("P_loginSession", 1);
        store->SetString("P_playfabAPI", "GetTime");
        store->SetInt("P_gone", 2);
        store->DeleteKey("P_gone");
        // _exit skips destructors and exit handlers, so nothing can flush the store late. The exit
        // code tells the parent whether the file was really open; with a store in memory the test
        // would prove nothing.
        _exit(store->IsPersistent() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Also rules out a child that crashed, before the file is read.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("P_loginSession"), 1);
    EXPECT_EQ(store.GetString("P_playfabAPI"), "GetTime");
    EXPECT_FALSE(store.HasKey("P_gone"));
}

TEST(SettingsStore, UnopenableFileFallsBackToMemoryAndLeavesItAlone) {
    TempDir dir;
    const std::string notSqlite = dir / "garbage.db";
    // Plain x characters have no SQLite header, so the file cannot be opened as a database.
    storage_test::WriteText(notSqlite, std::string(4096, 'x'));
    const std::function<std::string()> paths[] = {
        [&] { return notSqlite; },
        [&] { return dir.Path(); },  // a folder
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path());
        testing_support::LogCapture log;
        SettingsStore store(path());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log.Contains("SettingsStore: cannot open"));
        store.SetInt("P_tutorialSlot", 1);
        // Save on a store that fell back to memory must do no harm and keep the value.
        store.Save();
        EXPECT_EQ(store.GetInt("P_tutorialSlot"), 1);
    }
    // A file that is not a database may belong to something else, so it must stay byte for byte as
    // it was.
    EXPECT_EQ(storage_test::ReadText(notSqlite), std::string(4096, 'x'));
}

TEST(SettingsStore, DeviceStoreKeepsItsIdentityAcrossReopen) {
    TempDir dir;
    // The test does not create the "sub" folder, so OpenDevice has to.
    const std::string file = dir / "sub/device.db";
    SettingsStore& device = SettingsStore::Device();

    SettingsStore::UseInMemoryDevice();
    EXPECT_FALSE(device.IsPersistent());
    device.SetInt("P_volSFX", 1);
    // A second call gives an empty store again, which is what lets tests use it as a reset.
    SettingsStore::UseInMemoryDevice();
    EXPECT_FALSE(device.HasKey("P_volSFX"));

    SettingsStore::OpenDevice(file);
    // Callers may hold the reference across a reopen, so the object must stay the same one.
    EXPECT_EQ(&SettingsStore::Device(), &device);
    ASSERT_TRUE(device.IsPersistent());
    device.SetInt("P_notifStarter", 1);
    device.Save();

    // The switch to memory must hide the file's values, and the reopen after it must bring them
    // back from disk.
    SettingsStore::UseInMemoryDevice();
    EXPECT_FALSE(device.HasKey("P_notifStarter"));
    SettingsStore::OpenDevice(file);
    EXPECT_EQ(device.GetInt("P_notifStarter"), 1);
    SettingsStore::UseInMemoryDevice();
}
