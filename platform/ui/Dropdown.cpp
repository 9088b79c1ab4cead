/*
 * Keeps a chosen index in step with its caption and builds the open list on demand. Each change of
 * index goes through Set, which clamps, refreshes the caption and then notifies if asked. Show
 * creates two objects, a blocker and a list of row buttons, whose click listeners call back into
 * Hide and SetValue. The handle to the list doubles as the open state, so Hide must reset it as
 * well as destroy the objects.
 */
#include "platform/ui/Dropdown.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIObject.hpp"

namespace ui {
namespace {
// Above every canvas a screen normally uses.
constexpr int kListSortingOrder = 30000;
} // namespace

void Dropdown::Set(int index, bool notify) {
    const int count = static_cast<int>(options.size());
    // With 3 options, 7 becomes 2 and -1 becomes 0; with no options the index is 0.
    index = count == 0 ? 0 : (index < 0 ? 0 : (index >= count ? count - 1 : index));
    if (index == value_) {
        // The same index still refreshes the caption, as the option behind it may have changed,
        // but nobody is notified.
        RefreshShownValue();
        return;
    }
    value_ = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    // The choice stays put, but the first options added turn index 0 into a real one, so the
    // caption may change.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set without an event: onValueChanged does not fire when the options are cleared.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* t = captionText.Get()) t->text = has ? options[static_cast<size_t>(value_)].text : std::string();
    if (Image* i = captionImage.Get()) {
        i->sprite = has ? options[static_cast<size_t>(value_)].image : std::string();
        // An option without a sprite key turns the caption image off, and a later one with a key
        // turns it on again.
        i->SetEnabled(!i->sprite.empty());
    }
}

void Dropdown::Show() {
    if (isExpanded() || !isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Canvas* root = canvas->rootCanvas();
    // The listeners below hold a handle and not a bare pointer, so a click does nothing once the
    // dropdown is gone.
    engine::Handle<Dropdown> self(this);

    // The blocker closes the list on a touch anywhere else.
    engine::GameObject* blocker = CreateUIObject("Blocker", root->transform(), RectSpec::Stretch());
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    // One below the list, so the rows are hit before the blocker.
    blockerCanvas->sortingOrder = kListSortingOrder - 1;
    // Invisible, but a raycast hits only objects that have a graphic.
    blocker->AddComponent<Image>()->color = engine::Color::clear();
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });

    const float height = itemHeight * static_cast<float>(options.size());
    // Hangs from the dropdown's lower edge at its full width. Three rows of 60 units make it 180
    // high, with row 2 starting at -120.
    engine::GameObject* list = CreateUIObject("Dropdown List", transform(),
                                      {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 1}, .sizeDelta = {0, height}});
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    list->AddComponent<Image>();
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string name = "Item " + std::to_string(i) + ": " + options[i].text;
        Button* row = CreateButton(name, list->transform(),
                                   {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                    .anchoredPosition = {0, -itemHeight * static_cast<float>(i)}, .sizeDelta = {0, itemHeight}},
                                   {}, options[i].text);
        if (Text* label = row->GetComponentInChildren<Text>()) label->fontSize = itemFontSize;
        const int index = static_cast<int>(i);
        row->onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // Closes first, so listeners of onValueChanged already find the list closed.
                d->Hide();
                d->SetValue(index);
            }
        });
    }
    list_ = list;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    if (engine::GameObject* l = list_.Get()) engine::GameObject::Destroy(l);
    if (engine::GameObject* b = blocker_.Get()) engine::GameObject::Destroy(b);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(engine::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Marks the click as acted on, which EventSystem::ClickAt reports; a dropdown that cannot be
    // used leaves it unmarked.
    e.used = true;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker sits under the root canvas and not under the dropdown, so it has to be removed
    // here.
    Hide();
}

} // namespace ui
