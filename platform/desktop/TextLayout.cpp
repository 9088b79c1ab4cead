/*
 * Lays text out in two stages. Tokenise cuts the runs into measured words, spaces, icons and
 * breaks; LayoutText then fills lines with them, has CloseLine finish each one, and places the
 * pieces once the total height is known. Tokens point at the styles inside the caller's runs, so
 * those must stay unchanged during the call, while the result holds its own copies.
 */
#include "platform/desktop/TextLayout.hpp"

#include <algorithm>

namespace desktop {
namespace {

struct Token {
    TextRun::Kind kind = TextRun::Kind::Text;
    std::string text;
    int iconIndex = -1;
    const TextStyle* style = nullptr;
    bool space = false;
    float width = 0;
    float ascent = 0;
    float lineHeight = 0;
};

// The width grows as tokens are added; ascent and height mean nothing until CloseLine sets them.
struct Line {
    std::vector<Token> tokens;
    float width = 0;
    float ascent = 0;
    float height = 0;
};

// The colour counts only when both pieces have their own; otherwise the stored value is not used
// for drawing and must not keep them apart.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.ownColor == b.ownColor &&
           (!a.ownColor || a.color == b.color);
}

// An icon is as wide as its font size. A line break keeps width 0.
void Measure(Token& t, const TextMeasure& m) {
    const float size = t.style->size;
    t.ascent = m.ascent(size, t.style->bold);
    t.lineHeight = m.lineHeight(size, t.style->bold);
    if (t.kind == TextRun::Kind::Icon) t.width = size;
    else if (t.kind == TextRun::Kind::Text) t.width = m.width(t.text, size, t.style->bold);
}

// Words and the spaces between them, and a break at every newline.
void Tokenise(const std::vector<TextRun>& runs, const TextMeasure& m, std::vector<Token>& out) {
    for (const TextRun& run : runs) {
        if (run.kind != TextRun::Kind::Text) {
            Token t;
            t.kind = run.kind;
            t.iconIndex = run.iconIndex;
            t.style = &run.style;
            Measure(t, m);
            out.push_back(std::move(t));
            continue;
        }
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                Token t;
                t.kind = TextRun::Kind::LineBreak;
                t.style = &run.style;
                Measure(t, m);
                out.push_back(std::move(t));
                ++i;
                continue;
            }
            // Dropping the carriage return makes "\r\n" count as one break.
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            const bool space = s[i] == ' ' || s[i] == '\t';
            // Takes the longest stretch that is all blanks or all non-blanks: "ab  c" gives "ab",
            // two spaces, "c". Going byte by byte cannot split a UTF-8 character, since its bytes
            // never equal these ASCII ones.
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && s[j] != '\r' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
            Token t;
            t.text = s.substr(i, j - i);
            if (space) std::replace(t.text.begin(), t.text.end(), '\t', ' ');
            t.space = space;
            t.style = &run.style;
            Measure(t, m);
            out.push_back(std::move(t));
            i = j;
        }
    }
}

// Trimming also takes the spaces out of the width, so centred and right-aligned lines are placed
// by their visible part.
void CloseLine(Line& line, std::vector<Line>& lines, const TextStyle& fallback, const TextMeasure& m) {
    // Spaces at the end of a line take no room.
    while (!line.tokens.empty() && line.tokens.back().space) {
        line.width -= line.tokens.back().width;
        line.tokens.pop_back();
    }
    line.ascent = 0;
    line.height = 0;
    for (const Token& t : line.tokens) {
        line.ascent = std::max(line.ascent, t.ascent);
        line.height = std::max(line.height, t.lineHeight);
    }
    // A line with no tokens left takes its height from the fallback style, so the empty row in
    // "a\n\nb" keeps its space.
    if (line.height <= 0) {
        line.ascent = m.ascent(fallback.size, fallback.bold);
        line.height = m.lineHeight(fallback.size, fallback.bold);
    }
    lines.push_back(std::move(line));
    // The moved-from line has unspecified contents, so it is reset before the caller goes on
    // filling it.
    line = Line{};
}

} // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutDef& def, const TextMeasure& measure) {
    TextLayoutResult result;
    std::vector<Token> tokens;
    Tokenise(runs, measure, tokens);

    static const TextStyle kDefault;
    const TextStyle* lastStyle = runs.empty() ? &kDefault : &runs.front().style;
    std::vector<Line> lines;
    Line line;
    for (Token& t : tokens) {
        lastStyle = t.style;
        if (t.kind == TextRun::Kind::LineBreak) {
            CloseLine(line, lines, *t.style, measure);
            continue;
        }
        // Half a pixel of slack absorbs rounding: in a box of 100, a line reaching 100.4 stays
        // whole and one reaching 100.6 wraps. A word wider than the box is not cut, because an
        // empty line accepts whatever comes first.
        if (def.wrap && !t.space && !line.tokens.empty() && line.width + t.width > def.boxWidth + 0.5f) {
            CloseLine(line, lines, *t.style, measure);
        }
        if (t.space && line.tokens.empty() && !lines.empty() && def.wrap) continue; // no spaces at a wrapped line's start
        line.width += t.width;
        line.tokens.push_back(std::move(t));
    }
    // The last line is closed even when empty, so there is at least one line, and text ending in a
    // newline gets a final blank row.
    CloseLine(line, lines, *lastStyle, measure);

    float total = 0;
    // Spacing applies between lines, not after the last: three lines of 20 at spacing 1.5 make 30
    // + 30 + 20 = 80.
    for (size_t i = 0; i < lines.size(); ++i) total += lines[i].height * (i + 1 < lines.size() ? def.lineSpacing : 1.0f);
    float y = 0;
    // Text taller than the box gives a negative y and sticks out equally at both ends: box 100 and
    // total 140 start at -20.
    if (def.vertical == VerticalAlign::Middle) y = (def.boxHeight - total) * 0.5f;
    else if (def.vertical == VerticalAlign::Bottom) y = def.boxHeight - total;

    for (const Line& l : lines) {
        float x = 0;
        if (def.horizontal == HorizontalAlign::Center) x = (def.boxWidth - l.width) * 0.5f;
        else if (def.horizontal == HorizontalAlign::Right) x = def.boxWidth - l.width;
        const float lineStartX = x;
        for (const Token& t : l.tokens) {
            // Lowers smaller text onto the shared baseline: with a line ascent of 28, a piece of
            // ascent 14 starts 14 below the line's top.
            const float top = y + l.ascent - t.ascent;
            // Words and spaces of one style on one line become one piece to draw.
            if (t.kind == TextRun::Kind::Text && !result.runs.empty()) {
                PlacedRun& prev = result.runs.back();
                if (prev.kind == TextRun::Kind::Text && SameStyle(prev.style, *t.style) && prev.y == top &&
                    prev.x + prev.width >= x - 0.01f && prev.x + prev.width <= x + 0.01f) {
                    prev.text += t.text;
                    prev.width += t.width;
                    x += t.width;
                    continue;
                }
            }
            PlacedRun p;
            p.kind = t.kind;
            p.text = t.text;
            p.iconIndex = t.iconIndex;
            p.style = *t.style;
            p.x = x;
            p.y = top;
            p.width = t.width;
            p.height = t.kind == TextRun::Kind::Icon ? t.style->size : t.lineHeight;
            // Centres the icon in its font's line height: size 20 in a line height of 24 sits 2
            // pixels lower.
            if (p.kind == TextRun::Kind::Icon) p.y = y + l.ascent - t.ascent + (t.lineHeight - p.height) * 0.5f;
            result.runs.push_back(std::move(p));
            x += t.width;
        }
        result.width = std::max(result.width, x - lineStartX);
        y += l.height * def.lineSpacing;
    }
    result.height = total;
    return result;
}

} // namespace desktop
