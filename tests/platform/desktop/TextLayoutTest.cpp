/*
 * Lays out styled text runs with a made-up font and compares the placed pieces with positions
 * worked out by hand. The fake measure makes widths and heights simple multiples of the size, so
 * no real font is needed and the results are the same on each machine. Most tests first reduce the
 * result to a list of strings, which shows how the text was split or merged, and then check
 * coordinates. Positions are the top left of each piece, with y growing downwards.
 */
#include "platform/desktop/TextLayout.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Every byte is half the size wide; ascent 0.8, line height 1.2 of the size.
TextMeasure FakeMeasure() {
    // At size 10 a byte is 5 wide, or 6 in bold, and a line is 12 high with its baseline 8 below
    // the top. Width counts bytes, so test strings should stay ASCII for one byte to equal one
    // character.
    TextMeasure m;
    m.width = [](const std::string& s, float size, bool bold) { return static_cast<float>(s.size()) * size * 0.5f * (bold ? 1.2f : 1.0f); };
    m.ascent = [](float size, bool) { return size * 0.8f; };
    m.lineHeight = [](float size, bool) { return size * 1.2f; };
    return m;
}

TextRun Text(std::string s, float size = 10, bool bold = false) {
    TextRun r;
    r.text = std::move(s);
    r.style.size = size;
    r.style.bold = bold;
    return r;
}

// An icon has no text and is shown as # and its index, so icons and text can be compared in one
// list.
std::vector<std::string> Pieces(const TextLayoutResult& l) {
    std::vector<std::string> out;
    for (const auto& r : l.runs) out.push_back(r.kind == TextRun::Kind::Icon ? "#" + std::to_string(r.iconIndex) : r.text);
    return out;
}

TEST(TextLayoutTest, WrapsBetweenWordsAndDropsTheSpacesAtTheBreak) {
    TextLayoutDef def;
    def.boxWidth = 60; // 12 characters at size 10
    // The long word is 12 bytes, exactly the 60 of the box, and must still fit. Together with
    // "Main " it would need 85, so it starts its own line; the three lines of 12 make a height of
    // 36.
    const auto l = LayoutText({Text("Main pertandingan baru")}, def, FakeMeasure());
    EXPECT_EQ(Pieces(l), (std::vector<std::string>{"Main", "pertandingan", "baru"}));
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_FLOAT_EQ(l.runs[1].y, 12.0f);
    EXPECT_FLOAT_EQ(l.runs[2].y, 24.0f);
    EXPECT_FLOAT_EQ(l.runs[2].x, 0.0f);
    EXPECT_FLOAT_EQ(l.width, 60.0f);
    EXPECT_FLOAT_EQ(l.height, 36.0f);

    // Without wrapping it is one piece on one line, however long.
    def.wrap = false;
    // 22 bytes at 5 each are 110 wide, which may run past the box of 60.
    const auto one = LayoutText({Text("Main pertandingan baru")}, def, FakeMeasure());
    EXPECT_EQ(Pieces(one), (std::vector<std::string>{"Main pertandingan baru"}));
    EXPECT_FLOAT_EQ(one.width, 110.0f);
}

TEST(TextLayoutTest, LineBreaksFromTheTextAndFromRunsBothStartLines) {
    TextRun br;
    br.kind = TextRun::Kind::LineBreak;
    br.style.size = 10;
    TextLayoutDef def;
    def.boxWidth = 1000;
    // The newline inside the first run and the separate break run each move down one line of 12.
    const auto l = LayoutText({Text("a\nb"), br, Text("c")}, def, FakeMeasure());
    ASSERT_EQ(Pieces(l), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(l.runs[0].y, 0.0f);
    EXPECT_FLOAT_EQ(l.runs[1].y, 12.0f);
    EXPECT_FLOAT_EQ(l.runs[2].y, 24.0f);
    // An empty line between two breaks keeps its height.
    const auto gap = LayoutText({Text("a\n\nb")}, def, FakeMeasure());
    // The lines start at 0, 12 and 24. The empty one makes no piece, so "b" is the second run but
    // sits on the third line.
    EXPECT_FLOAT_EQ(gap.runs[1].y, 24.0f);
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float x, y;
    };
    // The space left over is 80 across and 88 down: none of it goes before the text at left and
    // top, half (40 and 44) in the middle, and all of it at right and bottom.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 40, 44},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 80, 88},
    };
    for (const Case& c : cases) {
        TextLayoutDef def;
        def.boxWidth = 100;
        def.boxHeight = 100;
        def.horizontal = c.h;
        def.vertical = c.v;
        const auto l = LayoutText({Text("abcd")}, def, FakeMeasure()); // 20 wide, 12 high
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_FLOAT_EQ(l.runs[0].x, c.x);
        EXPECT_FLOAT_EQ(l.runs[0].y, c.y);
    }
}

TEST(TextLayoutTest, MixedSizesShareABaselineAndIconsTakeTheirSize) {
    TextRun icon;
    icon.kind = TextRun::Kind::Icon;
    icon.iconIndex = 1;
    icon.style.size = 20;
    TextLayoutDef def;
    def.boxWidth = 1000;
    // The first text is 2 bytes and 10 wide, so the icon starts at 10 and, being 20 wide, ends at
    // 30 where the bold text begins. The size 20 icon also sets the line height of 24.
    const auto l = LayoutText({Text("3 "), icon, Text(" x", 10, true)}, def, FakeMeasure());
    ASSERT_EQ(Pieces(l), (std::vector<std::string>{"3 ", "#1", " x"}));
    const PlacedRun& small = l.runs[0];
    const PlacedRun& badge = l.runs[1];
    // Baseline at the taller run's ascent (16): the small text's top sits 8 lower.
    EXPECT_FLOAT_EQ(small.y, 8.0f);
    EXPECT_FLOAT_EQ(badge.x, 10.0f);
    EXPECT_FLOAT_EQ(badge.width, 20.0f);
    EXPECT_FLOAT_EQ(badge.height, 20.0f);
    EXPECT_TRUE(l.runs[2].style.bold);
    EXPECT_FLOAT_EQ(l.runs[2].x, 30.0f);
    EXPECT_FLOAT_EQ(l.height, 24.0f);
}

TEST(TextLayoutTest, DifferentColoursStayApartSameStyleMerges) {
    TextRun red = Text("merah");
    red.style.ownColor = true;
    red.style.color = {1, 0, 0, 1};
    TextLayoutDef def;
    def.boxWidth = 1000;
    // The first two runs share a style and are joined into one piece; the red one must stay apart
    // or it would lose its own colour.
    const auto l = LayoutText({Text("Skor "), Text("kamu "), red}, def, FakeMeasure());
    EXPECT_EQ(Pieces(l), (std::vector<std::string>{"Skor kamu ", "merah"}));
    EXPECT_TRUE(l.runs[1].style.ownColor);
}

TEST(TextLayoutTest, EmptyTextHasOneLineAndNoPieces) {
    TextLayoutDef def;
    def.boxWidth = 100;
    // No run gives a size here, so the test asks just for some height and not for an exact number.
    const auto l = LayoutText({}, def, FakeMeasure());
    EXPECT_TRUE(l.runs.empty());
    EXPECT_GT(l.height, 0.0f);
}

} // namespace
} // namespace desktop
