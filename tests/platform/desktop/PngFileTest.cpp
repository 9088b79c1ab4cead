/*
 * Round-trips a small image through a temporary file, then checks that bad input and bad output
 * paths are refused with a false result. Reads fill a caller-owned image, and a failed read must
 * leave it as it was. File names come from one helper that mixes in the process id, so runs in
 * parallel do not share files. The last test is separate from files and checks that palette
 * lookups are repeatable and tell their inputs apart.
 */
#include "platform/desktop/PngFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/desktop/SpritePalette.hpp"
#include "tests/support/LogCapture.hpp"

namespace desktop {
namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("zelto-desktop-" + std::to_string(::getpid()) + "-" + name)).string();
}

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
    RgbaImage image;
    image.width = 3;
    image.height = 2;
    // 3 x 2 pixels of four bytes make 24 values, row by row. The last three pixels have alpha 40,
    // 80 and 120, so a writer or reader that dropped or multiplied in the alpha would change the
    // bytes.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const std::string path = TempPath("roundtrip.png");
    ASSERT_TRUE(PngFile::Write(path, image));
    // After a successful write no file with the .part suffix may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    RgbaImage back;
    ASSERT_TRUE(PngFile::Read(path, back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);
}

TEST(PngFileTest, RefusesWhatIsNotAPictureAndLeavesTheOutputUntouched) {
    testing_support::LogCapture log;
    RgbaImage out;
    // A marker value: it must still be 7 after all three failed reads below.
    out.width = 7;
    EXPECT_FALSE(PngFile::Read(TempPath("missing.png"), out));
    const std::string junk = TempPath("junk.png");
    { std::ofstream(junk) << "not a png at all"; }
    EXPECT_FALSE(PngFile::Read(junk, out));
    // A PNG signature followed by garbage fails inside libpng without a crash.
    {
        // Opening for output truncates the earlier junk, and the closing brace flushes the file
        // before it is read.
        std::ofstream f(junk, std::ios::binary);
        const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        f.write(reinterpret_cast<const char*>(sig), 8);
        f << "garbage that is no chunk";
    }
    EXPECT_FALSE(PngFile::Read(junk, out));
    EXPECT_EQ(out.width, 7);
    std::filesystem::remove(junk);

    RgbaImage empty;
    EXPECT_FALSE(PngFile::Write(TempPath("empty.png"), empty));
    // A valid single pixel, so the refusal below can come just from the directory that does not
    // exist.
    RgbaImage some{1, 1, {1, 2, 3, 4}};
    EXPECT_FALSE(PngFile::Write("/nonexistent-dir/x.png", some));
    EXPECT_TRUE(log.Contains("PNG"));
}

TEST(SpritePaletteTest, KeysGetStableDistinctColoursAndCurrenciesDistinctBadges) {
    EXPECT_EQ(SpritePalette::ColorForKey("btnPlay"), SpritePalette::ColorForKey("btnPlay"));
    EXPECT_NE(SpritePalette::ColorForKey("btnPlay"), SpritePalette::ColorForKey("btnClose"));
    EXPECT_EQ(SpritePalette::ColorForKey(""), engine::Color::white());
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(SpritePalette::BadgeForIndex(i).shape, BadgeShape::Unknown) << i;
        // Starting at i + 1 compares each of the 15 pairs once.
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(SpritePalette::BadgeForIndex(i).fill, SpritePalette::BadgeForIndex(j).fill) << i << " " << j;
    }
    EXPECT_EQ(SpritePalette::BadgeForIndex(3).shape, BadgeShape::Coin);
    EXPECT_EQ(SpritePalette::BadgeForIndex(999).shape, BadgeShape::Unknown);
}

} // namespace
} // namespace desktop
