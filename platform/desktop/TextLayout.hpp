#pragma once
// Lays rich text out in a box: runs of styled text and inline icons, broken
// into lines at line breaks and (when wrapping) between words, aligned in the
// box. Measuring is handed in, so the layout itself needs no fonts and the
// front-end can cache what it returns.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"

namespace desktop {

struct TextStyle {
    engine::Color color = engine::Color::black();
    bool ownColor = false; // false: drawn in the text's own colour
    float size = 14.0f;    // pixels
    bool bold = false;
    bool italic = false;
};

/// A piece of rich text after the tags were read.
struct TextRun {
    enum class Kind { Text, Icon, LineBreak };
    Kind kind = Kind::Text;
    std::string text;     // Text only
    int iconIndex = -1;   // Icon only: `<sprite=N>`
    TextStyle style;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutDef {
    float boxWidth = 0;   // pixels
    float boxHeight = 0;
    bool wrap = true;     // false: lines only break where the text says
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1.0f;
};

/// Sizes of text in a font: width of a string, and the font's ascent and line
/// height, all in pixels.
struct TextMeasure {
    std::function<float(const std::string& text, float size, bool bold)> width;
    std::function<float(float size, bool bold)> ascent;
    std::function<float(float size, bool bold)> lineHeight;
};

/// One placed piece, relative to the box's top-left corner.
struct PlacedRun {
    TextRun::Kind kind = TextRun::Kind::Text;
    std::string text;
    int iconIndex = -1;
    TextStyle style;
    float x = 0;
    float y = 0; // top of the piece
    float width = 0;
    float height = 0;
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    float width = 0;  // widest line
    float height = 0; // all lines
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutDef& def, const TextMeasure& measure);

} // namespace desktop
