/*
 * Parses marked-up strings into runs and compares them with a compact text form, so a whole parse
 * result fits in one table row. The same rules are then checked through stripping, escaping and
 * colour reading, and last through ui::Text, which produces its runs from its current text and
 * settings when asked. No fixture or game object is needed: the parser's functions are static, and
 * the labels are plain local objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Color.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using ui::RichText;
using ui::TextRun;

// A compact picture of the runs: text runs as "text@size", with "b", "i",
// "u", "s" for styles and "#RRGGBB" when not white; sprites as "[sprite N]";
// line breaks as "|".
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        // The space goes before each run but the first, so the result has none at its end and can
        // be compared exactly.
        if (!out.empty()) out += " ";
        // A break is written without size or style, so the expected strings show only its place
        // among the runs.
        if (r.lineBreak) {
            out += "|";
            continue;
        }
        if (r.isSprite()) {
            // The name takes precedence; the index is shown only for a sprite without one.
            out += r.spriteName.empty() ? "[sprite " + std::to_string(r.spriteIndex) + "]" : "[sprite " + r.spriteName + "]";
        } else {
            out += "'" + r.text + "'";
        }
        out += "@" + std::to_string(static_cast<int>(r.size));
        if (r.bold) out += "b";
        if (r.italic) out += "i";
        if (r.underline) out += "u";
        if (r.strikethrough) out += "s";
        // Translucent white differs from white too, so it is written out, as in "#FFFFFFa128".
        if (!(r.color == Color::white())) {
            char hex[16];
            // Adding 0.5 before the cast rounds to the nearest byte. Plain truncation could turn a
            // channel stored as slightly under 33 / 255 into 32.
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(r.color.r * 255 + 0.5f),
                          static_cast<int>(r.color.g * 255 + 0.5f), static_cast<int>(r.color.b * 255 + 0.5f));
            out += hex;
            if (r.color.a < 1) out += "a" + std::to_string(static_cast<int>(r.color.a * 255 + 0.5f));
        }
    }
    return out;
}

TEST(UiRichText, Runs) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // The default size is 36, which gives 150% = 54, +10 = 46 and -6 = 30. In "#F008" each digit
    // is doubled, so the alpha is 0x88 = 136. Closing an inner colour returns to the outer one, an
    // unclosed tag lasts to the end, and a closing tag without an opening one disappears. The two
    // characters backslash and n count as a line break, just like a real one.
    const std::vector<Case> cases = {
        {"Main pertandingan baru 3 <size=60><sprite=1></size>", "'Main pertandingan baru 3 '@36 [sprite 1]@60"},
        {"<color=#FF0000>Merah</color> biasa", "'Merah'@36#FF0000 ' biasa'@36"},
        {"<color=#21343D>120</color> / 500 EXP", "'120'@36#21343D ' / 500 EXP'@36"},
        {"<b>Tebal</b>\nBaris", "'Tebal'@36b | 'Baris'@36"},
        {"a<br>b", "'a'@36 | 'b'@36"},
        {"a\\nb", "'a'@36 | 'b'@36"},
        {"<i><u>x</u></i><s>y</s>", "'x'@36iu 'y'@36s"},
        {"<size=150%>besar</size><size=+10>a</size><size=-6>b</size><size=20px>c</size>", "'besar'@54 'a'@46 'b'@30 'c'@20"},
        {"<color=red>r<color=#00FF00>g</color>r</color>w", "'r'@36#FF0000 'g'@36#00FF00 'r'@36#FF0000 'w'@36"},
        {"<#0000FF>biru", "'biru'@36#0000FF"},
        {"<color=#F008>half</color>", "'half'@36#FF0000a136"},
        {"<alpha=#80>x</alpha>y", "'x'@36#FFFFFFa128 'y'@36"},
        {"<sprite name=\"coin\"> <sprite index=3>", "[sprite coin]@36 ' '@36 [sprite 3]@36"},
        {"<align=center>tengah</align>", "'tengah'@36"},
        // Unknown or broken markup shows as typed.
        {"<foo>x</foo>", "'<foo>x</foo>'@36"},
        {"5 < 6 > 4", "'5 < 6 > 4'@36"},
        {"<b", "'<b'@36"},
        {"<color=nope>x", "'<color=nope>x'@36"},
        {"<sprite=x>", "'<sprite=x>'@36"},
        {"<>", "'<>'@36"},
        {"</b>x", "'x'@36"},
        {"<noparse><b>as typed</b></noparse><b>bold</b>", "'<b>as typed</b>'@36 'bold'@36b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, {})), c.runs) << c.text;
}

TEST(UiRichText, BaseStyleAndReusedVector) {
    std::vector<TextRun> runs;
    // Tags add to the base style instead of replacing it: "a" is bold from its tag and italic from
    // the base, and "b" falls back to the base alone.
    RichText::Parse("<b>a</b>b", {.color = Color::black(), .size = 20, .bold = false, .italic = true}, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold && runs[0].italic);
    EXPECT_EQ(runs[1].color, Color::black());
    RichText::Parse("x", {}, runs);
    ASSERT_EQ(runs.size(), 1u) << "a reused vector holds only the new runs";
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_FALSE(runs[0].italic);
}

TEST(UiRichText, StripTags) {
    // The sprite leaves nothing behind, so the space before it stays at the end. In the next line
    // a break tag becomes a line feed, while an unknown tag is kept.
    EXPECT_EQ(RichText::StripTags("Main pertandingan baru 3 <size=60><sprite=1></size>"), "Main pertandingan baru 3 ");
    EXPECT_EQ(RichText::StripTags("<color=#FFF>Halo</color><br>dunia <foo>"), "Halo\ndunia <foo>");
}

// Names and messages from outside must show exactly as typed.
TEST(UiRichText, EscapedTextShowsAsTyped) {
    // The list covers closing noparse tags in other spellings, a lone "<" that could join with
    // what follows, a typed backslash-n and the empty string.
    const std::vector<std::string> nasty = {
        "<b>Budi</b>",           "</noparse><size=200>besar",  "</NOPARSE >x", "a<", "<", "\\n bukan baris",
        "<sprite=1> gratis",     "<noparse>", "plain", "", "</noparse></noparse>"};
    for (const std::string& s : nasty) {
        // Plain text on both sides shows that escaping neither alters what precedes it nor leaks
        // into the "!" after it.
        const std::vector<TextRun> runs = RichText::Parse("Halo " + RichText::Escape(s) + "!", {});
        std::string shown;
        for (const TextRun& r : runs) {
            EXPECT_FALSE(r.isSprite()) << s;
            EXPECT_FALSE(r.lineBreak) << s;
            EXPECT_FLOAT_EQ(r.size, 36) << s;
            EXPECT_FALSE(r.bold) << s;
            // Escaping may split the text into several runs, so only the joined text is compared.
            shown += r.text;
        }
        EXPECT_EQ(shown, "Halo " + s + "!") << s;
    }
}

TEST(UiRichText, ColourValues) {
    Color c;
    ASSERT_TRUE(RichText::ParseColor("#FFF", c));
    EXPECT_EQ(c, Color::white());
    ASSERT_TRUE(RichText::ParseColor("#21343D", c));
    EXPECT_EQ(c, Color::FromBytes(0x21, 0x34, 0x3D));
    // With eight digits the last two are the alpha: 0x80 is 128 of 255.
    ASSERT_TRUE(RichText::ParseColor("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    ASSERT_TRUE(RichText::ParseColor("Yellow", c));
    // Five digits, a digit outside hexadecimal and an empty string are all refused.
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("#GG0000", c));
    EXPECT_FALSE(RichText::ParseColor("", c));
}

TEST(UiTextLabel, KeepsTheTextVerbatimAndReadsTagsOnlyWhenRichTextIsOn) {
    ui::Text text;
    text.text = "Main <b>lagi</b>";
    text.fontSize = 30;
    EXPECT_EQ(text.text, "Main <b>lagi</b>");
    EXPECT_EQ(Describe(text.Runs()), "'Main '@30 'lagi'@30b");
    EXPECT_EQ(text.PlainText(), "Main lagi");
    text.richText = false;
    EXPECT_EQ(Describe(text.Runs()), "'Main <b>lagi</b>'@30");
    // Rich text is still off here: line feeds split the runs whether or not tags are read.
    text.text = "a\nb";
    EXPECT_EQ(Describe(text.Runs()), "'a'@30 | 'b'@30");
}

TEST(UiTextLabel, EstimatedSizeWrapsToTheWidth) {
    ui::Text text;
    text.fontSize = 20;
    text.text = "abcd";
    // A character is estimated at half the font size and a line at 1.2 times it: 4 x 10 = 40 and
    // 20 x 1.2 = 24. A width of 0 means no wrapping; at 25 a third character would reach 30, so
    // the text takes two lines.
    EXPECT_FLOAT_EQ(text.Measure(0).x, 40);
    EXPECT_FLOAT_EQ(text.Measure(0).y, 24);
    EXPECT_FLOAT_EQ(text.Measure(25).y, 48) << "two characters a line";
    // The accented letter has two bytes but counts once: 10, plus 20 for the sprite, makes 30. The
    // second line is only 20 wide, and its height follows its own size, 40 x 1.2 = 48.
    text.text = "é<sprite=0>\n<size=40>x</size>";
    EXPECT_FLOAT_EQ(text.Measure(0).x, 30) << "one character and one sprite";
    EXPECT_FLOAT_EQ(text.Measure(0).y, 24 + 48);
}

} // namespace
