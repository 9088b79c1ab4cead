/*
 * Drives a web view component attached to a game object: loads report through callbacks on later
 * frames, while a child panel shows the address and a close button. Loaded addresses are recorded
 * statically for all views, so the fixture clears them around each test. Init has to come first,
 * since loads and scripts before it are dropped with a warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/services/WebViewObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using services::WebViewObject;

class WebViewObjectTest : public testing_support::EngineTest {
protected:
    WebViewObjectTest() { WebViewObject::ResetForTests(); }
    ~WebViewObjectTest() override { WebViewObject::ResetForTests(); }
    // This initialiser runs before the constructor body, so the view already exists when
    // ResetForTests is called.
    WebViewObject* view = engine::GameObject::Create("WebViewObject")->AddComponent<WebViewObject>();
};

TEST_F(WebViewObjectTest, ALoadReportsStartedThenLoadedOnLaterFramesAndIsRecorded) {
    std::vector<std::string> events;
    view->Init({.started = [&](const std::string& url) { events.push_back("started " + url); },
                .loaded = [&](const std::string& url) { events.push_back("loaded " + url); }},
               {.transparent = false, .zoom = true});
    view->SetMargins(1, 2, 3, 4);
    view->SetTextZoom(100);
    view->LoadURL("https://zelto.example.test/a");
    EXPECT_TRUE(events.empty()) << "never inside the call";
    // Enough frames for both callbacks; the order is what matters, started before loaded with the
    // same address.
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"started https://zelto.example.test/a", "loaded https://zelto.example.test/a"}));
    EXPECT_EQ(view->url(), "https://zelto.example.test/a");
    EXPECT_EQ(view->margins(), (services::WebViewMargins{1, 2, 3, 4}));
    EXPECT_EQ(view->textZoom(), 100);
    EXPECT_EQ(WebViewObject::LoadedUrls(), (std::vector<std::string>{"https://zelto.example.test/a"}));
    view->EvaluateJS("document.title");
    EXPECT_EQ(view->evaluatedScripts(), (std::vector<std::string>{"document.title"}));
}

TEST_F(WebViewObjectTest, TheShownAddressPanelClosesTheView) {
    view->Init({});
    view->SetVisibility(true);
    view->LoadURL("file:///data/page.html");
    // Looked up without running a frame, so the panel and its address text must be in place as
    // soon as LoadURL returns.
    engine::Transform* panel = view->transform()->Find("WebViewPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->Find("Page/TxtAddress")->gameObject()->GetComponent<ui::Text>()->text, "file:///data/page.html");
    // Invokes the click handler directly, with no input simulated. Closing clears the view's
    // visibility and deactivates the panel with it.
    panel->Find("Page/BtnClose")->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(view->GetVisibility());
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
}

TEST_F(WebViewObjectTest, CallsBeforeInitDoNothingButWarn) {
    // Has to exist before the calls so that it catches their warnings: one from LoadURL and one
    // from EvaluateJS make the count of 2.
    testing_support::LogCapture log;
    view->LoadURL("https://zelto.example.test/");
    view->EvaluateJS("1");
    EXPECT_TRUE(WebViewObject::LoadedUrls().empty());
    EXPECT_TRUE(view->evaluatedScripts().empty());
    EXPECT_EQ(log.Count("before Init"), 2);
}

} // namespace
