#pragma once
// A web page over the current screen, inside four margins: a remote address,
// or a page shipped in the streaming assets, copied first into the app's data
// folder with its picture and script (the same name ending in ".jpg" and
// ".js"). A local page name must stay inside the streaming assets (no
// absolute path, no ".."). Closed by the back key or a close button.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace services {
class WebViewObject;
}

class WebViewDisplayer : public engine::Component {
public:
    static constexpr const char* kWebViewObjectName = "WebViewObject";

    engine::Handle<services::WebViewObject> webViewObject;
    int right = 0, left = 0, up = 0, down = 0;
    std::string URL;

    void Update() override;

    void InitialWebView(std::string url, int right, int left, int up, int down);
    /// Click, the web view gone, this instance given back to the catalogue.
    void BtnAction_Close();
    /// The web view gone, click, this object hidden for a later opening.
    void BtnAction_Disable();

    /// The names a local page brings, in copy order: ".jpg", ".js", ".html";
    /// none when `page` does not end in ".html" or leaves the folder.
    static std::optional<std::vector<std::string>> LocalPageFiles(const std::string& page);

private:
    engine::Routine EnumOpenWeb();
    void DestroyWebView();
};
