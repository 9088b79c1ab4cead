/*
 * Shows one web page at a time in a freshly made web view. InitialWebView stores the address and
 * margins in the fields and then starts EnumOpenWeb, which reads them, drops any earlier view and
 * either loads a remote address directly or first copies a local page into the data folder. Both
 * closing actions remove the view through DestroyWebView; one then gives the instance back, the
 * other only hides it.
 */
#include "client/menu/web/WebViewDisplayer.hpp"

#include <filesystem>
#include <memory>
#include <span>

#include "client/menu/MenuActions.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/services/WebViewObject.hpp"
#include "platform/storage/DataFiles.hpp"

namespace {

constexpr std::string_view kPageExtension = ".html";

// Escapes spaces and nothing else, so escapes already present are not doubled: "a b%20c" becomes
// "a%20b%20c".
std::string ReplaceSpaces(std::string text) {
    std::string out;
    for (char c : text) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
}

} // namespace

void WebViewDisplayer::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // In the menu scene the back key releases the instance; in other scenes the object is only
    // hidden, so it can be opened again.
    if (engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE) BtnAction_Close();
    else BtnAction_Disable();
}

void WebViewDisplayer::InitialWebView(std::string url, int right_, int left_, int up_, int down_) {
    // The template leaves the object hidden, so it is made active before the routine is started on
    // it.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    URL = std::move(url);
    right = right_;
    left = left_;
    up = up_;
    down = down_;
    StartCoroutine(EnumOpenWeb());
}

// For "news/a.html" the result is "news/a.jpg", "news/a.js", "news/a.html". The ending is compared
// case-sensitively, and a bare ".html" is refused because no name is left before it.
std::optional<std::vector<std::string>> WebViewDisplayer::LocalPageFiles(const std::string& page) {
    if (page.size() <= kPageExtension.size() || !page.ends_with(kPageExtension)) return std::nullopt;
    const std::filesystem::path path(page);
    // On Windows a path such as "/a.html" has no drive and does not count as absolute, so a
    // leading slash or backslash is tested separately.
    if (path.is_absolute() || page.front() == '/' || page.front() == '\\') return std::nullopt;
    // Compares whole path parts: "x/../a.html" is refused, while "a..b.html" passes.
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    const std::string stem = page.substr(0, page.size() - kPageExtension.size());
    return std::vector<std::string>{stem + ".jpg", stem + ".js", page};
}

engine::Routine WebViewDisplayer::EnumOpenWeb() {
    DestroyWebView();
    engine::GameObject* holder = engine::GameObject::Create(kWebViewObjectName);
    auto* view = holder->AddComponent<services::WebViewObject>();
    webViewObject = view;
    // The loaded callback can arrive after the view was destroyed. A handle can be tested at that
    // point, where a plain pointer would dangle.
    engine::Handle<services::WebViewObject> target(view);
    services::WebViewCallbacks callbacks;
    // The page answers the user-agent script through the message callback, which ignores it.
    callbacks.loaded = [target](const std::string&) {
        if (target) target->EvaluateJS("Unity.call('ua=' + navigator.userAgent)");
    };
    view->Init(std::move(callbacks), services::WebViewOptions{.transparent = false, .zoom = true});
    // The opener's right value is the view's left margin and its left the right one.
    view->SetMargins(right, up, left, down);
    view->SetTextZoom(100);
    view->SetVisibility(true);

    // The prefix covers both http and https.
    if (URL.starts_with("http")) {
        view->LoadURL(ReplaceSpaces(URL));
        co_return;
    }
    const std::optional<std::vector<std::string>> files = LocalPageFiles(URL);
    if (!files) {
        engine::Log::Warning("WebViewDisplayer: a local page must be an .html file inside the streaming assets: " + URL);
        co_return;
    }
    std::string opened;
    for (const std::string& name : *files) {
        const std::string source = engine::Application::streamingAssetsPath() + "/" + name;
        const std::string destination = engine::Application::persistentDataPath() + "/" + name;
        std::vector<uint8_t> bytes;
        // On some platforms, Android among them, the streaming assets path is itself a URL and
        // cannot be read as a file, so it goes through the HTTP client.
        if (source.find("://") != std::string::npos) {
            net::HttpHandle fetch = net::HttpClient::Main().Get(source);
            co_await engine::WaitForAsync(fetch);
            if (!fetch->Result().IsSuccess()) {
                engine::Log::Warning("WebViewDisplayer: " + name + " could not be fetched: " + fetch->Result().ErrorText());
                // A single missing file ends the opening: the page is not loaded without its
                // picture or script, and files copied earlier stay in the data folder.
                co_return;
            }
            bytes.assign(fetch->Result().body.begin(), fetch->Result().body.end());
        } else {
            auto read = storage::DataFiles::ReadAll(source);
            if (!read) {
                engine::Log::Warning("WebViewDisplayer: no file " + name + " in the streaming assets");
                co_return;
            }
            bytes = std::move(*read);
        }
        std::error_code ec;
        // A page name may contain folders, which have to exist before the write. The error code
        // form does not throw; a folder that could not be made shows up as a failed write below.
        std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), ec);
        std::string error;
        if (!storage::DataFiles::WriteAtomic(destination, std::span<const uint8_t>(bytes), &error)) {
            engine::Log::Warning("WebViewDisplayer: " + name + " could not be copied: " + error);
            co_return;
        }
        // Overwritten on each pass. The page is last in the list, so this ends as the path of the
        // .html file.
        opened = destination;
    }
    // Tested again because the view may have been closed while a file was being fetched.
    if (webViewObject) webViewObject->LoadURL("file://" + ReplaceSpaces(opened));
}

// With no view open it just clears the handle, so EnumOpenWeb can call it first on each opening.
void WebViewDisplayer::DestroyWebView() {
    if (services::WebViewObject* view = webViewObject.Get()) engine::GameObject::Destroy(view->gameObject());
    webViewObject.Reset();
}

void WebViewDisplayer::BtnAction_Close() {
    menu::Click();
    DestroyWebView();
    // Comes last, since this object must not be used once it has been given back.
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

void WebViewDisplayer::BtnAction_Disable() {
    DestroyWebView();
    menu::Click();
    gameObject()->SetActive(false);
}
