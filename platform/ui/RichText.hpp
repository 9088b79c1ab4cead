#pragma once
// The rich-text markup of texts, parsed into runs for drawing and measuring.
// The text itself is always kept verbatim; this only reads it.
//
// Understood: <b> <i> <u> <s>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> and
// the short <#RRGGBB>, <alpha=#AA>, <size=N> (N, Npx, N%, +N, -N; % and +/-
// against the text's font size), <sprite=N>, <sprite index=N>,
// <sprite name="x">, <br>, a line feed, the two characters \n, and
// <noparse>...</noparse> (everything inside shows as typed); each with its
// closing tag. Tags that only place or space text (align, font, link,
// line-height, margin, ...) are consumed without effect. Any other tag, and a
// '<' without a '>', shows as text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.hpp"

namespace ui {

/// A stretch of text in one style, an inline sprite, or a line break.
struct TextRun {
    std::string text;          // UTF-8; empty for a sprite or a line break
    engine::Color color;
    float size = 0.0f;         // font size in canvas units
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int spriteIndex = -1;      // an inline sprite (by index) when >= 0
    std::string spriteName;    // an inline sprite by name, when not empty
    bool lineBreak = false;

    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

class RichText {
public:
    struct Style {
        engine::Color color = engine::Color::white();
        float size = 36.0f;
        bool bold = false;
        bool italic = false;
    };

    static std::vector<TextRun> Parse(std::string_view text, const Style& base);
    /// Into a reused vector (no allocation once it has grown). Without
    /// `markup` only line feeds break the text: tags show as typed.
    static void Parse(std::string_view text, const Style& base, std::vector<TextRun>& out, bool markup = true);
    /// What shows, without markup: runs joined, "\n" for line breaks, sprites left out.
    static std::string StripTags(std::string_view text);
    /// Wraps text from outside (player names, server messages) so that it
    /// shows exactly as typed in a rich-text field.
    static std::string Escape(std::string_view plain);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
    static bool ParseColor(std::string_view value, engine::Color& out);
};

} // namespace ui
