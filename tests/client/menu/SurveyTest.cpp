// Surveys on the local backend, signed in, from the shop tab: the list by the
// title and the player's record, a questionnaire paged through and sent, the
// reward claimed and granted, and the upload and claim failures with their
// retries.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/survey/MultipleChoiceHandler.hpp"
#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "client/menu/survey/SurveyManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/client/ClientTest.hpp"

#include <nlohmann/json.hpp>

namespace {

// Clicks through the survey feature as a player would and checks the outcome in three places: the
// widgets, the player record in DataCenter and the requests kept by the local backend. The helpers
// build on each other, in the order OpenShop, OpenList, OpenHabitSurvey, AnswerAll and
// PressOKAndConfirm, and return false at the first step that fails. Tests that need completed
// surveys write them into the shared player record after sign-in and before opening the list,
// because opening builds the list from it.
constexpr const char* kShop = "CanvasMenuRoot/CanvasRootParent/CanvasShop";
constexpr const char* kButton = "CanvasMenuRoot/CanvasRootParent/CanvasShop/ShopScroll/Content/Features/BtnSurvey";
constexpr const char* kList = "CanvasMenuRoot/CanvasRootParent/CanvasSurvey";
constexpr const char* kItems = "CanvasMenuRoot/CanvasRootParent/CanvasSurvey/SurveyList/Content";
constexpr const char* kConsent = "CanvasMenuRoot/CanvasRootParent/PanelPrivacySurvey";
constexpr const char* kFill = "prfSurvey_isiKebiasaan";
constexpr const char* kPages = "prfSurvey_isiKebiasaan/Background/Pages";
constexpr const char* kReward = "CanvasMenuRoot/CanvasRootParent/PopupSurveyReward";

class SurveyTest : public testing_support::ClientTest {
protected:
    bool OpenShop() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        return Click("CanvasUpDown/Footer/TglToko") && RunUntil([] { return Shown(kShop); }, 120);
    }
    bool OpenList() {
        if (!Click(kButton)) return false;
        // Either the empty marker or a first item ends the wait, so the helper also works when no
        // survey is open.
        if (!RunUntil([] { return Shown(kList) && (Shown(std::string(kList) + "/ObjZonk") || ItemCount() > 0); }, 240)) return false;
        RunFor(0.5);  // the items come one at a time
        return true;
    }
    // Opens the habit survey from the list, through the consent panel.
    bool OpenHabitSurvey() {
        if (!Click(std::string(kItems) + "/survey_kebiasaan/BtnIsi")) return false;
        if (!RunUntil([] { return Shown(kConsent); }, 120) || !Click(std::string(kConsent) + "/Panel/BtnSetuju")) return false;
        // An active object is not enough. The displayer must also have been given survey 0, the
        // habit survey, before its pages are used.
        return RunUntil([] { return Shown(kFill) && Fill() && Fill()->_surveyIndexOnDatabase == 0; }, 120);
    }
    // A missing object counts as hidden, so waits can poll for something that has not been created
    // yet. An active object under an inactive parent counts as hidden too.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Gives 0 when the list object is missing, which keeps it usable inside a wait.
    static int ItemCount() {
        engine::GameObject* items = Find(kItems);
        return items ? items->transform()->childCount() : 0;
    }
    static SurveyFillDisplayer* Fill() { return SurveyFillDisplayer::instance.Get(); }
    static std::string Page(int page) { return std::string(kPages) + "/Page" + std::to_string(page); }
    // The numeric inputs are corrected when editing ends, so 25 only becomes 10 after the field
    // has been deactivated.
    bool TypeAndEnd(const std::string& path, const std::string& text) {
        if (!Type(path, text)) return false;
        Find(path)->GetComponent<ui::InputField>()->DeactivateInputField();
        Step();
        return true;
    }
    // Answers the four pages and presses OK on the last.
    bool AnswerAll() {
        // The answers are chosen to show in the stored result: choice 2, then choices 3 and 1 in
        // that order, then 25 and 0, which become 10 and 1.
        if (!Click(Page(0) + "/Choice2") || !Click(std::string(kFill) + "/Background/BtnNext")) return false;
        if (!Click(Page(1) + "/Choices/Choice3") || !Click(Page(1) + "/Choices/Choice1")) return false;
        if (!Click(std::string(kFill) + "/Background/BtnNext")) return false;
        if (!TypeAndEnd(Page(2) + "/Input1", "25") || !TypeAndEnd(Page(2) + "/Input2", "0")) return false;
        if (!Click(std::string(kFill) + "/Background/BtnNext")) return false;
        // The text page enables OK while typing, so no end of edit is needed. The press itself is
        // left to PressOKAndConfirm.
        return Type(Page(3) + "/InputJawaban", "Seru");
    }
    bool PressOKAndConfirm() {
        if (!Click(std::string(kFill) + "/Background/BtnOK")) return false;
        // The question is compared before yes is pressed, so that a different pop-up is not
        // confirmed by mistake.
        if (PopUpText() != "Yakin data sudah benar?") return false;
        GlobalScriptScene::Instance->btnYesPopUpPortrait->Press();
        return true;
    }
    static int Wallet(CURRENCY code) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(code); }
    // Counts the attempts and not the successes: a claim that failed is still among the requests.
    int Claims() const {
        int count = 0;
        for (const auto& request : localBackend()->Requests())
            count += request.api == "ExecuteFunction" && request.json.find("ClaimSurveyReward") != std::string::npos;
        return count;
    }
    static void PressClose() { GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press(); }
};

TEST_F(SurveyTest, TheListShowsTheOpenSurveysInTitleOrderAndItsRedDotClearsWhenOpened) {
    ASSERT_TRUE(OpenShop());
    // The dot is checked before the list opens, because opening it is what clears the dot.
    EXPECT_TRUE(Shown(std::string(kButton) + "/RedNotif")) << "the title's survey set is newer than Budi's";
    ASSERT_TRUE(OpenList());
    EXPECT_FALSE(Shown(std::string(kButton) + "/RedNotif"));
    // The header and footer bar is hidden while the list is up and comes back when the list is
    // closed.
    EXPECT_FALSE(Shown("CanvasUpDown"));
    ASSERT_EQ(ItemCount(), 2);
    engine::Transform* items = Find(kItems)->transform();
    EXPECT_EQ(items->GetChild(0)->gameObject()->name, "survey_kebiasaan");
    EXPECT_EQ(items->GetChild(1)->gameObject()->name, "survey_profil");
    EXPECT_FALSE(Shown(std::string(kList) + "/ObjZonk"));
    ASSERT_TRUE(Click(std::string(kList) + "/BtnKembali"));
    EXPECT_FALSE(Shown(kList));
    EXPECT_TRUE(Shown("CanvasUpDown"));
}

TEST_F(SurveyTest, CompletedSurveysAreNotListedAndWithNoneOpenTheEmptyMarkerShows) {
    ASSERT_TRUE(OpenShop());
    // Set on the client's record after sign-in; the list leaves out the ids it finds there when it
    // is opened.
    DataCenter::playerInfo.playerShopData.survey = {"survey_kebiasaan", "survey_profil"};
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_TRUE(Shown(std::string(kList) + "/ObjZonk"));
}

// Follows one survey from the list to the wallet. The other is marked completed first, so that the
// empty marker can be expected at the end.
TEST_F(SurveyTest, AQuestionnaireIsPagedThroughSentAndItsRewardGrantedOnClose) {
    ASSERT_TRUE(OpenShop());
    DataCenter::playerInfo.playerShopData.survey = {"survey_profil"};
    ASSERT_TRUE(OpenList());
    ASSERT_EQ(ItemCount(), 1);
    ASSERT_TRUE(OpenHabitSurvey());
    RunFor(0.1);
    EXPECT_EQ(ItemCount(), 0) << "the survey leaves the list when opened";
    SurveyFillDisplayer* fill = Fill();
    EXPECT_EQ(fill->txtTitle->text, "Kebiasaan Bermain");
    EXPECT_EQ(fill->txtProgress->text, "1/4");
    EXPECT_FALSE(fill->btnNext->interactable);
    EXPECT_FALSE(fill->btnPrev->interactable);

    ASSERT_TRUE(Click(Page(0) + "/Choice2"));
    EXPECT_TRUE(fill->btnNext->interactable);
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnNext"));
    EXPECT_EQ(fill->txtProgress->text, "2/4");
    // Four pages have three steps between them, so page 2 fills one third of the bar.
    EXPECT_FLOAT_EQ(fill->fillProgress->fillAmount(), 1.0f / 3.0f);
    EXPECT_TRUE(fill->btnPrev->interactable);
    EXPECT_FALSE(fill->btnNext->interactable);
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnPrev"));
    EXPECT_TRUE(fill->btnNext->interactable) << "an answered page keeps next enabled";
    EXPECT_FALSE(fill->btnPrev->interactable);
    // Goes forward again without a new answer, which works because the choice on page 0 was kept.
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnNext"));

    ASSERT_TRUE(Click(Page(1) + "/Choices/Choice3"));
    ASSERT_TRUE(Click(Page(1) + "/Choices/Choice1"));
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnNext"));
    ASSERT_TRUE(TypeAndEnd(Page(2) + "/Input1", "25"));
    ASSERT_TRUE(TypeAndEnd(Page(2) + "/Input2", "0"));
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnNext"));
    EXPECT_EQ(fill->txtProgress->text, "4/4");
    // On the last page OK takes the place of next, and it stays disabled until something is typed.
    EXPECT_FALSE(Shown(std::string(kFill) + "/Background/BtnNext"));
    EXPECT_TRUE(Shown(std::string(kFill) + "/Background/BtnOK"));
    EXPECT_FALSE(fill->btnOK->interactable);
    ASSERT_TRUE(Type(Page(3) + "/InputJawaban", "Seru"));
    EXPECT_TRUE(fill->btnOK->interactable);

    // Read before the upload, so the reward is checked as a difference and not as a fixed balance.
    const int silver = Wallet(CURRENCY::TS), coin = Wallet(CURRENCY::MC);
    ASSERT_TRUE(PressOKAndConfirm());
    ASSERT_TRUE(RunUntil([] { return Shown(kReward); }, 240));
    EXPECT_FALSE(Find(kFill)) << "the questionnaire released itself";
    EXPECT_EQ(Claims(), 1);
    ASSERT_EQ(localBackend()->SurveyAnswers().size(), 1u);
    // The answers travel as a JSON string inside the JSON body, so they have to be parsed a second
    // time.
    const Json body = Json::parse(localBackend()->SurveyAnswers()[0]);
    EXPECT_EQ(body["playerID"], DataCenter::playerInfo.playfabID);
    EXPECT_EQ(body["surveyID"], "survey_kebiasaan");
    // Numbers count from 1, the two choices keep their click order, and the numeric answers are
    // the corrected 10 and 1, not the typed 25 and 0.
    EXPECT_EQ(Json::parse(body["resultSurvey"].get<std::string>()),
              Json::parse(R"({"resultSurvey":[{"number":1,"answer":["2"]},{"number":2,"answer":["3","1"]},
                              {"number":3,"answer":["10","1"]},{"number":4,"answer":["Seru"]}]})"));
    // The client's record already counts the survey as completed while the reward pop-up is still
    // open.
    EXPECT_TRUE(DataCenter::playerInfo.playerShopData.IsCompletedSurvey("survey_kebiasaan"));
    // The player's version has caught up with the title's; a newer title version is what lights
    // the red dot.
    EXPECT_EQ(DataCenter::playerInfo.playerShopData.surveyVersion, DataCenter::surveyList.surveyVersion);

    ASSERT_TRUE(Click(std::string(kReward) + "/Panel/BtnClose"));
    RunFor(0.2);
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 3);
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 15);
    EXPECT_TRUE(Shown(std::string(kList) + "/ObjZonk")) << "the last open survey is done";
}

// Sending has two stages, the upload and then the claim, and each is made to fail once. The
// displayer remembers whether the upload went through, which decides where the next press of OK
// starts.
TEST_F(SurveyTest, AFailedUploadIsSentAgainWholeAndAFailedClaimIsRetriedAlone) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(OpenHabitSurvey());
    ASSERT_TRUE(AnswerAll());

    // Scripted just before the press so that it meets this upload. The envelope's last text is
    // what the pop-up shows after its own prefix.
    localBackend()->ScriptWebAnswer("POST", "/SendingSurvey", backend::LocalWebResponse::Envelope(500, "Down", "rusak"));
    ASSERT_TRUE(PressOKAndConfirm());
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_EQ(PopUpText(), "Error send survey [FS] : rusak");
    EXPECT_TRUE(Shown(Page(3))) << "the page is shown again with its answer";
    // With the flag still false, the next OK asks the question again and repeats the whole upload.
    EXPECT_FALSE(Fill()->_isDoneSendSurvey);
    // The waits look for a pop-up text that is not empty, so the old pop-up has to be closed or
    // the next wait would end at once.
    PressClose();

    // This time the upload succeeds and the claim behind it fails, as if the connection had
    // dropped.
    localBackend()->ScriptFailure("ExecuteFunction", backend::BackendError::Transport("offline"));
    ASSERT_TRUE(PressOKAndConfirm());
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 240));
    EXPECT_NE(PopUpText().find("Error API"), std::string::npos) << PopUpText();
    EXPECT_TRUE(Fill()->_isDoneSendSurvey);
    // Only the successful upload is stored; the refused one left nothing behind.
    EXPECT_EQ(localBackend()->SurveyAnswers().size(), 1u);
    PressClose();

    // OK is pressed directly here, because PressOKAndConfirm would fail without the question.
    ASSERT_TRUE(Click(std::string(kFill) + "/Background/BtnOK"));
    EXPECT_TRUE(PopUpText().empty()) << "no second question: only the claim runs";
    ASSERT_TRUE(RunUntil([] { return Shown(kReward); }, 240));
    EXPECT_EQ(localBackend()->SurveyAnswers().size(), 1u) << "no second upload";
    // The failed claim and its retry.
    EXPECT_EQ(Claims(), 2);
}

} // namespace
