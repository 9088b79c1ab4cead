/*
 * Turns a label's text into styled runs and measures it for layout. Measure hands the label to the
 * installed measurer, or to EstimateSize when there is none, and both preferred sizes go through
 * it. One measurer serves all labels, so replacing it affects them all.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>

#include "platform/ui/RectTransform.hpp"

namespace ui {
namespace {
Text::Measurer& TheMeasurer() {
    static Text::Measurer m;
    return m;
}

// In UTF-8, the bytes after a character's first have the top bits 10: in 0xC3 0xA9 the second
// masks to 0x80, so the pair counts as one character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

RichText::Style BaseStyle(const Text& t) {
    RichText::Style s;
    s.color = t.color;
    s.size = t.fontSize;
    s.bold = (t.fontStyle & FontStyles::Bold) != 0;
    s.italic = (t.fontStyle & FontStyles::Italic) != 0;
    return s;
}
} // namespace

void Text::Runs(std::vector<TextRun>& out) const { RichText::Parse(text, BaseStyle(*this), out, richText); }

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> out;
    Runs(out);
    return out;
}

std::string Text::PlainText() const {
    if (!richText) return text;
    return RichText::StripTags(text);
}

void Text::SetMeasurer(Measurer measurer) { TheMeasurer() = std::move(measurer); }

engine::Vector2 Text::Measure(float maxWidth) const {
    const Measurer& m = TheMeasurer();
    return m ? m(*this, maxWidth) : EstimateSize(*this, maxWidth);
}

engine::Vector2 Text::EstimateSize(const Text& t, float maxWidth) {
    float width = 0, lineWidth = 0, lineHeight = 0, height = 0;
    auto endLine = [&] {
        width = std::max(width, lineWidth);
        height += (lineHeight > 0 ? lineHeight : t.fontSize) * 1.2f;
        lineWidth = 0;
        lineHeight = 0;
    };
    auto advance = [&](float w, float size) {
        // Wraps between characters, not at words: at size 36 and maxWidth 50, a third 18-unit
        // character would reach 54 and so starts a new line. The lineWidth test keeps an oversized
        // first item from leaving an empty line before it.
        if (maxWidth > 0 && t.enableWordWrapping && lineWidth > 0 && lineWidth + w > maxWidth) endLine();
        lineWidth += w;
        lineHeight = std::max(lineHeight, size);
    };
    // Layout measures texts every frame: keep the runs between calls.
    static std::vector<TextRun> runs;
    t.Runs(runs);
    for (const TextRun& r : runs) {
        if (r.lineBreak) {
            endLine();
        } else if (r.isSprite()) {
            advance(r.size, r.size);
        } else {
            for (char c : r.text)
                if (!IsContinuationByte(c)) advance(r.size * 0.5f, r.size);
        }
    }
    // Closes the last line, so a text without runs still gets one line: 36 * 1.2 = 43.2 high at
    // size 36.
    endLine();
    return {width, height};
}

float Text::preferredWidth() const { return Measure(0).x; }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height depends on the rectangle's current width, so that must be settled first; 0 turns
    // wrapping off.
    const float w = rt && enableWordWrapping ? rt->rect().width : 0.0f;
    return Measure(w).y;
}

} // namespace ui
