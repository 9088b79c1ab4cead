/*
 * Exercises a gallery that holds at most one scripted picture and answers each pick through a
 * callback on a later frame. Pictures are set as raw pixels or read from a JPEG file, and the Pick
 * helper turns the delayed answer into a return value. The gallery is static, so the fixture
 * resets it before and after each test.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/GalleryPicker.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/JpegFixture.hpp"

using services::GalleryPicker;
using services::TexturePixels;

namespace {

class GalleryPickerTest : public testing_support::EngineTest {
protected:
    GalleryPickerTest() { GalleryPicker::ResetForTests(); }
    ~GalleryPickerTest() override { GalleryPicker::ResetForTests(); }

    /// Asks the gallery and runs frames until it answers.
    std::optional<TexturePixels> Pick() {
        // The flag is kept apart from the picture because an empty answer is valid too: without
        // it, "none" and "not answered yet" would look the same.
        bool answered = false;
        std::optional<TexturePixels> picked;
        GalleryPicker::PickImage([&](std::optional<TexturePixels> picture) {
            answered = true;
            picked = std::move(picture);
        });
        EXPECT_FALSE(answered) << "never inside the call";
        EXPECT_TRUE(RunUntil([&] { return answered; }, 10));
        return picked;
    }

    storage_test::TempDir dir_;
};

TEST_F(GalleryPickerTest, AnEmptyGalleryAnswersNoneOnALaterFrame) {
    EXPECT_FALSE(Pick());
    // A pick that finds nothing is still counted.
    EXPECT_EQ(GalleryPicker::PickCount(), 1);
}

TEST_F(GalleryPickerTest, TheScriptedPictureIsPickedUntilAnotherReplacesIt) {
    // Four bytes a pixel: 2 x 1 needs 8, which fits. The 3 x 3 picture further down would need 36
    // and has only 5.
    GalleryPicker::SetPicture({2, 1, std::vector<uint8_t>(8, 7)});
    auto first = Pick();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 2);
    EXPECT_TRUE(Pick()) << "picking leaves it in the gallery";
    GalleryPicker::SetPicture({3, 3, std::vector<uint8_t>(5, 0)});
    EXPECT_FALSE(GalleryPicker::HasPicture()) << "a malformed picture clears it";
    EXPECT_FALSE(Pick());
}

TEST_F(GalleryPickerTest, AJpegFileIsReadAndAnythingElseRefusedWithTheGalleryKept) {
    const std::string jpeg = dir_ / "photo.jpg";
    ASSERT_TRUE(testing_support::WriteBytes(jpeg, testing_support::SolidJpeg(12, 8, 10, 20, 30)));
    ASSERT_TRUE(GalleryPicker::SetPictureFromJpegFile(jpeg));
    // The name ends in .jpg but the content is plain text, so the refusal rests on the bytes and
    // not on the extension.
    const std::string text = dir_ / "notes.jpg";
    ASSERT_TRUE(testing_support::WriteBytes(text, {'h', 'a', 'l', 'o'}));
    std::string why;
    EXPECT_FALSE(GalleryPicker::SetPictureFromJpegFile(text, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(GalleryPicker::SetPictureFromJpegFile(dir_ / "absent.jpg", &why));
    auto picked = Pick();
    ASSERT_TRUE(picked) << "the good picture stays";
    EXPECT_EQ(picked->width, 12);
    EXPECT_EQ(picked->height, 8);
}

} // namespace
