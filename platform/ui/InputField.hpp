#pragma once
// A one-line (or multi-line) text entry. A click focuses it; while focused it
// takes the text typed in each frame (engine::Input::inputString()), where
// '\b' deletes the last character and a line feed or carriage return submits
// (or, with MultiLineNewline, starts a new line); the Backspace and Return
// keys do the same. Typing appends at the end of the text.
//
// Every change, typed or set, goes through the content type's character
// rules and the character limit (counted in characters, not bytes), and runs
// onValueChanged once per character. Losing focus (a press elsewhere, a
// submit, deactivation) runs onEndEdit; a submit runs onSubmit first. The
// label shows the text verbatim (rich text off, masked for passwords); the
// placeholder is enabled while the text is empty.
#include <string>
#include <string_view>

#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace ui {

enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable {
public:
    /// The label that shows the text.
    engine::Handle<Text> textComponent;
    /// Shown (enabled) while the text is empty.
    engine::Handle<Graphic> placeholder;
    /// Characters; 0 for no limit.
    int characterLimit = 0;
    /// The characters allowed (see Validate in the source for each type).
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    /// Focusable, but typing changes nothing.
    bool readOnly = false;
    /// Shown for each character of a password or pin.
    char asteriskChar = '*';

    /// Each run with the whole text.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
    /// When it becomes, or stops being, the selected object.
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;

    const std::string& text() const { return text_; }
    /// Applies the rules; onValueChanged runs when the result differs.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

    /// Taking typed text.
    bool isFocused() const { return focused_; }
    /// Focuses it (and makes it the selected object).
    void ActivateInputField();
    /// Ends editing: onEndEdit when it was focused.
    void DeactivateInputField();

    /// Handles typed text as a frame's input would.
    void ProcessTyped(std::string_view typed);
    void Backspace();
    void Submit();
    bool isPasswordField() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }
    /// What the label shows.
    std::string DisplayText() const;

    unsigned HandledPointerEvents() const override {
        return PointerEvents::Down | PointerEvents::Up | PointerEvents::Click;
    }
    /// Focus comes with the click, so a drag across a list of fields only scrolls.
    bool SelectsOnPointerDown() const override { return false; }
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Assign(std::string_view value, bool notify);
    /// The character to add for `cp` after the current text, or 0 to refuse it.
    char32_t Validate(char32_t cp) const;
    bool AppendCodePoint(char32_t cp);
    int CharacterCount() const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

} // namespace ui
