/*
 * Turns marked-up text into a flat list of runs, each a stretch of text in one style, a sprite or
 * a line break. Parser scans the bytes once: a tag it accepts changes the current style or adds a
 * run, and one it refuses shows as text. Colours and sizes nest on small fixed stacks, bold and
 * the like are counters, and alpha is a single override. Characters join the last run while the
 * style is the same. StripTags reads the same runs, and Escape relies on how the parser treats
 * noparse, so a change to tag handling affects both.
 */
#include "platform/ui/RichText.hpp"

#include <array>
#include <charconv>

namespace ui {

using engine::Color;

namespace {

// Folds ASCII letters only, whatever the locale; the bytes of a UTF-8 sequence pass through
// unchanged.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = ToLower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The whole string must be a number: "12x" and " 12" fail, and so does a leading plus, which
// from_chars does not take.
bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Needs the same quote at both ends and at least two characters, so a lone quote stays as text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Splits "name=value key=value ..." into the name, its value and the rest.
struct Tag {
    std::string_view name;
    std::string_view value;
    std::string_view attributes;
    bool closing = false;
};

// Takes one value off the front of rest and leaves what follows. A quoted value may hold spaces:
// from "big coin" index=2 it returns big coin and leaves index=2 with its leading space. A quote
// that is not closed runs to the end and keeps its quote mark.
std::string_view TakeValue(std::string_view& rest) {
    size_t end = 0;
    if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
        const size_t close = rest.find(rest[0], 1);
        end = close == std::string_view::npos ? rest.size() : close + 1;
    } else {
        end = rest.find(' ');
        if (end == std::string_view::npos) end = rest.size();
    }
    std::string_view v = rest.substr(0, end);
    rest.remove_prefix(end);
    return Unquote(v);
}

// The name ends at the first '=' or space. So color=#F00 gives a name and a value, while sprite
// index=3 gives a name, an empty value and the attributes " index=3".
Tag SplitTag(std::string_view body) {
    Tag t;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    size_t n = 0;
    while (n < body.size() && body[n] != '=' && body[n] != ' ') ++n;
    t.name = body.substr(0, n);
    std::string_view rest = body.substr(n);
    if (!rest.empty() && rest[0] == '=') {
        rest.remove_prefix(1);
        t.value = TakeValue(rest);
    }
    t.attributes = rest;
    return t;
}

// The value of `key` among " key=value" attributes.
bool Attribute(std::string_view attrs, std::string_view key, std::string_view& out) {
    while (!attrs.empty()) {
        while (!attrs.empty() && attrs[0] == ' ') attrs.remove_prefix(1);
        size_t n = 0;
        while (n < attrs.size() && attrs[n] != '=' && attrs[n] != ' ') ++n;
        const std::string_view k = attrs.substr(0, n);
        attrs.remove_prefix(n);
        std::string_view v;
        if (!attrs.empty() && attrs[0] == '=') {
            attrs.remove_prefix(1);
            v = TakeValue(attrs);
        }
        // The first match wins when a key is repeated. A key without '=' counts as found, with an
        // empty value.
        if (IEquals(k, key)) {
            out = v;
            return true;
        }
        if (n == 0 && !attrs.empty()) attrs.remove_prefix(1);
    }
    return false;
}

// Tags that place or space text; the runs carry none of that.
bool IsLayoutTag(std::string_view name) {
    // The array size must match the list: left too large, it would hold empty names, and a tag
    // with an empty name would then be swallowed instead of shown.
    static constexpr std::array<std::string_view, 27> kNames{
        "align", "font", "link", "line-height", "line-indent", "margin", "indent", "pos", "space",
        "width", "voffset", "cspace", "mspace", "mark", "sup", "sub", "lowercase", "uppercase",
        "allcaps", "smallcaps", "nobr", "style", "gradient", "rotate", "page", "material", "font-weight"};
    for (std::string_view k : kNames)
        if (IEquals(name, k)) return true;
    return false;
}

// Colours or sizes nested deeper than this are counted but not stored; see Push.
constexpr size_t kStackDepth = 16;

class Parser {
public:
    Parser(const RichText::Style& base, std::vector<TextRun>& out, bool markup) : base_(base), out_(out), markup_(markup) {}

    // Works byte by byte. Style changes only at tags, which are ASCII, so the bytes of one UTF-8
    // character end up in the same run.
    void Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '<' && markup_) {
                const size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && HandleTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
                // Only the '<' itself becomes text and scanning goes on right after it. In "<x<b>"
                // the first '<' and the x show, and the b tag still works.
                Append(c);
                ++i;
                continue;
            }
            if (c == '\n') {
                LineBreak();
                ++i;
                continue;
            }
            // Dropped, so that CR LF gives one line break and not two.
            if (c == '\r') {
                ++i;
                continue;
            }
            if (c == '\\' && markup_ && !noparse_ && i + 1 < text.size() && text[i + 1] == 'n') {
                LineBreak();
                i += 2;
                continue;
            }
            Append(c);
            ++i;
        }
        // Cuts off runs left from an earlier parse into the same vector. Until here out_ may hold
        // more entries than used_, so used_ and not out_.size() is the count.
        out_.resize(used_);
    }

private:
    // Returns true when the tag is consumed, false when its '<' is to show as text. A branch that
    // returns false must not have changed the style or added a run.
    bool HandleTag(std::string_view body) {
        if (body.empty()) return false;
        const Tag tag = SplitTag(body);
        if (noparse_) {
            if (tag.closing && IEquals(tag.name, "noparse") && tag.value.empty()) {
                noparse_ = false;
                return true;
            }
            return false;
        }
        // SplitTag puts a short colour in the name, since no '=' comes before it. It shares the
        // stack of the color tag, so a closing color tag ends it.
        if (!tag.closing && !tag.name.empty() && tag.name[0] == '#') {
            Color c;
            if (!RichText::ParseColor(tag.name, c)) return false;
            Push(colors_, colorDepth_, c);
            return true;
        }
        const std::string_view n = tag.name;
        if (IEquals(n, "b")) return Flag(bold_, tag.closing);
        if (IEquals(n, "i")) return Flag(italic_, tag.closing);
        if (IEquals(n, "u")) return Flag(underline_, tag.closing);
        if (IEquals(n, "s")) return Flag(strike_, tag.closing);
        if (IEquals(n, "noparse")) {
            // A closing tag with nothing open is swallowed, not shown.
            if (tag.closing) return true;
            noparse_ = true;
            return true;
        }
        if (IEquals(n, "br") || IEquals(n, "br/")) {
            if (tag.closing) return false;
            LineBreak();
            return true;
        }
        if (IEquals(n, "color")) {
            if (tag.closing) {
                Pop(colorDepth_);
                return true;
            }
            Color c;
            if (!RichText::ParseColor(tag.value, c)) return false;
            Push(colors_, colorDepth_, c);
            return true;
        }
        // Not a stack: a later alpha replaces the earlier one, and closing goes back to the
        // colour's own alpha. The value #80 is 8 * 16 + 0 = 128, about 0.5.
        if (IEquals(n, "alpha")) {
            if (tag.closing) {
                alpha_ = -1;
                return true;
            }
            if (tag.value.size() != 3 || tag.value[0] != '#') return false;
            const int hi = HexDigit(tag.value[1]), lo = HexDigit(tag.value[2]);
            if (hi < 0 || lo < 0) return false;
            alpha_ = static_cast<float>(hi * 16 + lo) / 255.0f;
            return true;
        }
        if (IEquals(n, "size")) {
            if (tag.closing) {
                Pop(sizeDepth_);
                return true;
            }
            float size = 0;
            if (!ParseSize(tag.value, size)) return false;
            Push(sizes_, sizeDepth_, size);
            return true;
        }
        if (IEquals(n, "sprite")) {
            if (tag.closing) return false;
            return Sprite(tag);
        }
        if (IsLayoutTag(n)) return true;
        return false;
    }

    // With a base size of 36, "24px" gives 24, "+4" gives 40, "-4" gives 32 and "50%" gives 18. A
    // percentage is of the base size and not of the enclosing size tag, and a sign before it only
    // sets its sign.
    bool ParseSize(std::string_view v, float& out) const {
        if (v.empty()) return false;
        bool relative = false;
        float sign = 1;
        if (v[0] == '+' || v[0] == '-') {
            relative = true;
            sign = v[0] == '-' ? -1.0f : 1.0f;
            v.remove_prefix(1);
        }
        bool percent = false;
        // The length test leaves a bare "px" whole, so that it fails as a number.
        if (v.size() > 2 && IEquals(v.substr(v.size() - 2), "px")) v.remove_suffix(2);
        else if (!v.empty() && v.back() == '%') {
            percent = true;
            v.remove_suffix(1);
        }
        float value = 0;
        if (!ParseFloat(v, value)) return false;
        if (percent) out = base_.size * sign * value / 100.0f;
        else if (relative) out = base_.size + sign * value;
        else out = value;
        // A large reduction, such as "-50" on 36, stops at zero.
        if (out < 0) out = 0;
        return true;
    }

    // An index attribute is preferred to a name, and both to the tag's own value, which must be
    // digits. All refusals come before NewRun, so a refused tag leaves no empty run behind.
    bool Sprite(const Tag& tag) {
        int index = -1;
        std::string_view name;
        std::string_view attr;
        if (Attribute(tag.attributes, "index", attr)) {
            if (!IsDigits(attr)) return false;
            std::from_chars(attr.data(), attr.data() + attr.size(), index);
        } else if (Attribute(tag.attributes, "name", attr)) {
            if (attr.empty()) return false;
            name = attr;
        } else if (IsDigits(tag.value)) {
            std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), index);
        } else {
            return false;
        }
        TextRun& r = NewRun();
        r.spriteIndex = index;
        r.spriteName.assign(name);
        return true;
    }

    // Counts depth, so that with two nested bold tags the first closing tag leaves the text bold.
    // Surplus closing tags do nothing.
    bool Flag(int& depth, bool closing) {
        if (closing) {
            if (depth > 0) --depth;
        } else {
            ++depth;
        }
        return true;
    }

    // Depth grows even when the stack is full, so each closing tag still pairs with its own
    // opening tag. A 17th nested colour is not stored and the 16th stays in use until both are
    // closed.
    template <class T>
    static void Push(std::array<T, kStackDepth>& stack, size_t& depth, T value) {
        if (depth < kStackDepth) stack[depth] = value;
        ++depth;
    }
    static void Pop(size_t& depth) {
        if (depth > 0) --depth;
    }

    Color CurrentColor() const {
        Color c = colorDepth_ == 0 ? base_.color : colors_[(colorDepth_ > kStackDepth ? kStackDepth : colorDepth_) - 1];
        // The override also applies to colours opened after the alpha tag.
        if (alpha_ >= 0) c.a = alpha_;
        return c;
    }
    float CurrentSize() const {
        return sizeDepth_ == 0 ? base_.size : sizes_[(sizeDepth_ > kStackDepth ? kStackDepth : sizeDepth_) - 1];
    }

    // Reuses an old entry where there is one, keeping its string buffers, so every field must be
    // set again here. The result is a plain text run, which callers turn into a sprite or a break.
    // The reference holds only until the next call, because the vector may grow.
    TextRun& NewRun() {
        if (used_ == out_.size()) out_.emplace_back();
        TextRun& r = out_[used_++];
        r.text.clear();
        r.spriteName.clear();
        r.color = CurrentColor();
        r.size = CurrentSize();
        r.bold = bold_ > 0 || base_.bold;
        r.italic = italic_ > 0 || base_.italic;
        r.underline = underline_ > 0;
        r.strikethrough = strike_ > 0;
        r.spriteIndex = -1;
        r.lineBreak = false;
        return r;
    }

    void Append(char c) {
        if (used_ > 0) {
            TextRun& last = out_[used_ - 1];
            // These tests mirror what NewRun sets; a style field added there must be compared here
            // too, or text of different styles would merge. Because the style is compared and not
            // the tags, an empty bold pair between two letters does not split them.
            if (!last.lineBreak && !last.isSprite() && last.color == CurrentColor() && last.size == CurrentSize() &&
                last.bold == (bold_ > 0 || base_.bold) && last.italic == (italic_ > 0 || base_.italic) &&
                last.underline == (underline_ > 0) && last.strikethrough == (strike_ > 0)) {
                last.text.push_back(c);
                return;
            }
        }
        NewRun().text.push_back(c);
    }

    // Each break is a run of its own, so two in a row keep the blank line.
    void LineBreak() { NewRun().lineBreak = true; }

    const RichText::Style& base_;
    std::vector<TextRun>& out_;
    bool markup_;
    // Number of runs valid in this parse.
    size_t used_ = 0;
    std::array<Color, kStackDepth> colors_{};
    std::array<float, kStackDepth> sizes_{};
    size_t colorDepth_ = 0;
    size_t sizeDepth_ = 0;
    int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0;
    // Below zero means no override.
    float alpha_ = -1;
    bool noparse_ = false;
};

} // namespace

// Leaves out untouched on failure. Hex digits and names match in either case; names take no '#'.
bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        int d[8] = {};
        if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if ((d[i] = HexDigit(v[i])) < 0) return false;
        auto channel = [&](size_t i) {
            // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as 88 in
            // the long form, and F becomes 255. Without an alpha digit the colour is opaque.
            return v.size() <= 4 ? static_cast<float>(d[i] * 17) / 255.0f : static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
        };
        out = {channel(0), channel(1), channel(2), (v.size() == 4 || v.size() == 8) ? channel(3) : 1.0f};
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 8> kNamed{{{"black", Color::FromBytes(0, 0, 0)},
                                                  {"blue", Color::FromBytes(0, 0, 255)},
                                                  {"green", Color::FromBytes(0, 255, 0)},
                                                  {"orange", Color::FromBytes(255, 128, 0)},
                                                  {"purple", Color::FromBytes(160, 32, 240)},
                                                  {"red", Color::FromBytes(255, 0, 0)},
                                                  {"white", Color::FromBytes(255, 255, 255)},
                                                  {"yellow", Color::FromBytes(255, 255, 0)}}};
    for (const auto& n : kNamed)
        if (IEquals(v, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

void RichText::Parse(std::string_view text, const Style& base, std::vector<TextRun>& out, bool markup) {
    // Old contents of out are overwritten, not appended to.
    Parser(base, out, markup).Run(text);
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Style& base) {
    std::vector<TextRun> out;
    Parse(text, base, out);
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    // The default style will do, since only the text is read. Sprite runs have empty text and so
    // add nothing.
    for (const TextRun& r : Parse(text, Style{})) {
        if (r.lineBreak) plain.push_back('\n');
        else plain += r.text;
    }
    return plain;
}

std::string RichText::Escape(std::string_view plain) {
    // Inside <noparse> only its own closing tag is markup; break any copy of
    // it in the text by closing and reopening around its '<'.
    std::string out = "<noparse>";
    static constexpr std::string_view kClose = "</noparse>";
    size_t i = 0;
    while (i < plain.size()) {
        if (plain[i] == '<' && i + 1 < plain.size() && plain[i + 1] == '/') {
            // A closing noparse tag, allowing the parser's leniency on case.
            const size_t gt = plain.find('>', i);
            // Tests the name alone, which is wider than what the parser closes on; an extra split
            // shows nothing.
            if (gt != std::string_view::npos && IEquals(SplitTag(plain.substr(i + 1, gt - i - 1)).name, "noparse")) {
                // The first '<' shows as text, the pair then closes and reopens, and the loop goes
                // on with the '/' as plain text. No closing tag from the input survives whole.
                out += "<</noparse><noparse>";
                ++i;
                continue;
            }
        }
        out.push_back(plain[i]);
        ++i;
    }
    out += kClose;
    return out;
}

} // namespace ui
