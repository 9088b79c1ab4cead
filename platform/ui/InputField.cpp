/*
 * Turns typed or assigned UTF-8 into a field's text, one code point at a time. Typed input comes
 * through Update and ProcessTyped, which act only while focused_ is set and pass characters to
 * Backspace, Submit or AppendCodePoint; set text goes through Assign. Both routes ask Validate,
 * which judges a character against text_ as built so far, so characters must be handled in order.
 * The label is refreshed before onValueChanged runs, so listeners find the two in step.
 */
#include "platform/ui/InputField.hpp"

#include "platform/engine/Input.hpp"

namespace ui {
namespace {

// Decodes UTF-8; malformed bytes are skipped.
template <class Fn>
void ForEachCodePoint(std::string_view s, Fn fn) {
    // The callback returns false to stop the walk. The lead byte gives the length and the top
    // bits, and each continuation byte adds six more: E2 82 AC starts as 0x02, becomes 0x82, then
    // 0x20AC.
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            len = 1;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07;
        } else {
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(len) > s.size()) break;
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Step over the lead byte alone, so that a valid character starting right after it is
            // still read.
            ++i;
            continue;
        }
        i += static_cast<size_t>(len);
        if (!fn(cp)) return;
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Returns 0 for an empty string, which Validate takes as the start of the text. Otherwise it backs
// up over continuation bytes to the lead byte, so only the final character is decoded.
char32_t LastCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    char32_t last = 0;
    ForEachCodePoint(std::string_view(s).substr(i), [&](char32_t cp) {
        last = cp;
        return false;
    });
    return last;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
// Letters beyond ASCII count as letters (names in any script).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

} // namespace

// Callers must store the returned value, not their own cp, since Name may change its case.
char32_t InputField::Validate(char32_t cp) const {
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom: return cp;
    case ContentType::IntegerNumber:
        if (IsDigit(cp) || (cp == '-' && text_.empty())) return cp;
        return 0;
    case ContentType::DecimalNumber:
        if (IsDigit(cp) || (cp == '-' && text_.empty())) return cp;
        if (cp == '.' && text_.find('.') == std::string::npos) return cp;
        return 0;
    case ContentType::Pin: return IsDigit(cp) ? cp : 0;
    case ContentType::Alphanumeric: return IsDigit(cp) || IsAsciiLetter(cp) ? cp : 0;
    case ContentType::Name: {
        // Typing "mary ANN" gives "Mary Ann". A capital after an apostrophe is kept, as in
        // "O'Brien", but a small letter there is not raised. Letters outside ASCII keep their
        // case.
        const char32_t prev = LastCodePoint(text_);
        if (IsLetter(cp)) {
            // Capital at the start of each word, small letters inside it.
            if (IsLower(cp) && (prev == 0 || prev == ' ')) return cp - 'a' + 'A';
            if (IsUpper(cp) && prev != 0 && prev != ' ' && prev != '\'') return cp - 'A' + 'a';
            return cp;
        }
        if (cp == '\'') return prev != 0 && prev != ' ' && prev != '\'' && text_.find('\'') == std::string::npos ? cp : 0;
        if (cp == ' ') return prev != 0 && prev != ' ' && prev != '\'' ? cp : 0;
        return 0;
    }
    case ContentType::EmailAddress: {
        if (IsDigit(cp) || IsAsciiLetter(cp)) return cp;
        if (cp == '@') return text_.find('@') == std::string::npos ? cp : 0;
        static constexpr std::string_view kSpecial = "!#$%&'*+-/=?^_`{|}~";
        // The range check must come before the cast: U+0121 cut to one byte would be 0x21 and
        // match '!'.
        if (cp < 0x80 && kSpecial.find(static_cast<char>(cp)) != std::string_view::npos) return cp;
        if (cp == '.') return LastCodePoint(text_) != '.' ? cp : 0;
        return 0;
    }
    }
    return 0;
}

// Counts the bytes that are not continuation bytes, so a two-byte character such as U+00E9 counts
// as 1.
int InputField::CharacterCount() const {
    int n = 0;
    for (char c : text_)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool InputField::AppendCodePoint(char32_t cp) {
    // readOnly is checked here and in Backspace but not in Assign, so code can still set the text.
    if (readOnly) return false;
    if (characterLimit > 0 && CharacterCount() >= characterLimit) return false;
    // A newline is decided by the line type alone and skips Validate, which would refuse it for
    // types such as Pin.
    if (cp == '\n') {
        if (lineType != LineType::MultiLineNewline) return false;
    } else if (IsControl(cp)) {
        return false;
    } else if ((cp = Validate(cp)) == 0) {
        return false;
    }
    AppendUtf8(text_, cp);
    UpdateLabel();
    onValueChanged.Invoke(text_);
    return true;
}

void InputField::Assign(std::string_view value, bool notify) {
    const std::string old = text_;
    text_.clear();
    int count = 0;
    ForEachCodePoint(value, [&](char32_t cp) {
        if (characterLimit > 0 && count >= characterLimit) return false;
        // Unlike typing, setting text accepts a newline for MultiLineSubmit too. A carriage return
        // is dropped as a control character, so CR LF leaves at most one newline.
        if (cp == '\n') {
            if (lineType == LineType::SingleLine) return true;
        } else if (IsControl(cp)) {
            return true;
        } else if ((cp = Validate(cp)) == 0) {
            return true;
        }
        AppendUtf8(text_, cp);
        ++count;
        return true;
    });
    UpdateLabel();
    // One event covers the whole assignment, and the comparison follows the filtering: setting
    // "12a" on an IntegerNumber field that holds "12" runs nothing.
    if (notify && text_ != old) onValueChanged.Invoke(text_);
}

void InputField::ProcessTyped(std::string_view typed) {
    if (!focused_) return;
    bool lastWasCr = false;
    ForEachCodePoint(typed, [&](char32_t cp) {
        const bool crlf = lastWasCr && cp == '\n';
        lastWasCr = cp == '\r';
        // The CR has already submitted or started a line, so the LF after it must not do so again.
        if (crlf) return true;
        if (cp == '\b') {
            Backspace();
            // A submit or a listener may end the focus, and the rest of the typed text is then
            // dropped.
            return focused_;
        }
        if (cp == '\n' || cp == '\r') {
            if (lineType == LineType::MultiLineNewline) AppendCodePoint('\n');
            else Submit();
            return focused_;
        }
        AppendCodePoint(cp);
        return focused_;
    });
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    // With the bytes 61 C3 A9 the scan moves from index 2 to 1, and the erase removes both bytes
    // of the last character, leaving no partial sequence.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Submit() {
    if (!focused_) return;
    // Listeners run while the field still has focus. If one deactivates it, the call below returns
    // early and onEndEdit does not run twice.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

std::string InputField::DisplayText() const {
    if (!isPasswordField()) return text_;
    return std::string(static_cast<size_t>(CharacterCount()), asteriskChar);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select(), because OnSelect calls this method again and should find the field
    // already focused.
    focused_ = true;
    if (!isSelected()) Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(engine::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    e.used = true;
    ActivateInputField();
}

void InputField::OnSelect() {
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    onDeselect.Invoke(text_);
}

void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = engine::Input::inputString();
    if (!typed.empty()) ProcessTyped(typed);
    // Focus is tested again because the typed text may have submitted and ended the edit.
    if (focused_ && engine::Input::GetKeyDown(engine::KeyCode::Backspace)) Backspace();
    if (focused_ && engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        if (lineType == LineType::MultiLineNewline) AppendCodePoint('\n');
        else Submit();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->richText = false;
        label->text = DisplayText();
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

} // namespace ui
