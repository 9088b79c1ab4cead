// The integrity guard: values survive every ordinary use; a value changed in
// memory behind the guard is caught on its next read.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "client/models/GuardedInt.hpp"
#include "client/models/PQuestNewbieData.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/RunState.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// What a memory editor does: overwrite the stored word in place.
template <class Guarded>
void Overwrite(Guarded& guarded, uint32_t raw) {
    // Writes the first four bytes of the object, so the stored word has to sit at its very start.
    // The cast to void* marks the raw write over a class object as intended, which compilers may
    // otherwise warn about.
    std::memcpy(static_cast<void*>(&guarded), &raw, sizeof raw);
}

class GuardedIntTest : public ::testing::Test {
protected:
    GuardedIntTest() {
        // An item is reported once per run, so each test has to begin with a fresh run state.
        ResetRunStateForTests();
        IntegrityGuard::SetFailureHandler([this](IntegrityItem item) { reported.push_back(item); });
    }
    // The handler holds a pointer to this fixture. It is removed before the fixture goes, or a
    // later violation would write into a destroyed vector.
    ~GuardedIntTest() override {
        IntegrityGuard::SetFailureHandler(nullptr);
        ResetRunStateForTests();
    }
    std::vector<IntegrityItem> reported;
};

TEST_F(GuardedIntTest, HoldsEveryValueAndNeverStoresItInTheClear) {
    for (int value : {0, 1, -1, 42, 999999999, INT32_MAX, INT32_MIN}) {
        GuardedInt<IntegrityItem::score> guarded = value;
        EXPECT_EQ(guarded.Get(), value);
        GuardedInt<IntegrityItem::score> copy = guarded;
        EXPECT_EQ(copy, value);
        uint32_t stored;
        std::memcpy(&stored, &guarded, sizeof stored);
        // Zero is left out, so these tests promise nothing about the form in which it is stored.
        if (value != 0) { EXPECT_NE(stored, static_cast<uint32_t>(value)); }
    }
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(IntegrityGuard::HasViolation());
}

TEST_F(GuardedIntTest, AValueWrittenBehindTheGuardIsReportedOnceAndReadsAsZero) {
    testing_support::LogCapture log;
    GuardedInt<IntegrityItem::combo> combo = 12;
    Overwrite(combo, 9999);
    // This read finds the mismatch, reports combo and gives 0 instead of 9999. The second read
    // gives 0 again but adds no second report.
    EXPECT_EQ(combo.Get(), 0);
    EXPECT_EQ(combo.Get(), 0);
    EXPECT_EQ(reported, (std::vector<IntegrityItem>{IntegrityItem::combo})) << "once per run";
    EXPECT_TRUE(IntegrityGuard::HasViolation());
    EXPECT_TRUE(log.Contains("Integrity check failed: combo"));
    combo = 5;
    EXPECT_EQ(combo.Get(), 5) << "a value set through the guard is good again";
}

TEST_F(GuardedIntTest, TheNewbieQuestKeepsItsPlainJsonFormAndItsGuard) {
    PQuestNewbieData quest;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"currentQuest":{"questID":"q1","amount":4}})", quest));
    EXPECT_EQ(quest.currentQuest.amount, 4);
    EXPECT_EQ(jsonrecord::ToJsonText(quest.currentQuest), R"({"questID":"q1","amount":4})");
    // An amount that came from JSON is guarded like an assigned one: 40 written over the 4 reads
    // as 0.
    Overwrite(quest.currentQuest.amount, 40);
    EXPECT_EQ(quest.currentQuest.amount.Get(), 0);
    EXPECT_EQ(reported, (std::vector<IntegrityItem>{IntegrityItem::newbie_quest}));
    EXPECT_STREQ(ToString(IntegrityItem::newbie_quest), "newbie_quest");
    EXPECT_STREQ(ToString(IntegrityItem::ability), "ability");
}

} // namespace
