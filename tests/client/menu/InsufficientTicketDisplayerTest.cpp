/*
 * Opens the missing-ticket popup from its portrait and landscape templates and checks which panel
 * shows and what its buttons do. A popup starts hidden, and SetPanel makes it visible with the
 * panel for the ticket code it is given. The exit callback is static: it is stored before a popup
 * opens, spent by the slot button and left in place by the close button. Callers therefore store
 * the action first, open second and choose the panel third.
 */
#include <gtest/gtest.h>

#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "tests/client/menu/MenuFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

class InsufficientTicketDisplayerTest : public menu_test::MenuFixture {
protected:
    // Open instantiates by template key, so both templates have to be in the catalog before a test
    // body runs.
    InsufficientTicketDisplayerTest() { RegisterInsufficientTicketTemplates(); }

    // Gives null when the template yields no object or the object lacks the component, which is
    // why callers assert the result before using it.
    InsufficientTicketDisplayer* Open(const char* key) {
        auto handle = content::TemplateCatalog::Main().InstantiateAsync(key);
        EXPECT_TRUE(RunUntil([&] { return handle->IsDone(); }, 10));
        engine::GameObject* root = handle->Result().Get();
        return root ? root->GetComponent<InsufficientTicketDisplayer>() : nullptr;
    }
    // The path is relative to the popup. A path that is not found counts as not shown, and so does
    // an active object under an inactive parent.
    static bool Shown(InsufficientTicketDisplayer* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(InsufficientTicketDisplayerTest, BothLayoutsShowOnlyThePanelOfTheMissingTicket) {
    for (const char* key : {InsufficientTicketDisplayer::kTemplatePortrait, InsufficientTicketDisplayer::kTemplateLandscape}) {
        for (const char* ticket : {"TG", "TP"}) {
            InsufficientTicketDisplayer* popup = Open(key);
            ASSERT_TRUE(popup) << key;
            EXPECT_FALSE(Shown(popup, "PanelPopup")) << "hidden until a panel is chosen";
            // Taken after opening, so the one click counted below comes from SetPanel itself.
            const int clicks = Clicks();
            popup->SetPanel(ticket);
            EXPECT_EQ(Clicks(), clicks + 1);
            EXPECT_TRUE(Shown(popup, "PanelPopup"));
            const std::string other = std::string(ticket) == "TG" ? "TP" : "TG";
            EXPECT_TRUE(Shown(popup, (std::string("PanelPopup/Panel/ContentParent/") + ticket).c_str())) << key;
            EXPECT_FALSE(Shown(popup, ("PanelPopup/Panel/ContentParent/" + other).c_str())) << key;
            EXPECT_TRUE(content::TemplateCatalog::Main().ReleaseInstance(popup->gameObject()));
            Step();
        }
    }
}

TEST_F(InsufficientTicketDisplayerTest, TheSlotButtonRunsTheStoredExitOnce) {
    int exits = 0;
    InsufficientTicketDisplayer::SetAction([&exits] { ++exits; });
    InsufficientTicketDisplayer* popup = Open(InsufficientTicketDisplayer::kTemplatePortrait);
    ASSERT_TRUE(popup);
    popup->SetPanel("TG");
    Step();
    ASSERT_TRUE(Click("CanvasInsuffTicketVerti/PanelPopup/Panel/BtnGoSlot"));
    EXPECT_EQ(exits, 1);
    // Running the action also empties the static slot, so a second press has nothing left to run.
    EXPECT_FALSE(InsufficientTicketDisplayer::_exitSceneAction);
    // Until whoever opens it next stores a new one, the button only clicks.
    const int clicks = Clicks();
    ASSERT_TRUE(Click("CanvasInsuffTicketVerti/PanelPopup/Panel/BtnGoSlot"));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(InsufficientTicketDisplayerTest, CloseLeavesWithoutTheExitAndAnUnknownPanelIsLogged) {
    int exits = 0;
    InsufficientTicketDisplayer::SetAction([&exits] { ++exits; });
    InsufficientTicketDisplayer* popup = Open(InsufficientTicketDisplayer::kTemplateLandscape);
    ASSERT_TRUE(popup);
    testing_support::LogCapture log;
    popup->SetPanel("TS");
    EXPECT_TRUE(log.Contains("no panel TS"));
    EXPECT_FALSE(Shown(popup, "PanelPopup/Panel/ContentParent/TG"));
    Step();
    ASSERT_TRUE(Click("CanvasInsuffTicketHori/PanelPopup/Panel/BtnClose"));
    Step();
    EXPECT_EQ(Find("CanvasInsuffTicketHori"), nullptr);
    EXPECT_EQ(exits, 0);
    // Closing destroys the popup but not the stored action, because that belongs to the class and
    // not to the instance.
    EXPECT_TRUE(InsufficientTicketDisplayer::_exitSceneAction);
}

} // namespace
