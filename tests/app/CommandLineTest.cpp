/*
 * Tests the option parser from both sides: one argument list sets nine options and is read back
 * field by field, and a table of bad lists must each be refused. Parse gets the arguments without
 * a program name, fills the CommandLine handed to it and explains a refusal in the error string.
 * Both tests build their own CommandLine, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

TEST(CommandLineTest, ParsesEveryOption) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--frames", "120", "--screenshot", "a.png", "--at", "2.5",
                                    "--data-dir", "/tmp/z", "--seed", "7", "--log-level", "debug",
                                    "--deep-link", "zelto.auth:/oauth2callback?state=s&code=c", "--script", "demo"},
                                   cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.screenshotPath, "a.png");
    EXPECT_DOUBLE_EQ(cl.screenshotAt, 2.5);
    EXPECT_EQ(cl.dataDir, "/tmp/z");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.logLevel, "debug");
    EXPECT_EQ(cl.deepLink, "zelto.auth:/oauth2callback?state=s&code=c");
    EXPECT_EQ(cl.script, "demo");
}

TEST(CommandLineTest, RefusesBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        // Only part of the expected message, so the wording around it can change without breaking
        // the row.
        const char* fragment;
    } cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number of frames"},
        {{"--frames", "-3"}, "whole number of frames"},
        {{"--seed", "1x"}, "whole number"},
        {{"--at", "soon"}, "seconds"},
        {{"--log-level", "loud"}, "debug, info"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--deep-link"}, "needs a value"},
        {{"--script"}, "needs a value"},
        {{"--deep-link", "https://example.com/?code=c"}, "takes a link to zelto.auth:/oauth2callback"},
    };
    for (const auto& c : cases) {
        CommandLine cl;
        // The "--log-level loud" row would overwrite this if Parse stored a value before checking
        // it.
        cl.logLevel = "kept";
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, cl, error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(cl.logLevel, "kept") << "nothing is changed on failure";
    }
}
