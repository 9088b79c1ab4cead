/*
 * Records what the in-app web view is asked to do and draws the current address in a panel instead
 * of a page. Init comes first, as LoadURL and EvaluateJS otherwise log a warning and do nothing.
 * LoadURL reports through two chained main-thread tasks, while SetVisibility has the panel built
 * on the first show and afterwards switches it on and off.
 */
#include "platform/services/WebViewObject.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace services {

namespace {

std::vector<std::string>& Loaded() {
    static std::vector<std::string> urls;
    return urls;
}

// Over every screen of the client.
constexpr int kPanelSortingOrder = 900;

} // namespace

void WebViewObject::Init(WebViewCallbacks callbacks, WebViewOptions options) {
    callbacks_ = std::move(callbacks);
    options_ = std::move(options);
    initialized_ = true;
}

// Kept for margins() only; ShowPanel lays out its panel without reading them.
void WebViewObject::SetMargins(int left, int top, int right, int bottom) { margins_ = {left, top, right, bottom}; }

void WebViewObject::SetTextZoom(int percent) { textZoom_ = percent; }

void WebViewObject::SetVisibility(bool visible) {
    visible_ = visible;
    if (visible) ShowPanel();
    else if (panel_) panel_->SetActive(false);
}

void WebViewObject::LoadURL(const std::string& url) {
    if (!initialized_) {
        engine::Log::Warning("WebViewObject: LoadURL before Init");
        return;
    }
    url_ = url;
    Loaded().push_back(url);
    // The text exists only once the panel has been built; before that, ShowPanel picks up url_
    // when it creates the text.
    if (address_) address_->SetText(url);
    engine::Handle<WebViewObject> self(this);
    // The handle lets a report be skipped when the view is gone by then. Loaded is posted from
    // inside the first task, so it cannot come before started, and the check is repeated because
    // the started callback may destroy the view.
    engine::MainThreadQueue::Main().Post([self, url] {
        if (self && self->callbacks_.started) self->callbacks_.started(url);
        engine::MainThreadQueue::Main().Post([self, url] {
            if (self && self->callbacks_.loaded) self->callbacks_.loaded(url);
        });
    });
}

void WebViewObject::EvaluateJS(const std::string& script) {
    if (!initialized_) {
        engine::Log::Warning("WebViewObject: EvaluateJS before Init");
        return;
    }
    scripts_.push_back(script);
}

void WebViewObject::ShowPanel() {
    if (panel_) {
        panel_->SetActive(true);
        return;
    }
    ui::Canvas* canvas = ui::CreateCanvas("WebViewPanel", transform(), {.sortingOrder = kPanelSortingOrder, .overrideSorting = true});
    ui::CreateImage("Backdrop", canvas->transform(), ui::RectSpec::Stretch(), {.color = engine::Color{0, 0, 0, 0.75f}});
    ui::Image* page = ui::CreateImage("Page", canvas->transform(), ui::RectSpec::Stretch(40), {.color = engine::Color::white()});
    address_ = ui::CreateText("TxtAddress", page->transform(), ui::RectSpec::Stretch(30),
                              {.text = url_, .fontSize = 28, .color = engine::Color::FromBytes(30, 30, 30)});
    // The address is shown letter for letter, so angle brackets in it are not taken as markup.
    address_->richText = false;
    ui::Button* close = ui::CreateButton("BtnClose", page->transform(),
                                         {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -10},
                                          .sizeDelta = {90, 90}},
                                         {.color = engine::Color::FromBytes(200, 60, 60)}, "X");
    engine::Handle<WebViewObject> self(this);
    // Goes through SetVisibility so that GetVisibility stays in step with the panel.
    close->onClick.AddPersistentListener(this, [self] {
        if (self) self->SetVisibility(false);
    });
    panel_ = canvas->gameObject();
}

const std::vector<std::string>& WebViewObject::LoadedUrls() { return Loaded(); }

void WebViewObject::ResetForTests() { Loaded().clear(); }

void WebViewObject::OnDestroy() { initialized_ = false; }

} // namespace services
