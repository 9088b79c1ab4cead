/*
 * Builds the on-boarding screens in code: the tour canvas of the menu, a three-page game tutorial,
 * and the guide after the first match in a portrait and a landscape form. Each template function
 * returns a prefab around a builder lambda that creates the widgets under the given parent, adds
 * the component that drives them and fills its handles. The tour follows the table in TourSteps,
 * whose order fixes both the target ids and the panel indexes that OnBoardingMenuManager uses.
 */
#include "client/menu/onboarding/OnBoardingTemplates.hpp"

#include <string>
#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/onboarding/OnBoardingGameManager.hpp"
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "client/menu/onboarding/TutorialGameDisplayer.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// One row of the tour table. For a step with a target, the id must equal the onBoardingId of the
// marker on the menu control, or the search runs out of tries and the tour moves on without it.
struct Step {
    const char* id;
    const char* text;
    bool nextButton;  // steps without one advance through their target
    float bubbleY;    // where the text sits from the highlighted control
};

// Step 0 needs no target; a resumed tour continues at step 6.
const std::vector<Step>& TourSteps() {
    // The position in this list is the step number. Adding or removing a row before onBoarding6
    // shifts it away from index 6, so OnBoardingMenuManager::kCheckPointStep, now 5, has to move
    // along.
    static const std::vector<Step> steps = {
        {"", "Selamat datang di ZeLto!\nMain game seru dan menangkan hadiahnya.", true, 0},
        {"onBoarding1", "Tekan \"Semua\" untuk melihat semua game.", false, -240},
        {"onBoarding2", "Pilih game ini untuk pertandingan pertamamu.", false, -280},
        {"onBoarding3", "Coba dulu dengan Latihan, gratis tanpa tiket!", false, 240},
        {"onBoarding4", "Pilih hadiah yang ingin kamu menangkan.", false, -220},
        {"onBoarding5", "Bayar dengan Tiket Emas untuk mulai bertanding.", false, 220},
        {"onBoarding6", "Hadiah yang kamu menangkan ada di sini.", false, 240},
        {"onBoarding7", "Atur profilmu di sini. Selamat bermain!", true, -260},
    };
    return steps;
}

// The panel starts inactive, so building all of them at once shows none. A step whose id has no
// characters gets a fallback object name.
GameObject* TourPanel(Transform* parent, const Step& step, OnBoardingMenuManager* tour) {
    GameObject* panel = ui::CreateUIObject(step.id[0] ? step.id : "onBoardingStart", parent,
                                           {.sizeDelta = {10, 10}, .active = false});
    // The offset is measured to the bubble's centre: at -240 the 220-high bubble spans -350 to
    // -130, which leaves the space around the highlighted control free.
    ui::Image* bubble = ui::CreateImage("Bubble", panel->transform(), {.anchoredPosition = {0, step.bubbleY}, .sizeDelta = {600, 220}},
                                        {.color = menu::kPaper});
    // With stretched anchors a negative size is a margin: 600 by 220 less 40 by 80 leaves 560 by
    // 140 for the text, raised by 30 because the button sits at the bottom.
    ui::CreateText("TxtInfo", bubble->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 30},
                                                    .sizeDelta = {-40, -80}},
                   {.text = step.text, .fontSize = 30, .color = menu::kInk});
    if (step.nextButton) {
        ui::Button* next = menu::CreateLabelButton("BtnNext", bubble->transform(),
                                                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 45},
                                                    .sizeDelta = {220, 64}},
                                                   "Lanjut", menu::kGold, 28);
        // On the last step this same handler ends the tour, as there is no next index to move to.
        menu::Bind(next->onClick, tour, &OnBoardingMenuManager::BtnAction_NextStep);
    }
    return panel;
}

engine::Prefab TourTemplate() {
    return engine::Prefab(kOnBoardingCanvasKey, [](Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas("CanvasOnboarding", parent, {.sortingOrder = menu::kOrderOnboarding});
        auto* tour = canvas->gameObject()->AddComponent<OnBoardingMenuManager>();
        tour->canvas = canvas;
        // The cover is created before the panels' parent, so that the panels are drawn over the
        // dimming and not under it.
        ui::CreateImage("Cover", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.55f}});
        GameObject* panels = ui::CreateUIObject("OnboardingParent", canvas->transform(), RectSpec::Stretch());
        tour->onboardingParent = panels->transform();
        // Id and panel are added in the same pass, so entry i of onboardingIds belongs to child i.
        // A child put in between under OnboardingParent would break that pairing.
        for (const Step& step : TourSteps()) {
            tour->onboardingIds.emplace_back(step.id);
            TourPanel(panels->transform(), step, tour);
        }
        return canvas->gameObject();
    });
}

engine::Prefab TutorialTemplate() {
    return engine::Prefab(kDemoTutorialKey, [](Transform* parent) {
        GameObject* root = ui::CreateImage("TutorialGame", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.7f}})->gameObject();
        auto* tutorial = root->AddComponent<TutorialGameDisplayer>();
        ui::Image* panel = ui::CreateImage("Panel", root->transform(), {.sizeDelta = {620, 820}}, {.color = menu::kPaper});
        GameObject* pages = ui::CreateUIObject("Pages", panel->transform(), {.anchoredPosition = {0, 80}, .sizeDelta = {560, 560}});
        tutorial->pageParent = pages->transform();
        const char* texts[] = {"Tangkap permata yang jatuh untuk mendapat skor.",
                               "Hindari batu: skormu berkurang dan kombo terputus.",
                               "Kumpulkan kombo untuk jackpot dan skor berlipat!"};
        // The names count from 1 and only the first page starts active. The bound must match the
        // number of texts above.
        for (int i = 0; i < 3; ++i)
            ui::CreateText("Page" + std::to_string(i + 1), pages->transform(), {.sizeDelta = {540, 540}, .active = i == 0},
                           {.text = texts[i], .fontSize = 34, .color = menu::kInk});
        tutorial->txtPage = ui::CreateText("TxtPage", panel->transform(), {.anchoredPosition = {0, -250}, .sizeDelta = {200, 50}},
                                           {.fontSize = 30, .color = menu::kInk});
        ui::Button* prev = menu::CreateLabelButton("BtnPrev", panel->transform(), {.anchoredPosition = {-200, -250}, .sizeDelta = {120, 64}},
                                                   "<", menu::kGrey);
        prev->interactable = false;
        ui::Button* next = menu::CreateLabelButton("BtnNext", panel->transform(), {.anchoredPosition = {200, -250}, .sizeDelta = {120, 64}},
                                                   ">", menu::kGold);
        next->interactable = false;
        tutorial->btnPrev = prev;
        tutorial->btnNext = next;
        // BtnAction_MovePage takes a direction, so each button gets its own lambda with the
        // direction fixed. The handle makes a press do nothing once the tutorial is gone.
        engine::Handle<TutorialGameDisplayer> self(tutorial);
        prev->onClick.AddPersistentListener(tutorial, [self] {
            if (self) self->BtnAction_MovePage(false);
        });
        next->onClick.AddPersistentListener(tutorial, [self] {
            if (self) self->BtnAction_MovePage(true);
        });
        ui::Button* close = menu::CreateLabelButton("BtnClose", panel->transform(), {.anchoredPosition = {0, -350}, .sizeDelta = {220, 64}},
                                                    "Tutup", menu::kGrey, 28);
        menu::Bind(close->onClick, tutorial, &TutorialGameDisplayer::BtnAction_Close);
        return root;
    });
}

// The first match's way back to the menu, in the game's orientation.
engine::Prefab GameGuideTemplate(bool portrait) {
    // The flag is captured by value because the builder can run after this function has returned,
    // when the parameter no longer exists.
    return engine::Prefab(portrait ? kOnBoardingGameVertiKey : kOnBoardingGameHoriKey, [portrait](Transform* parent) {
        // The sorting order is ten above the tour's, so the guide lies over a tour canvas if both
        // are present.
        ui::Canvas* canvas = ui::CreateCanvas(portrait ? "CanvasOnBoardGameVerti" : "CanvasOnBoardGameHori", parent,
                                              {.sortingOrder = menu::kOrderOnboarding + 10,
                                               .referenceResolution = portrait ? engine::Vector2{720, 1280}
                                                                               : engine::Vector2{1280, 720}});
        auto* guide = canvas->gameObject()->AddComponent<OnBoardingGameManager>();
        guide->canvas = canvas;
        ui::CreateImage("Cover", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.55f}});
        ui::Image* bubble = ui::CreateImage("Bubble", canvas->transform(), {.sizeDelta = {600, 300}}, {.color = menu::kPaper});
        // The text is 200 high in the 300-high bubble and raised by 40, so it ends 90 above the
        // bottom, just where the button, centred at 55 and 70 high, stops.
        ui::CreateText("TxtInfo", bubble->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 40},
                                                        .sizeDelta = {-40, -100}},
                       {.text = "Pertandingan pertamamu selesai!\nKembali ke menu untuk melanjutkan.", .fontSize = 30,
                        .color = menu::kInk});
        ui::Button* back = menu::CreateLabelButton("BtnBackToMenu", bubble->transform(),
                                                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 55},
                                                    .sizeDelta = {280, 70}},
                                                   "Kembali ke Menu", menu::kGold, 28);
        menu::Bind(back->onClick, guide, &OnBoardingGameManager::BtnAction_BackToMenu);
        return canvas->gameObject();
    });
}

} // namespace

// Both orientations are registered as separate templates, so whoever creates the guide chooses
// between them by key alone.
void RegisterOnBoardingTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(kOnBoardingCanvasKey, TourTemplate());
    catalog.RegisterTemplate(kDemoTutorialKey, TutorialTemplate());
    catalog.RegisterTemplate(kOnBoardingGameVertiKey, GameGuideTemplate(true));
    catalog.RegisterTemplate(kOnBoardingGameHoriKey, GameGuideTemplate(false));
}
