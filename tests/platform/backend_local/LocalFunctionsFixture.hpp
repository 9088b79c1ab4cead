#pragma once
// A local backend on a content folder of the test's own (title data, players
// and catalogs as text), or on the shipped demo content, with the calls the
// cloud-function tests share: sign-in, a function's envelope, the inventory.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace backend_test {

class LocalFunctionsFixture : public testing_support::EngineTest {
protected:
    ~LocalFunctionsFixture() override { backend_.reset(); }

    /// Opens the backend on the shipped demo content.
    void OpenDemo(backend::LocalBackendOptions options = {}) {
        options.contentDir = "";
        Open(std::move(options));
    }
    /// Writes the three content files, then opens the backend on them.
    void OpenWith(const char* titleData, const char* players, const char* catalogs, backend::LocalBackendOptions options = {}) {
        std::filesystem::create_directories(contentDir_ / "backend");
        Write("title-data.json", titleData);
        Write("players.json", players);
        Write("catalogs.json", catalogs);
        options.contentDir = contentDir_.Path();
        Open(std::move(options));
    }
    /// One more content file of the backend folder ("matches.json").
    void Write(const std::string& name, const char* text) {
        std::filesystem::create_directories(contentDir_ / "backend");
        std::ofstream(contentDir_ / ("backend/" + name)) << text;
    }

    /// Signs in by custom id; a refused sign-in fails the test.
    void SignIn(const std::string& customId) {
        bool done = false;
        backend_->LoginWithCustomID({.titleId = "T", .customId = customId}, [&](const backend::LoginResult&) { done = true; },
                                    [&](const backend::BackendError& e) {
                                        ADD_FAILURE() << e.errorMessage;
                                        done = true;
                                    });
        EXPECT_TRUE(RunUntil([&] { return done; }, 120));
    }
    /// The function's envelope (no parameter when `parameter` is null); a
    /// transport failure fails the test and gives null.
    Json Call(const std::string& function, const Json& parameter = Json()) {
        std::optional<Json> envelope;
        backend::ExecuteFunctionRequest request{.functionName = function};
        if (!parameter.is_null()) request.functionParameter = parameter.dump();
        backend_->ExecuteFunction(
            request,
            [&](const backend::ExecuteFunctionResult& r) { envelope = Json::parse(r.functionResult.value_or("null")); },
            [&](const backend::BackendError& e) {
                ADD_FAILURE() << e.errorMessage;
                envelope = Json();
            });
        EXPECT_TRUE(RunUntil([&] { return envelope.has_value(); }, 100));
        return envelope.value_or(Json());
    }
    /// The signed-in player's inventory; empty when the call fails.
    backend::GetUserInventoryResult Inventory() {
        std::optional<backend::GetUserInventoryResult> result;
        backend_->GetUserInventory({}, [&](const backend::GetUserInventoryResult& r) { result = r; },
                                   [&](const backend::BackendError&) { result = backend::GetUserInventoryResult{}; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 100));
        return result.value_or(backend::GetUserInventoryResult{});
    }
    /// The signed-in player's balance of a virtual currency; 0 without one.
    int Balance(const std::string& code) {
        const backend::GetUserInventoryResult inventory = Inventory();  // kept: Find points into it
        const int* value = inventory.virtualCurrency.Find(code);
        return value ? *value : 0;
    }

    storage_test::TempDir contentDir_;
    std::unique_ptr<backend::LocalBackend> backend_;

private:
    void Open(backend::LocalBackendOptions options) {
        if (options.dataDir.empty()) options.dataDir = ":memory:";
        std::string error;
        backend_ = backend::LocalBackend::Open(options, &error);
        ASSERT_TRUE(backend_) << error;
    }
};

} // namespace backend_test
