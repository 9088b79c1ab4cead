// `zelto --script`: the built-in demo played headless from the splash to the
// menu after a duel, and scripts that fail naming their line.
#include <gtest/gtest.h>

#include "app/Script.hpp"
#include "tests/app/ZeltoProcess.hpp"

namespace {

using testing_support::InOrder;
using testing_support::RunZelto;

TEST(ScriptTest, ParsesStepsAndRefusesBadOnesNamingTheLine) {
    std::string error;
    auto script = Script::Parse("# a comment\n\nclick A/B 5\ntype A/Input  hello world  \nprint # kept: text\nback\n",
                                "s", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 4u);
    // Nested blocks: each if-first skips to the step after its own end.
    auto blocks = Script::Parse("if-first A B\nback\nif-first C D 5\nback\nend\nend\nback\n", "s", error);
    ASSERT_TRUE(blocks) << error;
    // An end is a step of its own. The steps are 0 if-first, 1 back, 2 if-first, 3 back, 4 end, 5
    // end, 6 back: the outer block skips to 6, the inner one to 5, which is the outer end.
    EXPECT_EQ(blocks->steps[0].skipTo, 6u);
    EXPECT_EQ(blocks->steps[2].skipTo, 5u);
    EXPECT_EQ(script->steps[0].line, 3);
    // The seconds are kept as text in args, although Parse already refuses a value that isn't a
    // number.
    EXPECT_EQ(script->steps[0].args, (std::vector<std::string>{"A/B", "5"}));
    // For type, rest begins after the path and loses the blanks around it, while those inside
    // stay. For print it is everything after the verb, so a # there is text and not a comment.
    EXPECT_EQ(script->steps[1].rest, "hello world");
    EXPECT_EQ(script->steps[2].rest, "# kept: text");
    EXPECT_EQ(script->steps[3].verb, "back");

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"back\njump now\n", "s line 2: unknown step 'jump'"},
        {"wait\n", "s line 1: wrong number of arguments for 'wait'"},
        {"\n\nwait A soon\n", "s line 3: 'wait' takes seconds, not 'soon'"},
        {"sleep -1\n", "s line 1: 'sleep' takes seconds, not '-1'"},
        {"drag A 1 2 x 4\n", "s line 1: 'drag' takes screen coordinates, not 'x'"},
        {"prompts maybe\n", "s line 1: 'prompts' takes yes, no or off"},
        {"back\nend\n", "s line 2: 'end' without an 'if-first'"},
        {"if-first A B\nif-first C D\nend\n", "s line 1: 'if-first' without an 'end'"},
        {"if-first A B soon\nend\n", "s line 1: 'if-first' takes seconds, not 'soon'"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(Script::Parse(c.text, "s", error)) << c.text;
        // The same string serves all rows, so Parse has to replace the old message and not append
        // to it.
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptTest, LoadsTheBuiltInDemoAndRefusesAMissingFile) {
    std::string error;
    // Load takes the name of a built-in script or a file path; the message for the missing file
    // mentions both.
    auto demo = Script::Load("demo", error);
    ASSERT_TRUE(demo) << error;
    EXPECT_GT(demo->steps.size(), 10u);
    EXPECT_FALSE(Script::Load("/no/such/script.txt", error));
    EXPECT_NE(error.find("no built-in script or readable file named '/no/such/script.txt'"), std::string::npos);
}

// The demo on a fresh data folder: the content prompt, the sign-in, the duel
// played by the bot, its outcome, the way back, and exit 0.
TEST(ScriptTest, TheDemoPlaysADuelHeadlessFromTheSplashBackToTheMenu) {
    // Both runs share this folder. The first finds it empty and gets the content prompt; the
    // second finds the sign-in that the first one stored.
    storage_test::TempDir dir;
    const auto run = RunZelto(dir, {"--headless", "--script", "demo", "--data-dir", dir.Path(), "--log-level", "error"},
                              std::chrono::seconds(240));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string missing;
    EXPECT_TRUE(InOrder(run.output, {"script: screen scene_Splash", "script: screen scene_Login",
                                     "script: prompt \"Ada pembaruan aset sebesar", "-> Ya",
                                     "script: screen scene_Menu", "script: screen scene_CatchGame",
                                     "script: playing the jewel catch", "script: match over, score ",
                                     "script: outcome ", "script: prompt \"Kembali ke menu sekarang ?\" -> Ya",
                                     "script: screen scene_Menu", "script: back in the menu", "script: demo done"},
                        &missing))
        << "missing or out of order: " << missing << "\n" << run.output;

    // Again on the same folder: the stored sign-in skips the login steps.
    const auto again = RunZelto(dir, {"--headless", "--script", "demo", "--data-dir", dir.Path(), "--log-level", "error"},
                                std::chrono::seconds(240));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // The login screen is still expected here, because the stored sign-in passes through it
    // without the login steps. The content prompt is left out of this list.
    EXPECT_TRUE(InOrder(again.output, {"script: screen scene_Login", "script: screen scene_Menu", "script: outcome ",
                                       "script: demo done"},
                        &missing))
        << "missing or out of order: " << missing << "\n" << again.output;
}

TEST(ScriptTest, AnUnknownStepOrATimeOutExitsNonZeroNamingTheLine) {
    storage_test::TempDir dir;
    storage_test::WriteText(dir / "unknown.txt", "print start\n\nfly away\n");
    // A well-formed script whose object never appears: it parses, then fails while running once
    // its 2 seconds are over.
    storage_test::WriteText(dir / "timeout.txt", "print start\nwait CanvasNowhere/BtnNothing 2\nprint never\n");

    auto run = RunZelto(dir, {"--headless", "--script", dir / "unknown.txt", "--data-dir", dir.Path()});
    // Exit code 2 means the script was refused when parsed; 1, in the next run, means that a step
    // failed while it was being played.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("unknown.txt line 3: unknown step 'fly'"), std::string::npos) << run.output;

    run = RunZelto(dir, {"--headless", "--script", dir / "timeout.txt", "--data-dir", dir.Path(), "--log-level", "error"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("timeout.txt line 2: waiting for CanvasNowhere/BtnNothing timed out after 2 s"),
              std::string::npos)
        << run.output;
    // The word stands only in the script's third line, so finding it would mean that print ran
    // after the time-out.
    EXPECT_EQ(run.output.find("never"), std::string::npos) << "the script stops at the failing step";
}

} // namespace
