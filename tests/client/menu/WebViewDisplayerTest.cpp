// The in-app web page: a remote address, a local page copied with its picture
// and script, and names that would leave the streaming assets.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "client/menu/web/WebViewDisplayer.hpp"
#include "client/menu/web/WebViewTemplates.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/WebViewObject.hpp"
#include "tests/client/menu/MenuFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

namespace fs = std::filesystem;
using services::WebViewObject;

// Creates the web page object from the template catalogue for each test and points the
// application's two folders at temporary ones, so that copied files can be checked on disk. A
// remote address goes straight to the view, while a local name is first copied from the streaming
// assets to the data folder and opened from there. The application paths are global, so the
// destructor sets them again after each test.
class WebViewDisplayerTest : public menu_test::MenuFixture {
protected:
    WebViewDisplayerTest() {
        // Registered first, because the catalogue needs the template before the key can be
        // instantiated.
        RegisterWebViewTemplates(content::TemplateCatalog::Main());
        engine::Application::SetStreamingAssetsPath(assets_.Path());
        dataPath_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(data_.Path());
        content::InstanceHandle page = content::TemplateCatalog::Main().InstantiateAsync(kWebViewKey);
        // A constructor cannot use ASSERT, which returns from the function, so a failure is only
        // noted here and the tests check displayer_ themselves.
        EXPECT_TRUE(RunUntil([&] { return page->IsDone(); }, 10));
        displayer_ = page->Result()->GetComponent<WebViewDisplayer>();
    }
    ~WebViewDisplayerTest() override {
        engine::Application::SetPersistentDataPath(dataPath_);
        engine::Application::SetStreamingAssetsPath("");
    }
    // Binary mode keeps the bytes unchanged. The stream is a temporary, so the file is written and
    // closed by the end of the statement.
    void Asset(const std::string& name, const std::string& bytes) { std::ofstream(assets_ / name, std::ios::binary) << bytes; }
    // A missing file reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Searches by name at each call, so it gives null once the view has been removed.
    static WebViewObject* View() {
        engine::GameObject* holder = engine::GameObject::Find(WebViewDisplayer::kWebViewObjectName);
        return holder ? holder->GetComponent<WebViewObject>() : nullptr;
    }

    storage_test::TempDir assets_, data_;
    std::string dataPath_;
    WebViewDisplayer* displayer_ = nullptr;
};

TEST_F(WebViewDisplayerTest, ARemoteAddressLoadsWithItsSpacesEncodedInsideTheMargins) {
    ASSERT_TRUE(displayer_);
    // Four different margins, so that a swapped pair would show in the check below.
    displayer_->InitialWebView("https://zelto.example.test/syarat dan ketentuan.html", 10, 20, 30, 40);
    EXPECT_TRUE(displayer_->gameObject()->activeSelf());
    WebViewObject* view = View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->url(), "https://zelto.example.test/syarat%20dan%20ketentuan.html");
    // The opener's right value is the view's left margin.
    EXPECT_EQ(view->margins(), (services::WebViewMargins{.left = 10, .top = 30, .right = 20, .bottom = 40}));
    EXPECT_EQ(view->textZoom(), 100);
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_FALSE(view->options().transparent);
    EXPECT_TRUE(view->options().zoom);
    // The script runs only after some frames. Comparing the whole list shows that it ran once and
    // alone.
    Frames(3);
    EXPECT_EQ(view->evaluatedScripts(), (std::vector<std::string>{"Unity.call('ua=' + navigator.userAgent)"}));
}

TEST_F(WebViewDisplayerTest, ALocalPageIsCopiedWithItsPictureAndScriptAndOpenedFromTheDataFolder) {
    ASSERT_TRUE(displayer_);
    // The first four bytes are not text, which shows that the picture is copied byte for byte.
    Asset("info page.jpg", std::string("\xFF\xD8\xFF\xE0jpeg", 8));
    Asset("info page.js", "console.log(1);");
    Asset("info page.html", "<html><script src=\"info page.js\"></script></html>");
    displayer_->InitialWebView("info page.html", 0, 0, 0, 0);
    ASSERT_TRUE(RunUntil([] { return !WebViewObject::LoadedUrls().empty(); }, 30));
    // Only the address has its space encoded; the file on disk keeps the space in its name.
    EXPECT_EQ(WebViewObject::LoadedUrls().back(), "file://" + data_.Path() + "/info%20page.html");
    EXPECT_EQ(Read(data_ / "info page.jpg"), std::string("\xFF\xD8\xFF\xE0jpeg", 8));
    EXPECT_EQ(Read(data_ / "info page.js"), "console.log(1);");
    EXPECT_EQ(Read(data_ / "info page.html"), "<html><script src=\"info page.js\"></script></html>");
}

// Files are copied in the order picture, script, page. With no tips.js the copying ends at the
// second, so the page is neither copied nor opened.
TEST_F(WebViewDisplayerTest, AMissingScriptStopsAfterThePictureWithoutAPage) {
    ASSERT_TRUE(displayer_);
    Asset("tips.jpg", "jpg");
    Asset("tips.html", "<html></html>");
    testing_support::LogCapture log;
    displayer_->InitialWebView("tips.html", 0, 0, 0, 0);
    Frames(5);
    EXPECT_TRUE(fs::exists(data_ / "tips.jpg")) << "the picture comes first";
    EXPECT_FALSE(fs::exists(data_ / "tips.html"));
    EXPECT_TRUE(WebViewObject::LoadedUrls().empty());
    EXPECT_TRUE(log.Contains("no file tips.js"));
}

TEST_F(WebViewDisplayerTest, NamesOutsideTheStreamingAssetsOpenNothing) {
    // These climb out at the start, climb out after entering a folder, use an absolute path, lack
    // the .html ending, or have nothing before it.
    for (const char* name : {"../secret.html", "pages/../../secret.html", "/etc/passwd.html", "page.htm", ".html"})
        EXPECT_FALSE(WebViewDisplayer::LocalPageFiles(name)) << name;
    // A subfolder is allowed. The list is in copying order, with the page last, so its picture and
    // script are in place before it opens.
    EXPECT_EQ(WebViewDisplayer::LocalPageFiles("help/faq.html"),
              (std::vector<std::string>{"help/faq.jpg", "help/faq.js", "help/faq.html"}));
    ASSERT_TRUE(displayer_);
    testing_support::LogCapture log;
    displayer_->InitialWebView("../secret.html", 0, 0, 0, 0);
    Frames(3);
    EXPECT_TRUE(WebViewObject::LoadedUrls().empty());
    EXPECT_TRUE(log.Contains("inside the streaming assets"));
}

TEST_F(WebViewDisplayerTest, CloseRemovesTheViewAndTheInstanceWhileDisableKeepsTheObjectHidden) {
    ASSERT_TRUE(displayer_);
    displayer_->InitialWebView("https://zelto.example.test/", 0, 0, 0, 0);
    ASSERT_TRUE(View());
    const int clicks = Clicks();
    // Disabling removes the view but keeps the displayer, so the same object can open a page again
    // below.
    displayer_->BtnAction_Disable();
    Step();
    EXPECT_FALSE(View());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(displayer_->gameObject()->activeSelf());
    // The handle turns false when its object is gone, whereas the plain pointer could no longer be
    // used after the close.
    engine::Handle<WebViewDisplayer> kept(displayer_);
    displayer_->InitialWebView("https://zelto.example.test/", 0, 0, 0, 0);
    ASSERT_TRUE(View());
    displayer_->BtnAction_Close();
    // The step lets the removal take effect before it is checked.
    Step();
    EXPECT_FALSE(View());
    EXPECT_FALSE(kept) << "given back to the catalogue";
}

} // namespace
