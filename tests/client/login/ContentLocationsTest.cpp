// What follows the content check: the shared template locations, the icon
// lookup, the display-name prompt and the enter button's timing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/global/ItemIconReferenceManager.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The prompt's button and input paths lie below this one. When the prompt is not there, a Find on
// either of them gives null as well, and the helpers that use them have to allow for that or be
// called with the prompt open.
constexpr const char* kPrompt = "CanvasLogin/CanvasUpdateName";
constexpr const char* kPromptOk = "CanvasLogin/CanvasUpdateName/Panel/BtnOK";
constexpr const char* kPromptInput = "CanvasLogin/CanvasUpdateName/Panel/InputNama";

// The tests share one road: Boot, then an account id. AB12CD is a player with a name, NW78IJ one
// without, and only the second is offered the prompt. SubmitAccountId serves the tests that time
// what comes next, SignIn those that look at the state after it.
class ContentLocationsTest : public testing_support::ClientTest {
protected:
    static bool Shown(const char* path) { return Find(path) != nullptr; }
    /// Game time from now until `path` is shown; negative when it never is.
    double SecondsUntilShown(const char* path) {
        // The clock is read before the wait, so the result is a difference in game time. The -1.0
        // of a timeout lies further than the tests' tolerance from a delay of zero or more, so it
        // fails their EXPECT_NEAR without a check of its own.
        const double start = engine::Time::time();
        return RunUntil([&] { return Shown(path); }, 60 * 15) ? engine::Time::time() - start : -1.0;
    }
    // False means either that the button is missing or that it is not interactable. EXPECT_TRUE on
    // it therefore also proves that the prompt is there, while EXPECT_FALSE says something about
    // the button only after Shown(kPrompt) has been asserted.
    static bool OkUsable() {
        engine::GameObject* ok = Find(kPromptOk);
        return ok && ok->GetComponent<ui::Button>()->interactable;
    }
    void AnswerYes() {
        GlobalScriptScene* g = GlobalScriptScene::Instance.Get();
        // The question has a portrait and a landscape form, each with its own yes button. The
        // landscape one is taken whenever the portrait pop-up is not active.
        auto& yes = g->popUpPortraitYesNo->activeInHierarchy() ? g->btnYesPopUpPortrait : g->btnYesPopUpLandscape;
        // A failed ASSERT returns from this method only, which is why it is void, and the calling
        // test runs on. SubmitName returns a string, so it has to use EXPECT instead.
        ASSERT_TRUE(yes->Press());
        Step();
    }
    /// Types `name` into the prompt, confirms and answers yes; the pop-up that follows.
    std::string SubmitName(const std::string& name) {
        // The prompt must be open here, because the result of Find is used without a null check.
        Find(kPromptInput)->GetComponent<ui::InputField>()->SetText(name);
        EXPECT_TRUE(Click(kPromptOk));
        EXPECT_EQ(PopUpText(), "Yakin nama sudah benar?");
        AnswerYes();
        // Both conditions are needed. The question may still be up just after the yes, and without
        // the second test the wait would end on it and return it as the answer. After a timeout
        // the last text is returned, so the caller's comparison fails.
        RunUntil([] { return PopUpText() != "" && PopUpText() != "Yakin nama sudah benar?"; }, 120);
        return PopUpText();
    }
};

// The check runs both ways: a slot whose key carries the label must have a template and a filled
// location equal to the manifest's, and a slot without it must have neither. A template added in
// code but not catalogued is thus reported with its key.
TEST_F(ContentLocationsTest, EveryTemplateOfTheSharedLabelsIsCataloguedAndItsLocationFilled) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    const content::ContentManifest* manifest = content::ContentCatalog::Main().manifest();
    ASSERT_NE(manifest, nullptr);
    auto check = [&](const char* label, const auto& slots) {
        for (const auto& slot : slots) {
            // An entry may be absent, or present without this label, and both leave labelled
            // false. The looked-up location is dereferenced only in the labelled branch, where an
            // entry is known to exist.
            const auto listed = manifest->LocationOf(slot.key);
            bool labelled = false;
            if (const content::ContentEntry* entry = manifest->FindEntry(slot.key))
                labelled = std::find(entry->labels.begin(), entry->labels.end(), label) != entry->labels.end();
            // A template built in code is found only through the catalogue's label.
            EXPECT_EQ(content::TemplateCatalog::Main().HasTemplate(slot.key), labelled)
                << slot.key << ": add it to content/bundles/catalog-keys.txt under " << label
                << " and run scripts/update-bundles";
            if (labelled) {
                // This ASSERT leaves the lambda, not the test: the label's remaining slots are
                // skipped, but the check calls for the other labels still run. The field is a
                // pointer to an optional, hence the two dereferences in the comparison after it.
                ASSERT_TRUE(slot.field->has_value()) << slot.key;
                EXPECT_EQ(**slot.field, *listed) << slot.key;
            } else {
                EXPECT_FALSE(slot.field->has_value()) << slot.key;
            }
        }
    };
    check("lb_globalGameAsset", AddressLocationGame::Slots());
    check("lb_globalMenuAsset", AddressLocationMenu::Slots());
    check("lb_upDownContent", AddressLocationMenu::UpDownSlots());
    // The loops would also pass if no key had its label and every location were empty. These two
    // named locations rule that out.
    EXPECT_TRUE(AddressLocationGame::locPrefabPauseVertical.has_value());
    EXPECT_TRUE(AddressLocationMenu::locPrefabItemIconReference.has_value());
}

TEST_F(ContentLocationsTest, TheIconLookupIsCreatedOnceAndLastsIntoTheMenu) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    // The raw pointer is kept to compare identity after the scene change, so a lookup that was
    // destroyed and built again elsewhere would be noticed.
    ItemIconReferenceManager* lookup = ItemIconReferenceManager::Instance.Get();
    ASSERT_NE(lookup, nullptr);
    // Its rows are authored in the content bundle.
    EXPECT_EQ(lookup->GetItemIcon("TS"), content::SpriteRef{"icon_ticketSilver"});
    // Keys are matched with their case: "TS" finds the silver ticket's icon, "ts" finds nothing
    // and gives an empty optional, not a default icon.
    EXPECT_EQ(lookup->GetItemIcon("ts"), std::nullopt);
    ASSERT_TRUE(EnterMenu());
    EXPECT_EQ(ItemIconReferenceManager::Instance.Get(), lookup) << "it survives the scene change";
    // The pointer comparison alone would miss a second lookup made by the menu scene beside the
    // first, so the live components are counted too.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ItemIconReferenceManager>().size(), 1u);
}

TEST_F(ContentLocationsTest, ANamedPlayerSeesTheEnterButtonTheDelayAfterTheIconLookup) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SubmitAccountId("AB12CD"));
    // Timing starts when the lookup appears, so the wait for it is made here and not left to a
    // helper that runs on to the end of the sign-in.
    ASSERT_TRUE(RunUntil([] { return ItemIconReferenceManager::Instance.Get() != nullptr; }, 60 * 15));
    const double delay = SecondsUntilShown("CanvasLogin/BtnEnterGame");
    // The tolerance is 2.5/60, about 0.042 seconds either way. Time moves in steps, so the button
    // can be noticed a little off the exact delay.
    EXPECT_NEAR(delay, DataCenter::Config().loginEnterDelay, 2.5 / 60.0);
    EXPECT_TRUE(Shown("CanvasLogin/BtnSwitchAccount"));
    EXPECT_FALSE(Shown("CanvasLogin/InfoStatusPanel"));
    EXPECT_FALSE(Shown(kPrompt));
}

TEST_F(ContentLocationsTest, APlayerWithoutANameGetsThePromptAndTheEnterButtonTheDelayAfterIt) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SubmitAccountId("NW78IJ"));
    ASSERT_TRUE(RunUntil([] { return Shown(kPrompt); }, 60 * 15));
    // The button has to be absent when timing starts; otherwise the measured delay would say
    // nothing about the prompt.
    EXPECT_FALSE(Shown("CanvasLogin/BtnEnterGame"));
    const double delay = SecondsUntilShown("CanvasLogin/BtnEnterGame");
    EXPECT_NEAR(delay, DataCenter::Config().loginEnterDelay, 2.5 / 60.0);
    EXPECT_TRUE(Shown(kPrompt)) << "not waiting for the name";
    // Being shown is not enough to be clickable. The same click succeeds in the cancel test once
    // the prompt has been released.
    EXPECT_FALSE(ui::EventSystem::Click(Find("CanvasLogin/BtnEnterGame"))) << "the prompt covers it";
}

TEST_F(ContentLocationsTest, WithoutTheMainCanvasTagNoPromptIsShown) {
    ASSERT_TRUE(Boot());
    // The tag goes after Boot, when the canvas exists, and before the sign-in, during which the
    // prompt would be made. The sign-in itself must still succeed.
    Find("CanvasLogin")->tag = "Untagged";
    ASSERT_TRUE(SignIn("NW78IJ"));
    EXPECT_FALSE(Shown(kPrompt));
}

TEST_F(ContentLocationsTest, TheNamePromptSetsTheNameAndReleasesItself) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    ASSERT_TRUE(Shown(kPrompt));
    EXPECT_FALSE(OkUsable()) << "nothing typed yet";
    ASSERT_TRUE(Type(kPromptInput, "Naga"));
    EXPECT_TRUE(OkUsable());
    Find(kPromptInput)->GetComponent<ui::InputField>()->SetText("");
    EXPECT_FALSE(OkUsable()) << "emptied again";
    // The count is taken with the prompt still open, so its release must bring the number down by
    // exactly one. Hiding the prompt without giving the instance back would satisfy Shown but not
    // this count.
    const size_t live = content::TemplateCatalog::Main().LiveInstanceCount();
    EXPECT_EQ(SubmitName("Naga Emas"), "Nama panggilan kamu berhasil diperbarui.");
    EXPECT_EQ(DataCenter::playerInfo.playerDisplayName, "Naga Emas");
    EXPECT_EQ(storage::SettingsStore::Device().GetString("P_playfabAPI"), "UpdateUserTitleDisplayName");
    Step();
    EXPECT_FALSE(Shown(kPrompt));
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), live - 1) << "given back to the catalogue";
    // The server keeps it: the next sign-in brings it back.
    std::optional<backend::LoginResult> again;
    // This asks the backend directly, so the name cannot come from the client's own copy in
    // DataCenter. The error callback does nothing: a refused request leaves the optional empty and
    // the wait below fails.
    localBackend()->LoginWithCustomID({.customId = "NW78IJ", .infoRequestParameters = LoginSceneManager::CombinedInfoParams()},
                                      [&](const backend::LoginResult& r) { again = r; }, [](const backend::BackendError&) {});
    ASSERT_TRUE(RunUntil([&] { return again.has_value(); }, 10));
    ASSERT_TRUE(again->infoResultPayload.playerProfile);
    EXPECT_EQ(again->infoResultPayload.playerProfile->displayName, "Naga Emas");
}

TEST_F(ContentLocationsTest, ATakenNameOrAServerErrorKeepsThePromptOpenAndUsable) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    // "Budi" is the display name of the player behind AB12CD, so the backend refuses it to a
    // second player.
    EXPECT_EQ(SubmitName("Budi"), "Nama sudah terpakai,\ncoba gunakan nama lain ya.");
    EXPECT_TRUE(Shown(kPrompt));
    EXPECT_TRUE(OkUsable());
    EXPECT_EQ(DataCenter::playerInfo.playerDisplayName, "");
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    // The failure is set up before the second attempt that is to meet it. Only its name,
    // InvalidParams, appears in the pop-up; the number 1000 and the message "bad" do not.
    localBackend()->ScriptFailure("UpdateUserTitleDisplayName", backend::BackendError::Make(1000, "InvalidParams", "bad"));
    EXPECT_EQ(SubmitName("Naga"), "Terjadi kesalahan pada server [InvalidParams] , silahkan coba lagi.");
    EXPECT_TRUE(Shown(kPrompt));
    EXPECT_TRUE(OkUsable());
    EXPECT_EQ(DataCenter::playerInfo.playerDisplayName, "");
}

TEST_F(ContentLocationsTest, TheCancelButtonReleasesThePrompt) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    const size_t live = content::TemplateCatalog::Main().LiveInstanceCount();
    ASSERT_TRUE(Click("CanvasLogin/CanvasUpdateName/Panel/BtnBatal"));
    Step();
    EXPECT_FALSE(Shown(kPrompt));
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), live - 1);
    EXPECT_EQ(DataCenter::playerInfo.playerDisplayName, "");
    EXPECT_TRUE(ui::EventSystem::Click(Find("CanvasLogin/BtnEnterGame")));
}

TEST_F(ContentLocationsTest, WithoutTheIconLookupOrThePromptTheButtonsStillCome) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    // Both failures are set before the sign-in, during which the two templates are instantiated.
    // The asserted SignIn then shows that neither failure stops the road to the buttons.
    content::TemplateCatalog::Main().SetLoadFailure(ItemIconReferenceManager::kTemplateKey, "damaged");
    content::TemplateCatalog::Main().SetLoadFailure("prfMenProf_updateNameLogin", "damaged");
    ASSERT_TRUE(SignIn("NW78IJ"));
    EXPECT_TRUE(Shown("CanvasLogin/BtnSwitchAccount"));
    EXPECT_EQ(ItemIconReferenceManager::Instance.Get(), nullptr);
    EXPECT_FALSE(Shown(kPrompt));
    EXPECT_TRUE(log.Contains("The icon lookup cannot be created"));
    EXPECT_TRUE(log.Contains("The display-name prompt cannot be created"));
}

} // namespace
