#pragma once
// The in-app web view, a component on its own scene object. It is created
// with its callbacks and options, then placed inside margins, zoomed and
// shown, and asked to load an address or evaluate a script in the page.
//
// Headless it records what it was asked (the address, margins, zoom,
// visibility, every script) and reports each load as started and then
// loaded on a later frame, so callers run as against a real page. On every
// run the shown address is drawn in a panel over the screen, with a close
// button that hides the view (the desktop has no embedded browser).
// Main-thread only; callbacks run on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

namespace services {

/// Each callback takes the page's text (a message, an error, an address);
/// an empty function is never called.
struct WebViewCallbacks {
    std::function<void(const std::string&)> message{};
    std::function<void(const std::string&)> error{};
    std::function<void(const std::string&)> httpError{};
    std::function<void(const std::string&)> started{};
    std::function<void(const std::string&)> hooked{};
    std::function<void(const std::string&)> cookies{};
    std::function<void(const std::string&)> loaded{};
};

/// The view's options; the ones named for other platforms' views are kept
/// and have no effect here.
struct WebViewOptions {
    bool transparent = false;
    bool zoom = true;
    std::string userAgent{};  ///< empty: the view's own
    int radius = 0;           ///< corner radius, pixels
    int androidForceDarkMode = 0;
    bool enableWKWebView = true;
    int wkContentMode = 0;
    bool wkAllowsLinkPreview = true;
    bool wkAllowsBackForwardNavigationGestures = true;
    bool separated = false;
};

/// Margins from the screen's edges, in screen pixels.
struct WebViewMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

class WebViewObject : public engine::Component {
public:
    /// Creates the view; until then the other calls only log a warning.
    void Init(WebViewCallbacks callbacks, WebViewOptions options = {});
    bool IsInitialized() const { return initialized_; }
    void SetMargins(int left, int top, int right, int bottom);
    /// Text zoom in percent (100: as the page says).
    void SetTextZoom(int percent);
    void SetVisibility(bool visible);
    bool GetVisibility() const { return visible_; }
    /// Starts loading `url`: "started" on the next frame, then "loaded".
    void LoadURL(const std::string& url);
    /// Runs `script` in the page (recorded).
    void EvaluateJS(const std::string& script);

    const std::string& url() const { return url_; }
    const WebViewMargins& margins() const { return margins_; }
    int textZoom() const { return textZoom_; }
    const WebViewOptions& options() const { return options_; }
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }
    /// Every address loaded since the last reset, by any view of the run.
    static const std::vector<std::string>& LoadedUrls();
    static void ResetForTests();

    void OnDestroy() override;

private:
    void ShowPanel();

    WebViewCallbacks callbacks_;
    WebViewOptions options_;
    WebViewMargins margins_;
    int textZoom_ = 100;
    bool initialized_ = false;
    bool visible_ = false;
    std::string url_;
    std::vector<std::string> scripts_;
    engine::Handle<engine::GameObject> panel_;
    engine::Handle<ui::Text> address_;
};

} // namespace services
