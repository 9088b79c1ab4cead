/*
 * Checks the purchase journal against real files: adding, saving, loading, dropping old entries
 * and surviving damaged input. Each test has its own temporary folder, set as the app's data path
 * before a manager exists. Entries are seeded through the manager or written as hand-built .NET
 * binary lists, and results are read from memory or from the file. A load that succeeds schedules
 * a save one second of game time later, so tests step past that moment. Damaged files keep the
 * journal in memory, while readable files of another kind empty it; neither is overwritten by the
 * load.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "client/global/HistoryBackupManager.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/services/NrbfReader.hpp"
#include "tests/platform/services/NrbfFixtures.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::DateTime;
using engine::GameObject;
using engine::TimeSpan;
using nrbf_fixtures::ByteBuilder;

namespace {

using Bytes = std::vector<uint8_t>;
// Month first, which is the form that AddHistoryIAP stamps and that the age checks expect.
// Changing it here would make seeded entries unreadable to the load.
constexpr const char* kFormat = "MM/dd/yyyy HH:mm:ss";

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X characters inside this buffer, so it needs a string it can write
        // to. After success the same string holds the real path; after failure the path stays
        // empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "zelto-journal-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which matters
        // because an exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

Bytes ReadFile(const std::string& path) {
    // A file that cannot be opened yields an empty result, the same as an empty file. Tests that
    // care about the difference check that the file exists.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the next line reads or loads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

PurchaseHistoryUnit Unit(const std::string& orderID, const std::string& writeTime = "") {
    PurchaseHistoryUnit u;
    // Follows the length of the ID, so both values occur: "GPA.1" has five characters and gives
    // false, "GPA.22" has six and gives true.
    u.isSuccessValidate = orderID.size() % 2 == 0;
    u.writeTime = writeTime;
    u.shopCode = 12;
    u.itemID = "coin_pack_" + orderID;
    u.currencyCode = "IDR";
    u.purchasePrice = 15000;
    // The texts are built from the order ID, so a mix-up between entries or members shows up in an
    // equality check.
    u.receiptJSON = "{\"orderId\":\"" + orderID + "\"}";
    u.signature = "sig-" + orderID;
    u.orderID = orderID;
    return u;
}

std::vector<std::string> OrderIds(const std::vector<PurchaseHistoryUnit>& list) {
    // Keeps the journal's order, so comparing ID lists also checks that entries were not
    // rearranged.
    std::vector<std::string> ids;
    for (const auto& u : list) ids.push_back(u.orderID);
    return ids;
}

// A journal entry class record as an outside writer lays it down, members typed.
void EntryClass(ByteBuilder& b, int32_t id, int32_t libraryId, const char* typeName = "PurchaseHistoryUnit") {
    // The 10 is the number of member names that follow, and it must match them or the reader loses
    // its place in the bytes.
    b.U8(5).I32(id).Str(typeName).I32(10);
    for (const char* n : {"isSuccessValidate", "isSuccessFunctionPack", "writeTime", "shopCode", "itemID", "currencyCode",
                          "purchasePrice", "receiptJSON", "signature", "orderID"})
        b.Str(n);
    // The first group has one byte for each of the ten members. The second has one for each member
    // marked 0: the two flags, the shop code and the price, in that order. The library ID closes
    // the record.
    b.Raw({0, 0, 1, 0, 1, 1, 0, 1, 1, 1}).Raw({1, 1, 8, 15}).I32(libraryId);
}

class HistoryBackupManagerTest : public testing_support::EngineTest {
protected:
    // The folder member is built before this body runs, so its path is ready, and the data path is
    // set before a test creates a manager.
    HistoryBackupManagerTest() { engine::Application::SetPersistentDataPath(folder_.Path()); }

    HistoryBackupManager* Create(const std::string& name = "HistoryBackupManager") {
        return GameObject::Create(name)->AddComponent<HistoryBackupManager>();
    }
    std::string JournalPath() const { return folder_.Path() + "/Log_IAP.xbn"; }
    std::string Folder() const { return folder_.Path(); }
    // Game time advances at most a third of a second per frame, so long waits take many frames.
    void PassGameSeconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    // A negative span gives a time in the future. The result uses the device's local time, as the
    // journal's own stamps do.
    static std::string Ago(TimeSpan span) { return (engine::DeviceClock::Now() - span).ToString(kFormat); }

    // Writes `entries` as the journal file through `m`, whose memory is then emptied; no time passes.
    static void Seed(HistoryBackupManager* m, const std::vector<PurchaseHistoryUnit>& entries) {
        // Assigned directly because AddHistoryIAP would replace each write time with the present,
        // and old entries could not be seeded.
        m->historyIAP = entries;
        m->SaveHistoryIAP();
        // Emptied so that entries seen after a later load can have come from the file alone.
        m->historyIAP.clear();
    }

private:
    TempFolder folder_;
};

TEST_F(HistoryBackupManagerTest, OneLiveJournalSurvivesSceneChangesAndLetsGoWhenDestroyed) {
    auto* first = Create();
    EXPECT_EQ(HistoryBackupManager::Instance.Get(), first);
    EXPECT_EQ(first->gameObject()->sceneName(), "DontDestroyOnLoad");
    EXPECT_TRUE(first->historyIAP.empty());

    // A handle reads as null once its object is destroyed, so it can be tested after the frame in
    // which the copy removes itself. A plain pointer could not.
    engine::Handle<GameObject> second(Create("Copy")->gameObject());
    EXPECT_EQ(HistoryBackupManager::Instance.Get(), first);
    Step();
    EXPECT_FALSE(second) << "a second copy destroys itself";

    engine::SceneManager::RegisterScene("scene_Menu", [] {});
    engine::SceneManager::LoadScene("scene_Menu");
    Step();
    ASSERT_EQ(HistoryBackupManager::Instance.Get(), first) << "kept across the scene change";

    GameObject::Destroy(first->gameObject());
    Step();
    // The holder lets go of the static handle when destroyed. If it did not, the next manager
    // would take itself for a copy and disappear.
    EXPECT_FALSE(HistoryBackupManager::Instance);
    auto* next = Create();
    EXPECT_EQ(HistoryBackupManager::Instance.Get(), next) << "the next one created takes over";
}

TEST_F(HistoryBackupManagerTest, AddStampsLocalTimeSavesAndReloadsEqual) {
    auto* m = Create();
    using Added = HistoryBackupManager::AddResult;
    EXPECT_EQ(m->AddHistoryIAP(Unit("GPA.1")), Added::Saved);
    PurchaseHistoryUnit big = Unit("GPA.22");
    // Long enough to need a length prefix of more than one byte in the file, which the short texts
    // do not exercise.
    big.receiptJSON = std::string(3000, 'r');
    big.isSuccessFunctionPack = true;
    EXPECT_EQ(m->AddHistoryIAP(big), Added::Saved);
    // The order ID decides what a duplicate is. The second call adds nothing and does not stamp
    // the entry again, so the journal stays at two.
    EXPECT_EQ(m->AddHistoryIAP(Unit("GPA.1")), Added::AlreadyRecorded) << "an order already in the journal";
    EXPECT_TRUE(m->ContainOrderID("GPA.22"));
    EXPECT_FALSE(m->ContainOrderID("GPA.3"));
    ASSERT_EQ(m->historyIAP.size(), 2u);
    // Device local time is UTC+7 here: 06:00 UTC on 26 December 2026.
    EXPECT_EQ(m->historyIAP[0].writeTime, "12/26/2026 13:00:00");

    // Copied before the list is cleared, so the reload is compared with the stamped entries and
    // not with the ones passed in.
    const auto saved = m->historyIAP;
    ASSERT_TRUE(std::filesystem::exists(JournalPath())) << "saved at once, before any validation";
    m->historyIAP.clear();
    m->LoadHistoryIAP();
    EXPECT_EQ(m->historyIAP, saved);

    // The file is a .NET list of PurchaseHistoryUnit with the ten members in order.
    const auto read = services::NrbfReader::ReadList(ReadFile(JournalPath()));
    ASSERT_EQ(read.status, services::NrbfListStatus::List) << read.reason;
    EXPECT_EQ(read.elementTypeName, "PurchaseHistoryUnit");
    ASSERT_EQ(read.elements.size(), 2u);
    std::vector<std::string> names;
    for (const auto& member : read.elements[1].members) names.push_back(member.name);
    EXPECT_EQ(names, (std::vector<std::string>{"isSuccessValidate", "isSuccessFunctionPack", "writeTime", "shopCode",
                                               "itemID", "currencyCode", "purchasePrice", "receiptJSON", "signature",
                                               "orderID"}));
    EXPECT_EQ(read.elements[1].Find("purchasePrice")->AsUInt32(), 15000u);
}

TEST_F(HistoryBackupManagerTest, NoFileLeavesTheJournalAndWritesNothing) {
    auto* m = Create();
    // Three days old, so the age check of a real load would drop it. That it stays shows a missing
    // file ends the load before the clean-up.
    m->historyIAP = {Unit("kept", Ago(TimeSpan::FromDays(3)))};
    m->LoadHistoryIAP();
    // Well past the one-second delay of a save, so a wrongly scheduled one would have created the
    // file by now.
    PassGameSeconds(3);
    EXPECT_EQ(OrderIds(m->historyIAP), std::vector<std::string>{"kept"});
    EXPECT_FALSE(std::filesystem::exists(JournalPath()));
}

TEST_F(HistoryBackupManagerTest, LoadDropsEntriesADayOldOrUnreadableAndSavesOneSecondLater) {
    const DateTime nowUtc = engine::DeviceClock::UtcNow();
    // The limit is exactly one day: 24 hours minus one second is kept, 24 hours is dropped. Future
    // times are kept however far ahead, and text that is not a valid date is dropped.
    const struct {
        const char* orderID;
        std::string writeTime;
        bool kept;
    } cases[] = {
        {"23h", Ago(TimeSpan::FromHours(23)), true},
        {"just under a day", Ago(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1)), true},
        {"24h", Ago(TimeSpan::FromHours(24)), false},
        {"3 days", Ago(TimeSpan::FromDays(3)), false},
        {"future", Ago(-TimeSpan::FromHours(5)), true},
        {"far future", Ago(-TimeSpan::FromDays(40)), true},
        {"ISO local", (engine::DeviceClock::Now() - TimeSpan::FromHours(2)).ToString("yyyy-MM-ddTHH:mm:ss"), true},
        // Read as local time without the conversion, these digits would be 27 hours old.
        {"ISO UTC 20h", (nowUtc - TimeSpan::FromHours(20)).ToIso8601(), true},
        {"ISO UTC 30h", (nowUtc - TimeSpan::FromHours(30)).ToIso8601(), false},
        {"text", "kemarin", false},
        {"empty", "", false},
        {"no such day", "02/30/2026 10:00:00", false},
        {"other order", "2026/12/26 10:00:00", false},
    };
    std::vector<PurchaseHistoryUnit> entries;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        entries.push_back(Unit(c.orderID, c.writeTime));
        if (c.kept) expected.push_back(c.orderID);
    }
    auto* m = Create();
    Seed(m, entries);
    // Taken before the load, so the check after 0.9 seconds can show that the file still holds the
    // dropped entries.
    const Bytes before = ReadFile(JournalPath());

    testing_support::LogCapture log;
    m->LoadHistoryIAP();
    EXPECT_EQ(OrderIds(m->historyIAP), expected);
    // The seven are "24h", "3 days", "ISO UTC 30h" and the four unreadable times, out of thirteen
    // entries.
    EXPECT_TRUE(log.Contains("dropped 7 entries"));

    // Nine frames of 0.1 seconds; the two frames of the next call bring the total to 1.1, past the
    // one-second delay.
    PassGameSeconds(0.9);
    EXPECT_EQ(ReadFile(JournalPath()), before) << "not saved before one second of game time";
    PassGameSeconds(0.2);
    const auto read = services::NrbfReader::ReadList(ReadFile(JournalPath()));
    ASSERT_EQ(read.status, services::NrbfListStatus::List) << read.reason;
    std::vector<std::string> onFile;
    for (const auto& e : read.elements) onFile.push_back(*e.Find("orderID")->AsText());
    EXPECT_EQ(onFile, expected) << "the saved file holds the kept entries";
}

TEST_F(HistoryBackupManagerTest, EmptyingLoadStillSaves) {
    auto* m = Create();
    Seed(m, {Unit("old", Ago(TimeSpan::FromDays(2)))});
    m->LoadHistoryIAP();
    EXPECT_TRUE(m->historyIAP.empty());
    PassGameSeconds(2);
    const auto read = services::NrbfReader::ReadList(ReadFile(JournalPath()));
    ASSERT_EQ(read.status, services::NrbfListStatus::List) << read.reason;
    // If an empty result were not saved, the expired entry would stay on file and be dropped again
    // at each load.
    EXPECT_TRUE(read.elements.empty()) << "the empty list is written";
}

TEST_F(HistoryBackupManagerTest, ReadsJournalsFromOtherWriters) {
    // As .NET writes it: another library name, capacity 4 with the spare slots
    // as one null run, the currency text shared, a null signature.
    const std::string when = Ago(TimeSpan::FromHours(1));
    const char* library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    ByteBuilder b;
    b.Header(1).Library(2, library);
    b.ListRecord(1, std::string("System.Collections.Generic.List`1[[PurchaseHistoryUnit, ") + library + "]]",
                 "PurchaseHistoryUnit", 2)
        .Ref(3).I32(2).I32(2);
    b.U8(7).I32(3).U8(0).I32(1).I32(4).U8(4).Str("PurchaseHistoryUnit").I32(2).Ref(4).Ref(5).Nulls256(2);
    EntryClass(b, 4, 2);
    // Values follow in the order of the class record's member names. Each text carries its own ID,
    // so later entries can point back to it.
    b.U8(1).U8(0).Text(6, when).I32(7).Text(7, "starter_pack").Text(8, "IDR").U32(10000);
    b.Text(9, "{}").Text(10, "s1").Text(11, "GPA.A");
    // The second entry has ID 5 and names entry 4 as the source of its class, so names and types
    // are not repeated.
    b.U8(1).I32(5).I32(4);
    // The time, the currency and the receipt refer to texts 6, 8 and 9 of the first entry. The
    // shop code is negative to show that it is read as signed.
    b.U8(0).U8(0).Ref(6).I32(-3).Text(12, "coins").Ref(8).U32(0).Ref(9).Null().Text(13, "GPA.B");
    b.End();
    WriteFile(JournalPath(), b.bytes);

    auto* m = Create();
    m->LoadHistoryIAP();
    // Two and not four: the spare null slots of the array do not become journal entries.
    ASSERT_EQ(m->historyIAP.size(), 2u);
    const auto& a = m->historyIAP[0];
    EXPECT_TRUE(a.isSuccessValidate);
    EXPECT_FALSE(a.isSuccessFunctionPack);
    EXPECT_EQ(a.writeTime, when);
    EXPECT_EQ(a.shopCode, 7);
    EXPECT_EQ(a.itemID, "starter_pack");
    EXPECT_EQ(a.currencyCode, "IDR");
    EXPECT_EQ(a.purchasePrice, 10000u);
    EXPECT_EQ(a.signature, "s1");
    const auto& c = m->historyIAP[1];
    EXPECT_EQ(c.shopCode, -3);
    EXPECT_EQ(c.currencyCode, "IDR") << "a shared text";
    EXPECT_EQ(c.receiptJSON, "{}");
    EXPECT_EQ(c.signature, "") << "a null text reads as empty";
    EXPECT_EQ(c.orderID, "GPA.B");
}

TEST_F(HistoryBackupManagerTest, AnEntryClassInANamespaceReadsByItsMembers) {
    // A build that declares the entry class in a namespace writes that name; the members are the same.
    const std::string when = Ago(TimeSpan::FromHours(1));
    ByteBuilder b;
    b.Header(1).Library(2, "Lib");
    // The namespace appears in the list type, the array and the class record alike, so a check on
    // the bare class name at one of these places would refuse the file.
    b.ListRecord(1, "System.Collections.Generic.List`1[[Shop.PurchaseHistoryUnit, Lib]]", "Shop.PurchaseHistoryUnit", 2)
        .Ref(3).I32(1).I32(0);
    b.U8(7).I32(3).U8(0).I32(1).I32(1).U8(4).Str("Shop.PurchaseHistoryUnit").I32(2).Ref(4);
    EntryClass(b, 4, 2, "Shop.PurchaseHistoryUnit");
    b.U8(1).U8(0).Text(6, when).I32(7).Text(7, "starter_pack").Text(8, "IDR").U32(10000);
    b.Text(9, "{}").Text(10, "s1").Text(11, "GPA.NS");
    b.End();
    WriteFile(JournalPath(), b.bytes);

    auto* m = Create();
    testing_support::LogCapture log;
    m->LoadHistoryIAP();
    ASSERT_EQ(OrderIds(m->historyIAP), std::vector<std::string>{"GPA.NS"});
    EXPECT_EQ(m->historyIAP[0].purchasePrice, 10000u);
    EXPECT_FALSE(log.Contains("another kind of object"));

    // The save that follows the load keeps the purchase.
    PassGameSeconds(2);
    // Clears the memory so that the second load proves what the delayed save wrote.
    m->historyIAP.clear();
    m->LoadHistoryIAP();
    EXPECT_EQ(OrderIds(m->historyIAP), std::vector<std::string>{"GPA.NS"});
}

TEST_F(HistoryBackupManagerTest, AnotherKindOfObjectEmptiesTheJournalAndIsNotRewritten) {
    // Wraps one entry in a well-formed list, so each case differs just in the class record and
    // values that its function writes. The entry must use ID 4, to which the array refers.
    auto entryList = [](const std::function<void(ByteBuilder&)>& values, const char* typeName = "PurchaseHistoryUnit") {
        ByteBuilder b;
        b.Header(1).Library(2, "Lib");
        b.ListRecord(1, std::string("System.Collections.Generic.List`1[[") + typeName + ", Lib]]", typeName, 2)
            .Ref(3).I32(1).I32(0);
        b.U8(7).I32(3).U8(0).I32(1).I32(1).U8(4).Str(typeName).I32(2).Ref(4);
        values(b);
        b.End();
        return b.bytes;
    };
    const struct {
        const char* name;
        Bytes bytes;
        // Part of the reason expected in the log, so a case cannot pass by being refused for a
        // different fault.
        const char* fragment;
    } cases[] = {
        {"a text", [] { ByteBuilder b; b.Header(1).Text(1, "hello").End(); return b.bytes; }(), "the root is a text"},
        {"a list of another type", entryList([](ByteBuilder& b) {
             b.U8(5).I32(4).Str("Coupon").I32(1).Str("code").U8(1).I32(2).Text(5, "x");
         }, "Coupon"), "member shopCode"},
        {"an entry without orderID", entryList([](ByteBuilder& b) {
             // The record declares a shop code alone, so the remaining members, the order ID among
             // them, cannot be found.
             b.U8(5).I32(4).Str("PurchaseHistoryUnit").I32(1).Str("shopCode").U8(0).U8(8).I32(2).I32(1);
         }), "member"},
        {"a price of the wrong type", entryList([](ByteBuilder& b) {
             EntryClass(b, 4, 2);
             // The class record ends with the price's type byte and a library ID of four bytes, so
             // the fifth byte from the end is the price's type. The change must come before the
             // values are added.
             b.bytes[b.bytes.size() - 5] = 8; // purchasePrice declared Int32
             b.U8(0).U8(0).Null().I32(1).Null().Null().I32(5).Null().Null().Null();
         }), "purchasePrice"},
    };
    for (const auto& c : cases) {
        WriteFile(JournalPath(), c.bytes);
        auto* m = Create();
        // Present in memory so that emptying can be seen. With a damaged file the same entry would
        // be kept.
        m->historyIAP = {Unit("in memory", Ago(TimeSpan::FromHours(1)))};
        testing_support::LogCapture log;
        m->LoadHistoryIAP();
        EXPECT_TRUE(m->historyIAP.empty()) << c.name;
        EXPECT_TRUE(log.Contains("holds another kind of object")) << c.name;
        EXPECT_TRUE(log.Contains(c.fragment)) << c.name;
        PassGameSeconds(2);
        EXPECT_EQ(ReadFile(JournalPath()), c.bytes) << c.name << ": not rewritten at that load";
        // Destroyed, with a frame to take effect, because a manager created while this one lives
        // would remove itself as a copy.
        GameObject::Destroy(m->gameObject());
        Step();
    }
}

TEST_F(HistoryBackupManagerTest, DamagedFileKeepsTheJournalAndIsOnlyReplacedByTheNextChange) {
    Seed(Create("Seeder"), {Unit("on file", Ago(TimeSpan::FromHours(1))), Unit("second", Ago(TimeSpan::FromHours(2)))});
    GameObject::Destroy(GameObject::Find("Seeder"));
    Step();
    const Bytes valid = ReadFile(JournalPath());
    // Five times 2 to the power 20, or 5,242,880 zero bytes, to reach the size check with content
    // that is no journal either.
    Bytes huge(5u << 20, 0);
    std::vector<std::pair<std::string, Bytes>> cases{{"garbage", {'P', 'K', 3, 4}},
                                                    {"empty file", {}},
                                                    {"trailing byte", [&] { Bytes b = valid; b.push_back(0); return b; }()},
                                                    {"far too large", huge}};
    // Cuts at the first byte, early on, in the middle and one byte before the end, so that even a
    // file lacking just its last byte is refused as a whole.
    for (size_t n : {size_t{1}, size_t{20}, valid.size() / 2, valid.size() - 1})
        cases.emplace_back("truncated to " + std::to_string(n), Bytes(valid.begin(), valid.begin() + n));

    for (const auto& [name, bytes] : cases) {
        WriteFile(JournalPath(), bytes);
        auto* m = Create();
        m->historyIAP = {Unit("in memory", Ago(TimeSpan::FromHours(1)))};
        testing_support::LogCapture log;
        m->LoadHistoryIAP();
        EXPECT_EQ(OrderIds(m->historyIAP), std::vector<std::string>{"in memory"}) << name;
        EXPECT_TRUE(log.Contains("kept as it was")) << name;
        PassGameSeconds(2);
        // Two seconds are past the save delay. The damaged bytes must remain, since the load did
        // not take its entries from them.
        EXPECT_EQ(ReadFile(JournalPath()), bytes) << name << ": that load saves nothing over it";

        EXPECT_EQ(m->AddHistoryIAP(Unit("new")), HistoryBackupManager::AddResult::Saved);
        m->historyIAP.clear();
        m->LoadHistoryIAP();
        // The add writes the whole list in memory over the damaged file. The entries "on file" and
        // "second" are not in it, as they were never read from the damaged bytes.
        EXPECT_EQ(OrderIds(m->historyIAP), (std::vector<std::string>{"in memory", "new"})) << name << ": next change saves";
        GameObject::Destroy(m->gameObject());
        Step();
    }
}

TEST_F(HistoryBackupManagerTest, AnEarlierLoadsPendingSaveDoesNotOverwriteAFileFoundDamaged) {
    auto* m = Create();
    Seed(m, {Unit("a", Ago(TimeSpan::FromHours(1)))});
    // This load succeeds and leaves a save due in one second. The file is damaged before that
    // moment, and the second load must call the save off.
    m->LoadHistoryIAP();
    const Bytes damaged{0, 1, 2};
    WriteFile(JournalPath(), damaged);
    m->LoadHistoryIAP();
    PassGameSeconds(3);
    EXPECT_EQ(ReadFile(JournalPath()), damaged);
    EXPECT_EQ(OrderIds(m->historyIAP), std::vector<std::string>{"a"});
}

TEST_F(HistoryBackupManagerTest, AFailedWriteLeavesTheOldJournalAndKeepsTheEntriesForTheNextSave) {
    auto* m = Create();
    ASSERT_EQ(m->AddHistoryIAP(Unit("first")), HistoryBackupManager::AddResult::Saved);
    const Bytes old = ReadFile(JournalPath());
    // Counts the entries in the folder: one means that the journal stands alone, without a
    // leftover from the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()), 1)
        << "no temporary file left beside the journal";

    // The disk fills up in the middle of the next write.
    PurchaseHistoryUnit big = Unit("second");
    // 65,536 characters against a limit of the old file's size plus 4,096 bytes, so the write
    // starts normally and fails part of the way through.
    big.receiptJSON = std::string(64 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write return an error that the manager can handle.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // back afterwards without special rights.
    small.rlim_cur = old.size() + 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing_support::LogCapture log;
    const auto added = m->AddHistoryIAP(big);
    // Restored before any check runs, because the limit covers the whole process and would also
    // hit other files written by the test run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(added, HistoryBackupManager::AddResult::InMemoryOnly) << "recorded, but not on disk";
    EXPECT_TRUE(log.Contains("Purchase journal not saved"));
    EXPECT_FALSE(log.Contains(std::string(64, 'x'))) << "the receipt is not logged";
    // The new content goes to a temporary file first, so a failed write cannot cut the existing
    // journal short.
    EXPECT_EQ(ReadFile(JournalPath()), old) << "the old journal is whole";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()), 1)
        << "the partial temporary file is removed";
    EXPECT_EQ(OrderIds(m->historyIAP), (std::vector<std::string>{"first", "second"})) << "kept in memory";

    // No entry has to be added again: saving writes the full list in memory, which brings the
    // entry that failed before onto the disk.
    m->SaveHistoryIAP();
    m->historyIAP.clear();
    m->LoadHistoryIAP();
    EXPECT_EQ(OrderIds(m->historyIAP), (std::vector<std::string>{"first", "second"})) << "written by the next save";
}

} // namespace
