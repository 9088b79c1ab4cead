/*
 * Checks how CredentialStore spreads a credential over two stores: writes go to the protected key
 * store, reads fall back to the plain settings, and both writing and deleting clear the plain
 * copy. The fixture puts both device stores in memory, and the tests then look into each store
 * directly to see where a value really lies.
 */
#include <gtest/gtest.h>

#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {

using storage::CredentialStore;

class CredentialStoreTest : public ::testing::Test {
protected:
    // Runs anew for each test, so each starts with two empty stores and leaves the machine's real
    // ones alone.
    CredentialStoreTest() {
        storage::SettingsStore::UseInMemoryDevice();
        storage::ProtectedKeyStore::UseInMemoryDevice();
    }
    storage::SettingsStore& Plain() { return storage::SettingsStore::Device(); }
};

TEST_F(CredentialStoreTest, WritesGoToTheProtectedStoreOnly) {
    ASSERT_TRUE(CredentialStore::Write("P_secretIDLogin", "AB12CD"));
    EXPECT_EQ(storage::ProtectedKeyStore::Device().Read("P_secretIDLogin"), "AB12CD");
    EXPECT_FALSE(Plain().HasKey("P_secretIDLogin"));
    EXPECT_EQ(CredentialStore::Read("P_secretIDLogin"), "AB12CD");
}

TEST_F(CredentialStoreTest, ReadingFallsBackToAnEarlierVersionsPlainSetting) {
    Plain().SetString("P_googleToken", "old");
    EXPECT_EQ(CredentialStore::Read("P_googleToken"), "old");
    ASSERT_TRUE(CredentialStore::Write("P_googleToken", "new"));
    EXPECT_EQ(CredentialStore::Read("P_googleToken"), "new");
    EXPECT_FALSE(Plain().HasKey("P_googleToken")) << "the clear copy does not outlive the protected one";
}

TEST_F(CredentialStoreTest, DeletingRemovesBothCopies) {
    Plain().SetString("P_googleRefreshId", "plain");
    // Written straight to the protected store, because CredentialStore::Write would remove the
    // plain copy and leave only one to delete.
    storage::ProtectedKeyStore::Device().Write("P_googleRefreshId", "protected");
    CredentialStore::Delete("P_googleRefreshId");
    EXPECT_FALSE(CredentialStore::Has("P_googleRefreshId"));
    EXPECT_FALSE(Plain().HasKey("P_googleRefreshId"));
}

} // namespace
