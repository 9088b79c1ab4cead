// The profile screen on the local backend, signed in as Budi: the id, name
// and e-mail, the name editor (its block, a taken name), the e-mail editor,
// the settings and FAQ panels and the way back.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/profile/ProfileManager.hpp"
#include "client/menu/setting/SettingManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"

namespace {

using namespace menu_test;

// Scene paths for Find, Click and Shown. The two editors are siblings of the profile canvas, not
// children, so they do not lie below kBody.
constexpr const char* kCanvas = "CanvasMenuRoot/CanvasRootParent/CanvasProfile";
constexpr const char* kBody = "CanvasMenuRoot/CanvasRootParent/CanvasProfile/ScrollProfile/Content/Body";
constexpr const char* kNameEditor = "CanvasMenuRoot/CanvasRootParent/UpdateNama";
constexpr const char* kEmailEditor = "CanvasMenuRoot/CanvasRootParent/UpdateEmail";

// Adds the way to the profile screen and a scripted edit to the friends fixture. Tests call
// OpenProfile first; the paths below kBody are looked up on the screen it opens.
class ProfileCanvasTest : public FriendsFixture {
protected:
    // Each step needs the one before it, so the first failure ends the chain and the caller's
    // ASSERT_TRUE stops the test.
    bool OpenProfile() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        if (!Click("CanvasUpDown/Header/ButtonProfile")) return false;
        return RunUntil([] { return Shown(kCanvas); }, 120);
    }
    static std::string Body(const std::string& below) { return std::string(kBody) + "/" + below; }
    // A missing object or text component gives an empty string, so a wrong path shows up as a
    // failed comparison and not as a null access.
    static std::string Plain(const std::string& path) {
        engine::GameObject* go = Find(path);
        ui::Text* text = go ? go->GetComponent<ui::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    // Runs one whole edit: press the row's button, wait for the editor, type, press OK and answer
    // the question with yes. True means that the steps could be carried out, not that the value
    // was accepted, so callers read the pop-up for the outcome. Both editors name their input
    // InputNama.
    bool Edit(const char* row, const char* editor, const std::string& typed) {
        if (!Click(Body(std::string("Biodata/") + row + "/BtnEdit"))) return false;
        if (!RunUntil([editor] { return Shown(editor); }, 60)) return false;
        Find(std::string(editor) + "/Panel/InputNama")->GetComponent<ui::InputField>()->SetText(typed);
        if (!Click(std::string(editor) + "/Panel/BtnOK")) return false;
        AnswerYes();
        RunFor(0.3);
        return true;
    }
};

TEST_F(ProfileCanvasTest, TheScreenShowsThePlayerAndItsIdIsCopied) {
    ASSERT_TRUE(OpenProfile());
    EXPECT_EQ(TextOf(Body("TxtID")), "ID ZeLto : 5A1B2C3D4E5F6071");
    EXPECT_EQ(Plain(Body("TxtNama")), "Budi");
    EXPECT_EQ(Plain(Body("Biodata/RowNama/TxtValue")), "Budi");
    EXPECT_EQ(Plain(Body("Biodata/RowEmail/TxtValue")), DataCenter::playerInfo.playerEmail);
    // The header is checked here and again after the way back, since the screen both hides and
    // restores it.
    EXPECT_FALSE(Shown("CanvasUpDown")) << "the header and footer give way to the screen";
    ASSERT_TRUE(Click(Body("BtnSimpanKode")));
    EXPECT_EQ(services::Clipboard::GetText(), kBudiId);
    EXPECT_EQ(PopUpText(), "ID berhasil disalin ke papan klip.");
    ClosePopUp();
    ASSERT_TRUE(Click(std::string(kCanvas) + "/BtnKembali"));
    EXPECT_FALSE(Shown(kCanvas));
    EXPECT_TRUE(Shown("CanvasUpDown"));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
}

TEST_F(ProfileCanvasTest, TheNameEditorSetsANewNameAndRefusesATakenOne) {
    ASSERT_TRUE(OpenProfile());
    ASSERT_TRUE(Click(Body("Biodata/RowNama/BtnEdit")));
    ASSERT_TRUE(RunUntil([] { return Shown(kNameEditor); }, 60));
    // The button is read before anything is typed; Edit types first and presses OK afterwards for
    // the same reason.
    ui::Button* ok = Find(std::string(kNameEditor) + "/Panel/BtnOK")->GetComponent<ui::Button>();
    EXPECT_FALSE(ok->interactable) << "an empty input";
    ASSERT_TRUE(Click(std::string(kNameEditor) + "/Panel/BtnBatal"));
    // Gives the cancelled editor time to go, so that the next Edit does not find the old one under
    // the same path.
    RunFor(0.1);

    ASSERT_TRUE(Edit("RowNama", kNameEditor, "Sari"));
    EXPECT_EQ(PopUpText(), "Nama sudah terpakai,\ncoba gunakan nama lain ya.");
    EXPECT_TRUE(Shown(kNameEditor)) << "the editor stays open";
    ClosePopUp();
    // A refused name leaves the editor open, so it has to be closed by hand before Edit can start
    // from the row again.
    ASSERT_TRUE(Click(std::string(kNameEditor) + "/Panel/BtnBatal"));
    RunFor(0.1);

    ASSERT_TRUE(Edit("RowNama", kNameEditor, "Budiman"));
    EXPECT_EQ(PopUpText(), "Nama panggilan kamu berhasil diperbarui.");
    // The stored player data and the label on the row are separate, so both are checked after a
    // save.
    EXPECT_EQ(DataCenter::playerInfo.playerDisplayName, "Budiman");
    EXPECT_EQ(Plain(Body("Biodata/RowNama/TxtValue")), "Budiman");
    RunFor(0.1);
    EXPECT_EQ(Find(kNameEditor), nullptr);
}

TEST_F(ProfileCanvasTest, ANameBlockOpensNoEditorButTheEmailEditorIsNeverBlocked) {
    ASSERT_TRUE(OpenProfile());
    // The block ends 400 days after the server time, 34,560,000 seconds ahead, so it is still in
    // force for the rest of the test, the e-mail edits included.
    DataCenter::playerInfo.punishmentData.blockDurationIGN = DataCenter::serverTime.ToUnixSeconds() + 86400 * 400;
    ASSERT_TRUE(Click(Body("Biodata/RowNama/BtnEdit")));
    // rfind with position 0 tests for a prefix. The date after the line break depends on the
    // server time and is left out.
    EXPECT_EQ(PopUpText().rfind("Ops, nickname kamu sebelumnya melanggar aturan, kamu baru dapat mengganti nickname setelah tanggal : \n", 0), 0u);
    // An editor that opened late would appear during this wait; without it the null check could
    // pass too early.
    RunFor(0.2);
    EXPECT_EQ(Find(kNameEditor), nullptr);
    ClosePopUp();

    ASSERT_TRUE(Edit("RowEmail", kEmailEditor, "tidak-valid"));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan saat memperbarui Email,silahkan coba kembali.");
    ClosePopUp();
    ASSERT_TRUE(Click(std::string(kEmailEditor) + "/Panel/BtnBatal"));
    RunFor(0.1);
    ASSERT_TRUE(Edit("RowEmail", kEmailEditor, "budi.baru@example.test"));
    EXPECT_EQ(PopUpText(), "Email kamu berhasil diperbarui.");
    EXPECT_EQ(DataCenter::playerInfo.playerEmail, "budi.baru@example.test");
    EXPECT_EQ(Plain(Body("Biodata/RowEmail/TxtValue")), "budi.baru@example.test");
    // One event in total after a blocked name, a refused address and a stored one.
    EXPECT_EQ(services::Analytics::DefaultInstance().EventsNamed("ProfileTracker").size(), 1u);
}

TEST_F(ProfileCanvasTest, TheSettingsPanelIsKeptAndEachFaqPressMakesAnother) {
    ASSERT_TRUE(OpenProfile());
    ASSERT_TRUE(Click(Body("BtnSetting")));
    RunFor(0.2);
    auto* settings = engine::GameObject::FindObjectOfType<SettingManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
    // The panel covers the screen: the screen's buttons are pressed from here on.
    auto* profile = engine::GameObject::FindObjectOfType<ProfileManager>(true);
    ASSERT_NE(profile, nullptr);
    // Hidden first, so that the active check further down can pass only if the second press shows
    // the panel again.
    settings->gameObject()->SetActive(false);
    profile->BtnAction_OpenSetting();
    RunFor(0.2);
    // The same pointer means that the first panel was reused and no second one built.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SettingManager>(), settings) << "kept and shown again";
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
    int faqs = 0;
    profile->BtnAction_FAQ();
    RunFor(0.2);
    profile->BtnAction_FAQ();
    RunFor(0.2);
    // Counts the direct children named PanelFAQ; each comparison adds 1 or 0 to the sum.
    for (int i = 0; i < profile->transform()->childCount(); ++i)
        faqs += profile->transform()->GetChild(i)->gameObject()->name == "PanelFAQ";
    EXPECT_EQ(faqs, 2) << "a new panel at each press";
}

} // namespace
