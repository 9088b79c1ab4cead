#pragma once
// A fresh run for each player-record test: statics reset, device settings in
// memory, an installed fake backend with a signed-in player.
#include <gtest/gtest.h>

#include "client/models/RunState.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

class PlayerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRunStateForTests();
        storage::SettingsStore::UseInMemoryDevice();
        engine::MainThreadQueue::Main().Clear();
        fake.Install();
        fake.SignInAs("PLAYER1", backend::EntityKey{"ENT1", "title_player_account"});
    }
    void TearDown() override {
        engine::MainThreadQueue::Main().Clear();
        ResetRunStateForTests();
    }
    /// Runs the main-thread deliveries of a few frames.
    static void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) engine::MainThreadQueue::Main().Deliver();
    }

    testing_support::FakeBackendClient fake;
};
