// The list covers the whole screen (it hides the header and the footer). A
// questionnaire is a canvas of its own over the menu: the survey's name, the
// progress, the pages (one shown at a time) and the pager's buttons; each
// page carries one answer handler. The demo surveys: "survey_kebiasaan"
// (single choice, two of several choices, numbers, free text) and
// "survey_profil" (a date, then the province and the city).
#include "client/menu/survey/SurveyTemplates.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/survey/DateHandler.hpp"
#include "client/menu/survey/InputFieldHandler.hpp"
#include "client/menu/survey/MultipleChoiceHandler.hpp"
#include "client/menu/survey/MultipleInputHandler.hpp"
#include "client/menu/survey/PrivacySurveyDisplayer.hpp"
#include "client/menu/survey/SingleChoiceHandler.hpp"
#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "client/menu/survey/SurveyItemDisplayer.hpp"
#include "client/menu/survey/SurveyManager.hpp"
#include "client/menu/survey/SurveyRewardDisplayer.hpp"
#include "client/menu/survey/WilayahHandler.hpp"
#include "client/menu/survey/WilayahRequest.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Over the menu's canvases, under the curtain and the run-wide pop-ups.
constexpr int kOrderQuestionnaire = 50;

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = menu::kInk) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = color});
}

// Sets only position and size and leaves anchors and pivot at the RectSpec defaults; elements tied
// to a screen edge spell out their own spec instead.
RectSpec At(float x, float y, float w, float h) { return {.anchoredPosition = {x, y}, .sizeDelta = {w, h}}; }

// ---- the list ----

engine::Prefab ListTemplate() {
    return engine::Prefab(survey_keys::List, [](Transform* parent) {
        ui::Image* root = ui::CreateImage("CanvasSurvey", parent, RectSpec::Stretch(), {.color = menu::kPaper});
        auto* list = root->gameObject()->AddComponent<SurveyManager>();
        Transform* p = root->transform();
        Label("TxtTitle", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -30},
                              .sizeDelta = {640, 70}},
              "Survei", 44);
        // CreateScrollList fills this in with the transform that holds the entries; it becomes
        // surveyParent, whose child count decides about the empty marker.
        Transform* items = nullptr;
        ui::ScrollRect* scroll = menu::CreateScrollList("SurveyList", p, RectSpec::Stretch(), false, items, 16);
        // SurveyManager::Start sets the top inset of this object again from topPosition, so the
        // 120 here and the -120 in SetOffsetMax below have to change together.
        list->contentSurveyRect = scroll->gameObject();
        list->topPosition = 120;
        auto* rect = ui::RectTransform::Of(scroll->gameObject());
        // The 170 units at the bottom leave room for the back button at height 70. At the top, the
        // title starts 30 below the edge and is 70 high, so it ends at 100 and the list begins 20
        // units further down at 120.
        rect->SetOffsetMin({20, 170});
        rect->SetOffsetMax({-20, -120});
        list->surveyParent = items;
        ui::Text* zonk = Label("ObjZonk", p, At(0, 0, 600, 80), "Belum ada survei untuk kamu.", 30);
        // Hidden until SurveyManager knows the outcome, so that the marker does not show while the
        // items are still loading.
        zonk->gameObject()->SetActive(false);
        list->objZonk = zonk->gameObject();
        ui::Button* back = menu::CreateLabelButton("BtnKembali", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                     .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                                                   "Kembali", menu::kGrey, 30);
        menu::Bind(back->onClick, list, &SurveyManager::BtnAction_Back);
        return root->gameObject();
    });
}

// The surveyId is also the key under which the item template is registered, because SurveyManager
// looks for a template whose primary key equals the survey's id. The questionnaireKey has to be
// one of the keys registered in RegisterSurveyTemplates, or the item has no questionnaire to open.
struct DemoSurvey {
    const char* surveyId;
    const char* title;
    const char* detail;
    const char* questionnaireKey;
};
// The question counts in the detail texts are plain text, not derived: 4 stands for the four pages
// built by HabitQuestionnaire and 2 for the two of ProfileQuestionnaire. Adding or removing a page
// means editing the text here as well.
const DemoSurvey kDemoSurveys[] = {
    {"survey_kebiasaan", "Kebiasaan Bermain", "4 pertanyaan - hadiah tiket silver dan Zelto Coin", "prfSurvey_isiKebiasaan"},
    {"survey_profil", "Profil Pemain", "2 pertanyaan - hadiah tiket emas", "prfSurvey_isiProfil"},
};

engine::Prefab ItemTemplate(const DemoSurvey& survey) {
    // The survey is captured by value, so the builder does not depend on the reference passed in;
    // its members are pointers to string literals, which live as long as the program.
    return engine::Prefab(survey.surveyId, [survey](Transform* parent) {
        ui::Image* root = ui::CreateImage(survey.surveyId, parent, {.sizeDelta = {640, 150}}, {.color = Color::white()});
        // Gives a parent layout the same 640 by 150 that the image itself is created with; the two
        // sizes should be changed together.
        auto* layout = root->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 640;
        layout->preferredHeight = 150;
        auto* item = root->gameObject()->AddComponent<SurveyItemDisplayer>();
        // The consent panel is shared by all demo surveys, while the questionnaire differs per
        // survey. The item's _surveyId is not set here: SurveyManager passes it in through
        // InitialSurveyID once the item has been created.
        item->refPrivacy = survey_keys::Privacy;
        item->refIsiSurvey = survey.questionnaireKey;
        Transform* t = root->transform();
        Label("TxtNama", t, At(-100, 30, 420, 50), survey.title, 32);
        Label("TxtDetail", t, At(-100, -25, 420, 40), survey.detail, 20);
        ui::Button* open = menu::CreateLabelButton("BtnIsi", t, At(220, 0, 170, 80), "Isi Survei", menu::kGold, 26);
        menu::Bind(open->onClick, item, &SurveyItemDisplayer::BtnAction_openSurvey);
        return root->gameObject();
    });
}

engine::Prefab PrivacyTemplate() {
    return engine::Prefab(survey_keys::Privacy, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("PanelPrivacySurvey", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        auto* consent = backdrop->gameObject()->AddComponent<PrivacySurveyDisplayer>();
        ui::Image* box = ui::CreateImage("Panel", backdrop->transform(), At(0, 0, 600, 520), {.color = menu::kPaper});
        Transform* b = box->transform();
        Label("TxtTitle", b, At(0, 200, 540, 60), "Persetujuan Survei", 36);
        Label("TxtBody", b, At(0, 40, 540, 220),
              "Jawabanmu dipakai ZeLto untuk memahami pemain dan tidak dibagikan kepada pihak lain. Lanjutkan?", 26);
        // Left without a listener here: what agreeing does depends on the item that opened the
        // panel, which supplies the action through InitialSetujuButton after creation. Only the
        // cancel button has a fixed action and is bound in the template.
        consent->btnSetuju = menu::CreateLabelButton("BtnSetuju", b, At(130, -180, 220, 80), "Setuju", menu::kGold, 30);
        ui::Button* cancel = menu::CreateLabelButton("BtnBatal", b, At(-130, -180, 220, 80), "Batal", menu::kGrey, 30);
        menu::Bind(cancel->onClick, consent, &PrivacySurveyDisplayer::BtnAction_batal);
        return backdrop->gameObject();
    });
}

// ---- the questionnaires ----

// A hidden page with its question; the handler goes on the page object.
GameObject* Page(Transform* pages, int index, const std::string& question) {
    // The index counts from 0 and goes into the object's name, so the first page is "Page0". All
    // pages fill the same area on top of each other, which is why each one starts inactive and has
    // to be shown by the pager.
    GameObject* page = ui::CreateUIObject("Page" + std::to_string(index), pages, RectSpec::Stretch());
    page->SetActive(false);
    Label("TxtQuestion", page->transform(), At(0, 300, 620, 120), question, 32);
    return page;
}

template <class T>
T* AddHandler(GameObject* page, int index) {
    // T must have a pageNumber member. The number has to equal the page's position in
    // SurveyFillDisplayer::questionObjects, which is filled in creation order, because handlers
    // report completeness to the pager by page number.
    T* handler = page->AddComponent<T>();
    handler->pageNumber = index;
    return handler;
}

void SingleChoicePage(Transform* pages, int index, const std::string& question, const std::vector<std::string>& choices) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<SingleChoiceHandler>(page, index);
    auto* group = page->AddComponent<ui::ToggleGroup>();
    group->allowSwitchOff = true;  // no choice until the player makes one
    // Rows go down 100 units at a time and codes count up from 1: three choices sit at 150, 50 and
    // -50 with the codes 1, 2 and 3, so picking the last one reports 3. Reordering the texts
    // therefore changes the meaning of the reported codes.
    float y = 150;
    int code = 1;
    for (const std::string& choice : choices) {
        ui::Toggle* toggle = menu::CreateToggle("Choice" + std::to_string(code), page->transform(), At(0, y, 520, 80), choice, group);
        engine::Handle<SingleChoiceHandler> self(handler);
        // Each listener carries its own copy of the code. Only a toggle going on is reported; a
        // toggle going off is ignored, so moving from choice 1 to choice 3 calls OnSelectedChoice
        // once, with 3. The handle keeps the call from reaching a destroyed handler.
        toggle->onValueChanged.AddPersistentListener(handler, [self, code](bool isOn) {
            if (isOn && self) self->OnSelectedChoice(code);
        });
        y -= 100;
        ++code;
    }
}

void MultipleChoicePage(Transform* pages, int index, const std::string& question, const std::vector<std::string>& choices,
                        int choiceRequire) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<MultipleChoiceHandler>(page, index);
    handler->choiceRequire = choiceRequire;
    // The toggles get a parent of their own so that the canvas group covers just them. The reset
    // button is placed on the page itself and therefore stays outside the group, unaffected by
    // what the handler does to it.
    GameObject* toggles = ui::CreateUIObject("Choices", page->transform(), At(0, 20, 560, 500));
    handler->groupCanvas = toggles->AddComponent<ui::CanvasGroup>();
    handler->toggleParent = toggles->transform();
    // With a step of 92, five choices land at 190, 98, 6, -86 and -178, above the reset button at
    // -290. A sixth would go to -270 and collide with the button.
    float y = 190;
    for (size_t i = 0; i < choices.size(); ++i) {
        ui::Toggle* toggle = menu::CreateToggle("Choice" + std::to_string(i + 1), toggles->transform(), At(0, y, 520, 76), choices[i]);
        toggle->gameObject()->AddComponent<MultipleChoiceSelector>();
        // Unlike in the single choice page, the listener is bound without a code, so the call
        // itself does not tell the handler which choice changed; the number in the toggle's name
        // is only a label.
        menu::Bind(toggle->onValueChanged, handler, &MultipleChoiceHandler::OnSelectedChoice);
        y -= 92;
    }
    ui::Button* reset = menu::CreateLabelButton("BtnReset", page->transform(), At(0, -290, 240, 70), "Ulangi", menu::kGrey, 26);
    // Nothing is chosen on a new page, so there is nothing to reset yet; the handler gets the
    // button through btnReset.
    reset->interactable = false;
    menu::Bind(reset->onClick, handler, &MultipleChoiceHandler::BtnAction_ResetAll);
    handler->btnReset = reset;
}

void NumberPage(Transform* pages, int index, const std::string& question, const std::vector<std::string>& labels, int minValue,
                int maxValue) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<MultipleInputHandler>(page, index);
    // The same limits go to the handler and into the text given to each input, so 1 and 10 read
    // "1-10" there. The range in the question's wording is separate text that the caller has to
    // keep in agreement.
    handler->minValue = minValue;
    handler->maxValue = maxValue;
    float y = 150;
    for (size_t i = 0; i < labels.size(); ++i) {
        Label("TxtLabel" + std::to_string(i + 1), page->transform(), At(-150, y, 280, 60), labels[i], 28);
        ui::InputField* input = prize::CreateInput("Input" + std::to_string(i + 1), page->transform(), At(150, y, 240, 70),
                                                   std::to_string(minValue) + "-" + std::to_string(maxValue));
        // Restricts the input to whole numbers but not to the range, which is why the handler
        // needs minValue and maxValue.
        input->contentType = ui::ContentType::IntegerNumber;
        // Reported when editing ends, not on each keystroke, so that a half-typed 10 is not taken
        // for a 1.
        menu::Bind(input->onEndEdit, handler, &MultipleInputHandler::OnEndInput);
        // Appended in label order, so contentInput[0] belongs to the first label; with two labels
        // the rows are at 150 and 40.
        handler->contentInput.emplace_back(input);
        y -= 110;
    }
}

void TextPage(Transform* pages, int index, const std::string& question) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<InputFieldHandler>(page, index);
    ui::InputField* input = prize::CreateInput("InputJawaban", page->transform(), At(0, 60, 580, 200), "Tulis jawabanmu");
    // Reported on each change, so the handler can judge the answer while the player is still
    // typing.
    menu::Bind(input->onValueChanged, handler, &InputFieldHandler::OnValueChangeInput);
}

// The order fixes the dropdown's option numbers, which count from 0: Januari is option 0 and
// Desember option 11, one less than the calendar month.
const std::vector<std::string> kMonths = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                          "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

void DatePage(Transform* pages, int index, const std::string& question) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<DateHandler>(page, index);
    // The year limits are given to the handler only; the year input itself accepts any whole
    // number. The day, the month and the year each have a listener of their own, so a change to
    // any one of the three reaches the handler.
    handler->minYear = 1940;
    handler->maxYear = 2015;
    Transform* t = page->transform();
    Label("TxtTanggal", t, At(-200, 170, 160, 40), "Tanggal", 26);
    handler->inTanggal = prize::CreateInput("InputTanggal", t, At(-200, 110, 160, 70), "1-31");
    handler->inTanggal->contentType = ui::ContentType::IntegerNumber;
    menu::Bind(handler->inTanggal->onValueChanged, handler, &DateHandler::OnValueChangeInputTanggal);
    Label("TxtBulan", t, At(40, 170, 260, 40), "Bulan", 26);
    handler->dropDownBulan = menu::CreateDropdown("DropBulan", t, At(40, 110, 260, 70), kMonths);
    menu::Bind(handler->dropDownBulan->onValueChanged, handler, &DateHandler::OnDropChange);
    Label("TxtTahun", t, At(250, 170, 140, 40), "Tahun", 26);
    handler->inTahun = prize::CreateInput("InputTahun", t, At(250, 110, 140, 70), "1990");
    handler->inTahun->contentType = ui::ContentType::IntegerNumber;
    menu::Bind(handler->inTahun->onValueChanged, handler, &DateHandler::OnValueChangeInputTahun);
}

ui::Dropdown* RegionPage(Transform* pages, int index, const std::string& question) {
    GameObject* page = Page(pages, index, question);
    auto* handler = AddHandler<WilayahHandler>(page, index);
    Transform* t = page->transform();
    Label("TxtProvinsi", t, At(0, 180, 560, 40), "Provinsi", 26);
    // Both lists are created empty and locked, since their entries are not known when the page is
    // built. The handler keeps handles to both dropdowns and to the retry button, which starts
    // hidden.
    handler->dropDownProvinsi = menu::CreateDropdown("DropProvinsi", t, At(0, 120, 560, 70), {});
    handler->dropDownProvinsi->interactable = false;
    menu::Bind(handler->dropDownProvinsi->onValueChanged, handler, &WilayahHandler::OnDropDownProvinsi);
    Label("TxtKota", t, At(0, 40, 560, 40), "Kota", 26);
    handler->dropDownKota = menu::CreateDropdown("DropKota", t, At(0, -20, 560, 70), {});
    handler->dropDownKota->interactable = false;
    menu::Bind(handler->dropDownKota->onValueChanged, handler, &WilayahHandler::OnDropDownKota);
    ui::Button* retry = menu::CreateLabelButton("BtnCobaLagi", t, At(0, -140, 260, 70), "Coba Lagi", menu::kGold, 26);
    retry->gameObject()->SetActive(false);
    menu::Bind(retry->onClick, handler, &WilayahHandler::BtnAction_cobaLagi);
    handler->btnCobaLagi = retry;
    // Returned so that the caller can also hand the province dropdown to the WilayahRequest
    // component, which is not on this page.
    return handler->dropDownProvinsi.Get();
}

// The questionnaire's frame; `pages` fills its page area and returns the page objects.
engine::Prefab QuestionnaireTemplate(const char* key, std::function<void(Transform* pages, GameObject* root)> pages) {
    // The page builder is copied into the lambda and so outlives this call. The key is kept as a
    // bare pointer and must stay valid as long as the prefab; the callers pass string literals.
    return engine::Prefab(key, [key, pages](Transform* parent) {
        // The canvas sorts itself, because SurveyItemDisplayer creates the questionnaire without a
        // parent and it could not take its order from the menu's canvases.
        ui::Canvas* canvas = ui::CreateCanvas(key, parent, {.sortingOrder = kOrderQuestionnaire, .overrideSorting = true});
        GameObject* root = canvas->gameObject();
        auto* fill = root->AddComponent<SurveyFillDisplayer>();
        ui::Image* background = ui::CreateImage("Background", root->transform(), RectSpec::Stretch(), {.color = menu::kPaper});
        Transform* b = background->transform();
        fill->txtTitle = Label("TxtTitle", b, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                               .anchoredPosition = {0, -40}, .sizeDelta = {640, 70}},
                               "Survei", 40);
        ui::Image* bar = ui::CreateImage("ProgressBar", b, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                                            .anchoredPosition = {-40, -130}, .sizeDelta = {520, 24}},
                                         {.color = menu::kGrey});
        // A filled image with horizontal fill can show a fraction of the bar without being
        // resized. It is stretched over the grey bar, which stays visible where the fill ends.
        fill->fillProgress = ui::CreateImage("FillProgress", bar->transform(), RectSpec::Stretch(),
                                             {.color = menu::kGold, .type = ui::ImageType::Filled, .raycastTarget = false});
        fill->fillProgress->fillMethod = ui::FillMethod::Horizontal;
        fill->txtProgress = Label("TxtProgress", b, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                                     .anchoredPosition = {280, -118}, .sizeDelta = {120, 48}},
                                  "1/1", 28);
        GameObject* area = ui::CreateUIObject("Pages", b, RectSpec::Stretch());
        auto* areaRect = ui::RectTransform::Of(area);
        // The 200 units at the bottom keep the pages clear of the pager's buttons at height 100.
        // At the top, the progress text starts 118 below the edge and is 48 high, so it ends at
        // 166, and the pages begin at 180.
        areaRect->SetOffsetMin({20, 200});
        areaRect->SetOffsetMax({-20, -180});
        // The builder must run before the loop below and may put nothing but pages directly under
        // the area: each direct child becomes an entry of questionObjects, in creation order.
        // Anything else the questionnaire needs goes on the root.
        pages(area->transform(), root);
        for (Transform* page : area->transform()->children()) fill->questionObjects.emplace_back(page->gameObject());

        const RectSpec left{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {-150, 100}, .sizeDelta = {240, 84}};
        // Used for both the next and the OK button, which lie exactly on top of each other; only
        // one of them should be active at a time, so OK starts hidden.
        const RectSpec right{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {150, 100}, .sizeDelta = {240, 84}};
        fill->btnPrev = menu::CreateLabelButton("BtnPrev", b, left, "Kembali", menu::kGrey, 30);
        menu::Bind(fill->btnPrev->onClick, fill, &SurveyFillDisplayer::BtnAction_prev);
        fill->btnNext = menu::CreateLabelButton("BtnNext", b, right, "Lanjut", menu::kGold, 30);
        menu::Bind(fill->btnNext->onClick, fill, &SurveyFillDisplayer::BtnAction_next);
        // The object is kept beside the button because the pager handles two separate things:
        // whether the button is shown and whether it can be pressed.
        fill->objBtnNext = fill->btnNext->gameObject();
        fill->btnOK = menu::CreateLabelButton("BtnOK", b, right, "OK", menu::kGold, 30);
        menu::Bind(fill->btnOK->onClick, fill, &SurveyFillDisplayer::BtnAction_OK);
        fill->objBtnOK = fill->btnOK->gameObject();
        fill->objBtnOK->SetActive(false);
        return root;
    });
}

engine::Prefab HabitQuestionnaire() {
    // The page numbers run from 0 without gaps, in the order of the calls. The limits passed as
    // arguments repeat the wording of the questions: 2 choices for the second page, 1 to 10 for
    // the third.
    return QuestionnaireTemplate("prfSurvey_isiKebiasaan", [](Transform* pages, GameObject*) {
        SingleChoicePage(pages, 0, "Seberapa sering kamu bermain di ZeLto?", {"Setiap hari", "Beberapa kali seminggu", "Jarang"});
        MultipleChoicePage(pages, 1, "Pilih 2 game favoritmu", {"Jewel Catch", "Minion", "Block Puzzle", "Box Jump", "Chicken"}, 2);
        NumberPage(pages, 2, "Berapa lama kamu bermain? (1-10)", {"Jam per hari", "Hari per minggu"}, 1, 10);
        TextPage(pages, 3, "Apa saranmu untuk ZeLto?");
    });
}

engine::Prefab ProfileQuestionnaire() {
    return QuestionnaireTemplate("prfSurvey_isiProfil", [](Transform* pages, GameObject* root) {
        DatePage(pages, 0, "Kapan tanggal lahirmu?");
        ui::Dropdown* province = RegionPage(pages, 1, "Di mana kamu tinggal?");
        // Placed on the root and not on the region page, which starts inactive, so the component
        // does not sit on an object that the pager hides. It takes a list of province dropdowns;
        // this questionnaire adds one.
        auto* lookup = root->AddComponent<WilayahRequest>();
        lookup->dropDownProvinsi.emplace_back(province);
    });
}

GameObject* BuildRewardPanel(Transform* parent) {
    // The callback decides which component the shared popup carries. SurveyRewardDisplayer is what
    // links the grant to the survey list, through its AfterGrant.
    return quest::BuildRewardBundlePopup(parent, "PopupSurveyReward", "Terima kasih!", "Ambil",
                                         [](GameObject* go) { return go->AddComponent<SurveyRewardDisplayer>(); });
}

} // namespace

void RegisterSurveyTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(survey_keys::List, ListTemplate());
    catalog.RegisterTemplate(survey_keys::Privacy, PrivacyTemplate());
    // The two questionnaire keys below are written out a second time and must match both the
    // questionnaireKey values in the table and the names inside the prefabs.
    for (const DemoSurvey& survey : kDemoSurveys) catalog.RegisterTemplate(survey.surveyId, ItemTemplate(survey));
    catalog.RegisterTemplate("prfSurvey_isiKebiasaan", HabitQuestionnaire());
    catalog.RegisterTemplate("prfSurvey_isiProfil", ProfileQuestionnaire());
    catalog.RegisterTemplate(SurveyFillDisplayer::kRewardKey, engine::Prefab(SurveyFillDisplayer::kRewardKey, BuildRewardPanel));
}
