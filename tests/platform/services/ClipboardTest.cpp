/*
 * Checks a clipboard that keeps the last text in memory and passes it on to an optional system
 * writer. SetText updates the memory whether or not a writer is installed or accepts the text, and
 * GetText reads from that memory. The state is static, so the fixture resets it around each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Clipboard.hpp"
#include "tests/support/LogCapture.hpp"

using services::Clipboard;

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    ClipboardTest() { Clipboard::ResetForTests(); }
    ~ClipboardTest() override { Clipboard::ResetForTests(); }
};

TEST_F(ClipboardTest, KeepsTheLastTextInMemoryAndHandsEachToTheSystemClipboard) {
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("first");
    EXPECT_EQ(Clipboard::GetText(), "first") << "memory only, without a system clipboard";

    std::vector<std::string> system;
    // The writer refers to the local vector, so it must be removed before that vector goes away.
    // Returning true tells the clipboard that the text was accepted.
    Clipboard::SetSystemWriter([&](const std::string& text) {
        system.push_back(text);
        return true;
    });
    Clipboard::SetText("Pemain Hebat");
    Clipboard::SetText("");
    EXPECT_EQ(system, (std::vector<std::string>{"Pemain Hebat", ""}));
    EXPECT_EQ(Clipboard::GetText(), "") << "an empty text replaces the last one";
    // The empty text and the one set before any writer was installed both count.
    EXPECT_EQ(Clipboard::SetCount(), 3);

    Clipboard::SetSystemWriter(nullptr);
    Clipboard::SetText("after");
    // Without the writer the new text stays in memory only, so the system list keeps its two
    // entries.
    EXPECT_EQ(system.size(), 2u);
    Clipboard::ResetForTests();
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_EQ(Clipboard::SetCount(), 0);
}

TEST_F(ClipboardTest, ARefusalOfTheSystemIsLoggedWithoutTheTextAndMemoryStillHoldsIt) {
    // Returning false stands for a system that refuses the text; it leads to one log line and does
    // not undo the change in memory.
    Clipboard::SetSystemWriter([](const std::string&) { return false; });
    testing_support::LogCapture log;
    Clipboard::SetText("A1B2C3D4");
    EXPECT_EQ(Clipboard::GetText(), "A1B2C3D4");
    EXPECT_EQ(log.Count("system clipboard refused"), 1);
    EXPECT_EQ(log.Count("A1B2C3D4"), 0) << "the copied text stays out of the log";
}

} // namespace
