// The answer handlers of the demo questionnaires, signed in on the local
// backend: the date's day clamp, the numeric inputs' range and the multiple
// choice's lock, reset and order as tables; the province and city lookup with
// its retry and a late city reply.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/survey/DateHandler.hpp"
#include "client/menu/survey/MultipleChoiceHandler.hpp"
#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "client/menu/survey/WilayahHandler.hpp"
#include "client/menu/survey/WilayahRequest.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// Drives the two demo questionnaires through their own buttons and inputs, then compares what the
// widgets show with what the displayer has stored as answers. Open boots, signs in and creates a
// questionnaire from its template; the tests then work forward page by page, since a later page is
// reached only by answering the ones before it. Record reads a page's stored answer back.
// RegionTest adds the province and city page, whose lists come from a web lookup, so its tests
// wait for replies before they read the lists.
constexpr const char* kHabit = "prfSurvey_isiKebiasaan";
constexpr const char* kProfile = "prfSurvey_isiProfil";

class SurveyAnswerHandlerTest : public testing_support::ClientTest {
protected:
    // Opens questionnaire `key` as survey `index` of the title, past the menu.
    bool Open(const char* key, int index) {
        // The chain stops at the first step that fails, so a failed boot is not followed by a
        // sign-in attempt.
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        bool created = false;
        // Creation reports through a callback. The survey index is set inside it before the flag,
        // so once the wait ends the questionnaire already knows which survey it shows.
        MenuTemplateLoader::Create(key, nullptr, [&created, index](engine::GameObject* questionnaire) {
            questionnaire->GetComponent<SurveyFillDisplayer>()->InitialSurvey(index);
            created = true;
        });
        if (!RunUntil([&] { return created; }, 120)) return false;
        RunFor(0.1);  // the first page's handler starts
        // A displayer with no questions counts as not opened.
        return Fill() && Fill()->_questionLength > 0;
    }
    static SurveyFillDisplayer* Fill() { return SurveyFillDisplayer::instance.Get(); }
    // Page objects count from 0, while the recorded question numbers count from 1: Page2 holds the
    // answer stored with number 3.
    static std::string Page(const char* key, int page) { return std::string(key) + "/Background/Pages/Page" + std::to_string(page); }
    bool Next(const char* key) { return Click(std::string(key) + "/Background/BtnNext"); }
    // The path has to name an existing object, because the result of Find is used directly.
    static ui::InputField* Input(const std::string& path) { return Find(path)->GetComponent<ui::InputField>(); }
    // Typing alone leaves the field in edit. Deactivating it ends the edit, which is when the
    // numeric page brings a value into its range, and the step lets that take effect.
    bool TypeAndEnd(const std::string& path, const std::string& text) {
        if (!Type(path, text)) return false;
        Input(path)->DeactivateInputField();
        Step();
        return true;
    }
    // Refers to the displayer's live results, so it is called again after each action and not kept
    // across them.
    static const AnswerSurvey& Record(int page) { return Fill()->resultSurveyData.resultSurvey.at(page); }
};

// Years divisible by 100 are leap years only when 400 divides them too: 1900 and 2100 give 28
// days, 2000 gives 29. April and December stand for the 30-day and 31-day months.
TEST(DateHandlerDays, FebruaryFollowsTheGregorianLeapYears) {
    struct Case {
        int month, year, days;
    };
    for (const Case& c : {Case{2, 2023, 28}, Case{2, 2024, 29}, Case{2, 1900, 28}, Case{2, 2000, 29}, Case{2, 2100, 28},
                          Case{4, 2024, 30}, Case{12, 2024, 31}})
        EXPECT_EQ(DateHandler::DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// Each row enters a year, a month and a day, then reads back what the inputs were changed to. The
// rows share one page, so each starts from the values the row before left.
TEST_F(SurveyAnswerHandlerTest, TheDayIsKeptWithinTheChosenMonthAndTheYearWithinItsRange) {
    ASSERT_TRUE(Open(kProfile, 1));
    const std::string page = Page(kProfile, 0);
    auto* date = Find(page)->GetComponent<DateHandler>();
    EXPECT_EQ(Input(page + "/InputTanggal")->text(), "1");
    // The day input already shows 1, yet the record holds three empty strings until the page is
    // answered.
    EXPECT_EQ(Record(0).answer, (std::vector<std::string>{"", "", ""}));
    struct Case {
        const char* year;
        // Counts from 0, so 1 is February and 3 is April.
        int monthOption;
        const char* day;
        const char* shownDay;
        const char* shownYear;
    };
    // April cuts 31 to 30, February 2014 cuts 29 to 28 and leap year 2012 keeps it. Day 0 is
    // raised to 1, and the year 2030 is brought down to 2015, the top of the range.
    for (const Case& c : {Case{"2014", 3, "31", "30", "2014"}, Case{"2014", 1, "29", "28", "2014"},
                          Case{"2012", 1, "29", "29", "2012"}, Case{"2012", 0, "0", "1", "2012"},
                          Case{"2030", 6, "31", "31", "2015"}}) {
        // The day goes in last, so that it is checked against the month and year of its own row.
        Input(page + "/InputTahun")->SetText(c.year);
        date->dropDownBulan->SetValue(c.monthOption);
        Input(page + "/InputTanggal")->SetText(c.day);
        EXPECT_EQ(Input(page + "/InputTanggal")->text(), c.shownDay) << c.year << " " << c.monthOption << " " << c.day;
        EXPECT_EQ(Input(page + "/InputTahun")->text(), c.shownYear);
        EXPECT_TRUE(Fill()->btnNext->interactable);
    }
    // A year that is too low blocks the next button, whereas 2030 above was replaced by 2015 and
    // left the button enabled.
    Input(page + "/InputTahun")->SetText("1930");
    EXPECT_FALSE(Fill()->btnNext->interactable) << "a year below the range";
    Input(page + "/InputTahun")->SetText("1999");
    // A thirteenth option goes back to January.
    date->dropDownBulan->AddOptions({"(ulang)"});
    date->dropDownBulan->SetValue(12);
    EXPECT_EQ(date->dropDownBulan->value(), 0);
    // The stored month counts from 1 and the dropdown from 0, so option 0 is held as 1.
    EXPECT_EQ(date->_bulanValue, 1);
    Input(page + "/InputTanggal")->SetText("15");
    date->dropDownBulan->SetValue(7);
    ASSERT_TRUE(Next(kProfile));
    EXPECT_EQ(Record(0).number, 1);
    // The month is recorded by its option text, not its number: option 7 becomes "Agustus".
    EXPECT_EQ(Record(0).answer, (std::vector<std::string>{"15", "Agustus", "1999"}));
}

// The numeric page is the third, so the single choice and the two required choices have to be
// answered first.
TEST_F(SurveyAnswerHandlerTest, NumericInputsAreHeldToTheirRangeAndAllMustBeFilled) {
    ASSERT_TRUE(Open(kHabit, 0));
    ASSERT_TRUE(Click(Page(kHabit, 0) + "/Choice1") && Next(kHabit));
    ASSERT_TRUE(Click(Page(kHabit, 1) + "/Choices/Choice1") && Click(Page(kHabit, 1) + "/Choices/Choice2") && Next(kHabit));
    const std::string page = Page(kHabit, 2);
    struct Case {
        const char* first;
        const char* second;
        const char* shownFirst;
        const char* shownSecond;
        bool complete;
    };
    // The range is 1 to 10: 25 becomes 10, 0 becomes 1 and 99 becomes 10. An empty input stays
    // empty and keeps the page incomplete, even when the other one is valid.
    for (const Case& c : {Case{"25", "", "10", "", false}, Case{"0", "3", "1", "3", true}, Case{"", "7", "", "7", false},
                          Case{"5", "99", "5", "10", true}}) {
        // Both texts are set silently and a single end-of-edit event is sent from the second
        // input. The first is corrected as well, which shows that one event makes the handler
        // check both.
        Input(page + "/Input1")->SetTextWithoutNotify(c.first);
        Input(page + "/Input2")->SetTextWithoutNotify(c.second);
        Input(page + "/Input2")->onEndEdit.Invoke(c.second);
        EXPECT_EQ(Input(page + "/Input1")->text(), c.shownFirst) << c.first << " " << c.second;
        EXPECT_EQ(Input(page + "/Input2")->text(), c.shownSecond);
        EXPECT_EQ(Fill()->btnNext->interactable, c.complete);
    }
    // Typed as a player would: editing ends when the other input is chosen.
    Input(page + "/Input1")->SetTextWithoutNotify("");
    ASSERT_TRUE(TypeAndEnd(page + "/Input1", "0"));
    EXPECT_EQ(Input(page + "/Input1")->text(), "1");
    ASSERT_TRUE(Next(kHabit));
    // The 10 is left over from the last table row, where 99 was cut to it.
    EXPECT_EQ(Record(2).answer, (std::vector<std::string>{"1", "10"}));
}

// Follows the page through a full cycle: two choices lock it, reset clears it, and two other
// choices are then recorded.
TEST_F(SurveyAnswerHandlerTest, TwoRequiredChoicesLockTheTogglesUntilResetAndAreRecordedInTheOrderMade) {
    ASSERT_TRUE(Open(kHabit, 0));
    ASSERT_TRUE(Click(Page(kHabit, 0) + "/Choice3") && Next(kHabit));
    const std::string choices = Page(kHabit, 1) + "/Choices";
    auto* handler = Find(Page(kHabit, 1))->GetComponent<MultipleChoiceHandler>();
    ASSERT_TRUE(Click(choices + "/Choice4"));
    EXPECT_FALSE(Fill()->btnNext->interactable) << "one of two";
    ASSERT_TRUE(Click(choices + "/Choice2"));
    EXPECT_TRUE(Fill()->btnNext->interactable);
    // The lock sits on the canvas group around the toggles, while the reset button stays usable as
    // the way to change the answer.
    EXPECT_FALSE(handler->groupCanvas->interactable) << "locked at two";
    EXPECT_TRUE(handler->btnReset->interactable);
    // The handler keeps indexes from 0 in click order, so Choice4 and then Choice2 give 3 and 1.
    // The record counts from 1 instead, as the "5" and "1" further down show.
    EXPECT_EQ(handler->_choiceAnswer, (std::vector<int>{3, 1}));

    ASSERT_TRUE(Click(Page(kHabit, 1) + "/BtnReset"));
    EXPECT_TRUE(handler->groupCanvas->interactable);
    EXPECT_FALSE(Fill()->btnNext->interactable);
    EXPECT_FALSE(handler->btnReset->interactable);
    EXPECT_FALSE(Find(choices + "/Choice4")->GetComponent<ui::Toggle>()->isOn());
    EXPECT_TRUE(handler->_choiceAnswer.empty());

    // These differ from the first pair, so anything left from before the reset would show up in
    // the record.
    ASSERT_TRUE(Click(choices + "/Choice5"));
    ASSERT_TRUE(Click(choices + "/Choice1"));
    ASSERT_TRUE(Next(kHabit));
    EXPECT_EQ(Record(1).number, 2);
    EXPECT_EQ(Record(1).answer, (std::vector<std::string>{"5", "1"}));
    EXPECT_EQ(Record(0).answer, (std::vector<std::string>{"3"})) << "the single choice's code";
    // Back on the page its toggles still reach the handler.
    ASSERT_TRUE(Click(std::string(kHabit) + "/Background/BtnPrev"));
    EXPECT_TRUE(Fill()->btnNext->interactable);
    // The event is static and not owned by one handler, so it must still be set after the page was
    // left and entered again.
    EXPECT_TRUE(static_cast<bool>(MultipleChoiceHandler::OnPointerDownEvent));
}

// The lookup sits on the questionnaire's root object and the handler on page 1, so the provinces
// can be requested, and can fail, before the page is shown.
class RegionTest : public SurveyAnswerHandlerTest {
protected:
    // Opens the profile questionnaire on its province page, once the provinces are in.
    bool OpenRegionPage() {
        if (!Open(kProfile, 1)) return false;
        // The year is the only thing entered, as the day already starts at 1.
        Input(Page(kProfile, 0) + "/InputTahun")->SetText("1999");
        if (!Next(kProfile)) return false;
        // Done means only that the request has ended. A failed request counts as done too, so
        // success needs IsErrorRequest as well.
        return RunUntil([] { return Lookup()->IsDoneRequest(); }, 600);
    }
    static WilayahRequest* Lookup() { return Find(kProfile)->GetComponent<WilayahRequest>(); }
    static WilayahHandler* Handler() { return Find(Page(kProfile, 1))->GetComponent<WilayahHandler>(); }
    static std::vector<std::string> Options(ui::Dropdown* list) {
        std::vector<std::string> texts;
        for (const auto& option : list->options) texts.push_back(option.text);
        return texts;
    }
};

TEST_F(RegionTest, ProvincesAreSortedAndAChoiceAsksForItsCitiesAndGivesTheAnswerText) {
    ASSERT_TRUE(OpenRegionPage());
    ui::Dropdown* province = Handler()->dropDownProvinsi.Get();
    ui::Dropdown* city = Handler()->dropDownKota.Get();
    // The empty text after the five provinces is a real option, at index 5, and stands for no
    // choice.
    EXPECT_EQ(Options(province), (std::vector<std::string>{"ACEH", "BALI", "DKI JAKARTA", "JAWA BARAT", "JAWA TIMUR", ""}));
    EXPECT_TRUE(province->interactable);
    EXPECT_FALSE(city->interactable);

    province->SetValue(0);
    // The answer joins the name, in mixed case instead of the list's capitals, and the id with a
    // comma.
    EXPECT_EQ(Record(1).answer[0], "Aceh,11");
    EXPECT_EQ(Lookup()->_provinsiID, 11);
    ASSERT_TRUE(RunUntil([] { return Lookup()->IsDoneRequest(); }, 600));
    EXPECT_EQ(Options(city), (std::vector<std::string>{"KOTA BANDA ACEH", "KOTA LHOKSEUMAWE", ""}));
    // The two cities have indexes 0 and 1, so 2 is the empty option behind them.
    EXPECT_EQ(city->value(), 2) << "the empty option until the player chooses";
    EXPECT_FALSE(Fill()->btnOK->interactable);
    city->SetValue(1);
    EXPECT_EQ(Record(1).answer[1], "Kota Lhokseumawe,1173");
    EXPECT_TRUE(Fill()->btnOK->interactable);

    province->SetValue(3);
    EXPECT_FALSE(Fill()->btnOK->interactable) << "a province change wants a city again";
    // Choosing the empty option clears the stored province and also empties and locks the city
    // list.
    province->SetValue(5);
    EXPECT_EQ(Record(1).answer[0], "") << "the empty option";
    EXPECT_FALSE(city->interactable);
    EXPECT_TRUE(city->options.empty());
}

// Two province choices in a row leave two city requests under way. Only the reply for the province
// now chosen may fill the list, or it would show cities of Jawa Barat under Aceh.
TEST_F(RegionTest, ALateCityReplyForAnEarlierProvinceIsDropped) {
    ASSERT_TRUE(OpenRegionPage());
    ui::Dropdown* province = Handler()->dropDownProvinsi.Get();
    province->SetValue(3);  // Jawa Barat
    province->SetValue(0);  // Aceh, before the first reply
    ASSERT_TRUE(RunUntil([] { return Lookup()->IsDoneRequest(); }, 600));
    RunFor(0.5);  // both replies are in
    EXPECT_EQ(Options(Handler()->dropDownKota.Get()), (std::vector<std::string>{"KOTA BANDA ACEH", "KOTA LHOKSEUMAWE", ""}));
}

// Open is not used here, because the failing answers have to be set up after the boot and before
// the questionnaire exists.
TEST_F(RegionTest, AFailedProvinceListOffersTheRetryWhichAsksAgain) {
    ASSERT_TRUE(Boot());
    // The count of 2 covers the request made at creation and the one the page makes when shown.
    // The third, sent by the retry button, gets the normal answer.
    localBackend()->ScriptWebAnswer("POST", "/GetLocation",
                                    backend::LocalWebResponse{500, "application/json",
                                                              R"({"code":500,"error":"Down","message":"rusak","detail":[]})"},
                                    2);
    ASSERT_TRUE(SignIn("AB12CD") && EnterMenu());
    bool created = false;
    MenuTemplateLoader::Create(kProfile, nullptr, [&created](engine::GameObject*) { created = true; });
    // The flag is tested first because Lookup searches for the questionnaire, which is not there
    // until it has been created.
    ASSERT_TRUE(RunUntil([&] { return created && Lookup()->IsDoneRequest(); }, 600));
    EXPECT_EQ(PopUpText(), "Gagal mendapat provinsi : rusak");
    // Closed so that the same text further down can only come from a second pop-up.
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press();
    EXPECT_TRUE(Lookup()->IsErrorRequest());
    Input(Page(kProfile, 0) + "/InputTahun")->SetText("1999");
    ASSERT_TRUE(Next(kProfile));
    // The page asks again by itself once; that fails too, so it offers the button.
    ASSERT_TRUE(RunUntil([] { return Handler()->btnCobaLagi->gameObject()->activeInHierarchy(); }, 600));
    EXPECT_EQ(PopUpText(), "Gagal mendapat provinsi : rusak");
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press();
    ASSERT_TRUE(Click(Page(kProfile, 1) + "/BtnCobaLagi"));
    // The button hides as soon as it is pressed, without waiting for the reply.
    EXPECT_FALSE(Handler()->btnCobaLagi->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([] { return Lookup()->IsDoneRequest() && !Lookup()->IsErrorRequest(); }, 600));
    EXPECT_EQ(Handler()->dropDownProvinsi->options.size(), 6u);
}

} // namespace
