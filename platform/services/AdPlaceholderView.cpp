#include "platform/services/AdPlaceholderView.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIObject.hpp"

namespace services {

namespace {

constexpr int kAdSortingOrder = 30000;  // above every screen of the game

// The canvas has no parent and is marked to outlive scene loads, so it stays until one of the
// functions below destroys it.
ui::Canvas* AdCanvas(std::string name) {
    ui::Canvas* canvas = ui::CreateCanvas(std::move(name), nullptr, {.sortingOrder = kAdSortingOrder, .overrideSorting = true});
    engine::GameObject::DontDestroyOnLoad(canvas->gameObject());
    return canvas;
}

} // namespace

void AdPlaceholderView::ShowFullscreen(AdFormat format, const std::string& adUnitId, std::function<void()> onClosed) {
    ui::Canvas* canvas = AdCanvas("AdPlaceholder");
    ui::CreateImage("Backdrop", canvas->transform(), ui::RectSpec::Stretch(), {.color = engine::Color::FromBytes(20, 24, 40)});
    const char* kind = format == AdFormat::Rewarded ? "Video berhadiah" : "Iklan layar penuh";
    ui::CreateText("TxtAd", canvas->transform(), {.anchoredPosition = {0, 80}, .sizeDelta = {640, 200}},
                   {.text = std::string(kind) + "\n" + adUnitId, .fontSize = 40});
    ui::Button* close = ui::CreateButton("BtnCloseAd", canvas->transform(),
                                         {.anchoredPosition = {0, -160}, .sizeDelta = {320, 90}},
                                         {.color = engine::Color::FromBytes(250, 190, 40)}, "Tutup");
    engine::Handle<engine::GameObject> panel(canvas->gameObject());
    // The handler owns the callback and refers to the panel through a handle. If the panel is
    // already gone, neither the destroy nor the callback runs, so a late press cannot report a
    // second close.
    close->onClick.AddListener([panel, onClosed = std::move(onClosed)] {
        if (!panel) return;
        engine::GameObject::Destroy(panel.Get());
        if (onClosed) onClosed();
    });
}

void AdPlaceholderView::SetBannerVisible(const std::string& adUnitId, bool visible) {
    // The name is the banner's only key, so showing and hiding must build it the same way.
    const std::string name = "AdBanner_" + adUnitId;
    engine::GameObject* existing = engine::GameObject::Find(name);
    if (!visible) {
        if (existing) engine::GameObject::Destroy(existing);
        return;
    }
    // Repeated show calls for one unit keep the first strip instead of stacking another.
    if (existing) return;
    ui::Canvas* canvas = AdCanvas(name);
    ui::Image* strip = ui::CreateImage("Strip", canvas->transform(),
                                       {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                        .sizeDelta = {640, 100}},
                                       {.color = engine::Color::FromBytes(60, 60, 70), .raycastTarget = false});
    ui::CreateText("TxtBanner", strip->transform(), ui::RectSpec::Stretch(8), {.text = "Iklan banner", .fontSize = 30});
}

} // namespace services
