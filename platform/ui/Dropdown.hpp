#pragma once
// A choice among options. A click opens the list: a row per option on its
// own canvas above the rest, and a blocker over the whole screen under it;
// clicking a row chooses it and closes the list, clicking the blocker closes
// it without a change. The rows are ordinary buttons ("Item <i>: <text>"
// under "Dropdown List"), so tests and the desktop reach them like any other.
#include <string>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace engine {
class GameObject;
}

namespace ui {

struct OptionData {
    std::string text;
    /// A sprite key; empty for none.
    std::string image;
};

class Dropdown : public Selectable {
public:
    std::vector<OptionData> options;
    /// Shows the chosen option's text and image.
    engine::Handle<Text> captionText;
    engine::Handle<Image> captionImage;
    Event<int> onValueChanged;
    /// Canvas units per row of the open list.
    float itemHeight = 60.0f;
    float itemFontSize = 32.0f;

    /// The chosen option's index.
    int value() const { return value_; }
    /// Clamped to the options; notifies on a change.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Puts the chosen option into the caption.
    void RefreshShownValue();

    bool isExpanded() const { return list_.IsValid(); }
    void Show();
    void Hide();
    /// The open list; null while closed.
    engine::GameObject* list() const { return list_.Get(); }

    unsigned HandledPointerEvents() const override {
        return PointerEvents::Down | PointerEvents::Up | PointerEvents::Click;
    }
    void OnPointerClick(engine::PointerEventData& e) override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    int value_ = 0;
    engine::Handle<engine::GameObject> list_;
    engine::Handle<engine::GameObject> blocker_;
};

} // namespace ui
