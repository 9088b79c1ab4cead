#pragma once
// A text label. The text is kept verbatim, rich-text tags included
// ("Main pertandingan baru 3 <size=60><sprite=1></size>"); RichText reads the
// tags when the text is drawn or measured.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RichText.hpp"

namespace ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// What happens to text that does not fit its rectangle.
enum class TextOverflow { Overflow, Ellipsis, Truncate, Masking };
/// Bits of Text::fontStyle.
namespace FontStyles {
constexpr unsigned Normal = 0;
constexpr unsigned Bold = 1u << 0;
constexpr unsigned Italic = 1u << 1;
constexpr unsigned Underline = 1u << 2;
constexpr unsigned UpperCase = 1u << 3;
} // namespace FontStyles

class Text : public Graphic {
public:
    std::string text;
    /// Canvas units.
    float fontSize = 36.0f;
    /// The desktop fits the size between fontSizeMin and fontSizeMax.
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    TextOverflow overflow = TextOverflow::Overflow;
    bool enableWordWrapping = true;
    /// False shows the tags as typed.
    bool richText = true;
    unsigned fontStyle = FontStyles::Normal;
    /// A font key; empty for the default font.
    std::string font;
    /// Extra space, in font units (hundredths of the size), as the desktop reads it.
    float lineSpacing = 0.0f;
    float characterSpacing = 0.0f;

    void SetText(std::string value) { text = std::move(value); }
    /// The runs to draw (one plain run when richText is off).
    std::vector<TextRun> Runs() const;
    void Runs(std::vector<TextRun>& out) const;
    /// The text as it shows, without markup.
    std::string PlainText() const;

    /// Size the text wants: unwrapped width, and height when wrapped to the
    /// rectangle's width. Measured by the installed measurer.
    float preferredWidth() const;
    float preferredHeight() const;

    /// Measures the text laid out within `maxWidth` (<= 0: no wrapping), in
    /// canvas units. The desktop installs one backed by its fonts; the default
    /// estimates half the size per character and 1.2 times the size per line.
    using Measurer = std::function<engine::Vector2(const Text& text, float maxWidth)>;
    static void SetMeasurer(Measurer measurer);
    engine::Vector2 Measure(float maxWidth) const;
    static engine::Vector2 EstimateSize(const Text& text, float maxWidth);
};

} // namespace ui
