// The demo script in the window (on the wall clock, under the virtual display
// that scripts/test gives), with pictures of the menu and of the match taken
// on the way: both must be more than a backdrop.
#include <set>

#include <gtest/gtest.h>

#include "app/Script.hpp"
#include "platform/desktop/PngFile.hpp"
#include "tests/app/ZeltoProcess.hpp"

namespace {

using testing_support::InOrder;
using testing_support::RunZelto;

size_t Colours(const std::string& png) {
    desktop::RgbaImage image;
    if (!desktop::PngFile::Read(png, image)) return 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    return colours.size();
}

// The demo's text with a picture after the menu opens and one during the match.
std::string DemoWithPictures(const storage_test::TempDir& dir) {
    std::string text(Script::BuiltIn("demo"));
    auto after = [&](const std::string& line, const std::string& added) {
        const size_t at = text.find(line + "\n");
        if (at != std::string::npos) text.insert(at + line.size() + 1, added);
    };
    after("scene scene_Menu", "sleep 1\nscreenshot " + (dir / "menu.png") + "\n");
    after("scene scene_CatchGame 60", "sleep 6\nscreenshot " + (dir / "match.png") + "\n");
    return text;
}

TEST(ScriptWindowTest, TheDemoPlaysInTheWindowAndItsPicturesAreNotBlank) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    storage_test::TempDir dir;
    storage_test::WriteText(dir / "demo-pictures.txt", DemoWithPictures(dir));
    const auto run = RunZelto(dir, {"--script", dir / "demo-pictures.txt", "--data-dir", dir.Path(), "--log-level", "error"},
                              std::chrono::seconds(300));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string missing;
    EXPECT_TRUE(InOrder(run.output, {"script: screen scene_Menu", "script: screenshot " + (dir / "menu.png"),
                                     "script: screenshot " + (dir / "match.png"), "script: outcome ",
                                     "script: back in the menu", "done"},
                        &missing))
        << "missing or out of order: " << missing << "\n" << run.output;
    EXPECT_GE(Colours(dir / "menu.png"), 3u);
    EXPECT_GE(Colours(dir / "match.png"), 3u);
}

} // namespace
