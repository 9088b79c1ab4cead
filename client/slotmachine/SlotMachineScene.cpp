/*
 * Builds the slot scene in code and registers it with the content catalogue. BuildSlotMachineScene
 * creates the camera, manager and pool, then the reels in the world and the canvas over them, and
 * connects these objects through their public fields and button bindings. The order matters where
 * one step reads a field that an earlier one filled, such as the silver counter shared by the UI
 * and the refill timer. The treasure panel is only described here, as a template the pool
 * instantiates later.
 */
#include "client/slotmachine/SlotMachineScene.hpp"

#include <string>

#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/island/TutorialCanvas.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/slotmachine/SlotItemUnit.hpp"
#include "client/slotmachine/SlotMachineAdsHandler.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"
#include "client/slotmachine/SlotMachineTreasureDisplayer.hpp"
#include "client/slotmachine/SlotMachineUI.hpp"
#include "client/slotmachine/SlotPrizeEffects.hpp"
#include "client/slotmachine/SlotRowItem.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr int kReels = 3;
constexpr int kSymbolsPerReel = 6;  // codes 0 to 5, one of each
constexpr float kSymbolGap = 1.5f;  // world units between two symbols
constexpr float kReelGap = 2.2f;
// The lowest symbol starts at (0 - 2) * 1.5 = -3.0 with a collider reaching down to -3.5. The
// trigger, 0.4 high, has its top edge at -4.4, so no symbol touches it before the reels move.
constexpr float kRecycleY = -4.6f;  // below the window

ui::Text* Label(const char* name, Transform* parent, ui::RectSpec rect, std::string text = {}, float size = 30) {
    return ui::CreateText(name, parent, rect, {.text = std::move(text), .fontSize = size});
}

// The reels in the world, each with its arrow, and the recycling trigger below them.
void BuildReels(SlotMachineManager& manager) {
    GameObject* machine = GameObject::Create("Reels");
    machine->transform()->localPosition = {0, 1.0f, 0};
    GameObject* recycler = GameObject::Create("Recycler", machine->transform());
    // The tag marks this collider as the recycling trigger, so it has to stay the same constant
    // that the code handling the contact compares with.
    recycler->tag = CONSTANT_VARIABLE::TAG_NAMPAN;
    recycler->transform()->localPosition = {0, kRecycleY, 0};
    // A width of 10 spans all three reels, whose centres lie at -2.2, 0 and 2.2.
    recycler->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {10.0f, 0.4f}, .isTrigger = true});
    SlotRowItem* previous = nullptr;
    for (int r = 0; r < kReels; ++r) {
        // Centres the row for three reels: r = 0, 1, 2 gives x = -2.2, 0, 2.2. Another reel count
        // would need another offset than 1.
        const float x = (r - 1) * kReelGap;
        GameObject* arrow = GameObject::Create("Arrow" + std::to_string(r + 1), machine->transform());
        arrow->transform()->localPosition = {x, 0, 0};
        render::AddSpriteRenderer(arrow, {.sprite = "slot_arrow", .size = {1.9f, 0.15f}, .sortingOrder = 5});
        GameObject* reel = GameObject::Create("Reel" + std::to_string(r + 1), machine->transform());
        reel->transform()->localPosition = {x, 0, 0};
        for (int i = 0; i < kSymbolsPerReel; ++i) {
            // Child order runs upwards: the last child is the topmost symbol. Each reel is shifted, so that the
            // same code sits at a different height on every reel.
            const int code = (i + r * 2) % kSymbolsPerReel;
            GameObject* symbol = GameObject::Create("Symbol" + std::to_string(i), reel->transform());
            // Child 2 starts level with the arrow at y = 0, and the six children run from -3.0 to
            // 4.5. With the shift above, the codes first seen on the arrows are 2, 4 and 0.
            symbol->transform()->localPosition = {0, (i - 2) * kSymbolGap, 0};
            // The sprite name and the itemCode below come from the same code, so the picture a
            // player sees matches the symbol the reel logic works with. Change them together.
            render::AddSpriteRenderer(symbol, {.sprite = "slot_symbol_" + std::to_string(code), .size = {1.3f, 1.3f}});
            symbol->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
            // The 1.0 collider is smaller than the 1.5 gap, which leaves 0.5 between neighbours,
            // so they do not overlap one another.
            symbol->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1.0f, 1.0f}, .isTrigger = true});
            symbol->AddComponent<SlotItemUnit>()->itemCode = code;
        }
        // A child of the arrow, not of the reel: it stays at the arrow's height while the symbols
        // scroll. Its sorting order of 6 draws it over the arrow's 5.
        GameObject* splash = GameObject::Create("Splash", arrow->transform(), false);
        render::AddSpriteRenderer(splash, {.sprite = "slot_splash", .size = {1.8f, 1.8f}, .sortingOrder = 6});
        auto* row = reel->AddComponent<SlotRowItem>();
        row->rowPosition = r;
        row->arrowTransform = arrow->transform();
        row->objEffectSplash = splash;
        // Links backwards because the next reel does not exist yet when a reel is made.
        if (previous) previous->nextRow = row;
        previous = row;
        manager.slotRows.emplace_back(row);
    }
}

// The counter component sits on the label's own object and writes into that label; the currency
// chooses which wallet value it shows.
CurrencyUIDisplayer* Counter(const char* name, Transform* parent, ui::RectSpec rect, CURRENCY currency) {
    ui::Text* text = Label(name, parent, rect);
    auto* counter = text->gameObject()->AddComponent<CurrencyUIDisplayer>();
    counter->txtCurrency = text;
    counter->currencyType = currency;
    return counter;
}

engine::Prefab TreasurePanelTemplate() {
    // The lambda runs when the template is instantiated, so it captures nothing from the scene
    // builder and creates a new canvas, displayer and claim button for each instance.
    return engine::Prefab("TreasurePanel", [](Transform* parent) {
        // Order 20 places the panel above the slot canvas, which uses 10, so the shade covers the
        // spin button and the counters.
        ui::Canvas* canvas = ui::CreateCanvas("TreasurePanel", parent, {.sortingOrder = 20});
        GameObject* root = canvas->gameObject();
        ui::CreateImage("Shade", root->transform(), ui::RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.7f}});
        Label("TxtTitle", root->transform(), {.anchoredPosition = {0, 200}, .sizeDelta = {600, 80}}, "PETI HARTA!", 48);
        auto* displayer = root->AddComponent<SlotMachineTreasureDisplayer>();
        ui::Button* claim = menu::CreateLabelButton("BtnClaim", root->transform(),
                                                    {.anchoredPosition = {0, -200}, .sizeDelta = {300, 90}}, "AMBIL");
        menu::Bind(claim->onClick, displayer, &SlotMachineTreasureDisplayer::BtnAction_Claim);
        // Handed over hidden; SetRewardContent shows it once a treasure has been credited.
        root->SetActive(false);
        return root;
    });
}

// Creates the ads panel and gives the handler every label, button and group it switches. Texts
// that depend on the ad state start empty here, and the handler owns what they show later.
void BuildAdsPanel(Transform* root, SlotMachineAdsHandler& ads) {
    GameObject* panel = ui::CreateUIObject("PanelAds", root, ui::RectSpec::Stretch());
    ui::CreateImage("Shade", panel->transform(), ui::RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.75f}});
    Label("TxtTitle", panel->transform(), {.anchoredPosition = {0, 260}, .sizeDelta = {620, 80}}, "Tonton iklan untuk hadiah", 36);
    ads.txtAdsQuota = Label("TxtQuota", panel->transform(), {.anchoredPosition = {0, 170}, .sizeDelta = {600, 60}});
    ads.txtRechargeTimer = Label("TxtTimer", panel->transform(), {.anchoredPosition = {0, 110}, .sizeDelta = {600, 60}}, "", 26);
    ads.txtMessageError = Label("TxtError", panel->transform(), {.anchoredPosition = {0, 50}, .sizeDelta = {600, 60}}, "", 26);
    // Shares its position with the Normal group below, so the two would overlap if both were shown
    // at once.
    ads.objWaitAds = Label("Waiting", panel->transform(), {.anchoredPosition = {0, -40}, .sizeDelta = {400, 60}}, "Memuat iklan...")->gameObject();
    GameObject* normal = ui::CreateUIObject("Normal", panel->transform(), {.anchoredPosition = {0, -40}, .sizeDelta = {620, 120}});
    ads.objButtonAds = normal;
    ui::Button* view = menu::CreateLabelButton("BtnViewAds", normal->transform(), {.sizeDelta = {300, 90}}, "TONTON");
    menu::Bind(view->onClick, &ads, &SlotMachineAdsHandler::BtnAction_ViewAds);
    ads.objButtonViewAds = view->gameObject();
    // Parented to the view button, so the dot is hidden together with it.
    ads.objRedNotifAds = menu::CreateRedDot(view->transform());
    // Placed exactly where the view button is; objButtonViewAds and objButtonReloadAds are kept as
    // separate objects so that they can be switched independently.
    ui::Button* reload = menu::CreateLabelButton("BtnReloadAds", normal->transform(), {.sizeDelta = {300, 90}}, "MUAT ULANG");
    menu::Bind(reload->onClick, &ads, &SlotMachineAdsHandler::BtnAction_ReloadAds);
    ads.objButtonReloadAds = reload->gameObject();
    ui::Button* reclaim = menu::CreateLabelButton("BtnReclaimAds", panel->transform(),
                                                  {.anchoredPosition = {0, -160}, .sizeDelta = {360, 90}}, "KLAIM ULANG");
    menu::Bind(reclaim->onClick, &ads, &SlotMachineAdsHandler::ButtonActioReclaimn);
    ads.objButtonReclaimAds = reclaim->gameObject();
    reclaim->gameObject()->SetActive(false);
    ui::Button* close = menu::CreateLabelButton("BtnClose", panel->transform(),
                                                {.anchoredPosition = {0, -300}, .sizeDelta = {260, 80}}, "TUTUP", menu::kGrey);
    // A lambda is needed because the handler's method takes the state to set, while a click passes
    // none.
    menu::Bind(close->onClick, &ads, [](SlotMachineAdsHandler* h) { h->BtnAction_SetPanelAds(false); });
    ads.objPanelAds = panel;
    // Hidden last, once the children exist and the handler has its references; the ads button of
    // the scene opens it.
    panel->SetActive(false);
}

void BuildSlotMachineScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromBytes(60, 20, 70);

    GameObject* managerObject = GameObject::Create("SlotMachine");
    auto* manager = managerObject->AddComponent<SlotMachineManager>();
    auto* pool = GameObject::Create("SlotMachinePool")->AddComponent<SlotMachinePool>();
    // The order is a contract with indexSpriteIcon: 0 golden ticket, 1 silver ticket, 2 brick, 3
    // shield, 4 cannon. Inserting a name in the middle would shift the icons of existing outcomes.
    pool->iconReward = {"icon_ticket_golden", "icon_ticket_silver", "icon_island_brick", "icon_island_shield",
                        "icon_island_cannon"};
    pool->prefabTreasurePanel = TreasurePanelTemplate();
    // The position of a template in this list is both its pool id and the indexEffect an outcome
    // names, so the order must match the outcome data.
    pool->prefabEffects = SlotPrizeEffectTemplates();
    BuildSlotPrizeEffectTargets(nullptr);
    pool->clipStopSpin = audio::AudioClip::Create("sfx_slotStop", 0.3f);
    pool->clipRewardTG = audio::AudioClip::Create("sfx_slotRewardTG", 1.0f);
    pool->clipRewardTS = audio::AudioClip::Create("sfx_slotRewardTS", 1.0f);
    pool->clipRewardBrick = audio::AudioClip::Create("sfx_slotRewardBrick", 1.0f);
    pool->clipRewardShield = audio::AudioClip::Create("sfx_slotRewardShield", 1.0f);
    pool->clipRewardCannon = audio::AudioClip::Create("sfx_slotRewardCannon", 1.0f);
    pool->clipRewardJackpot = audio::AudioClip::Create("sfx_slotRewardJackpot", 2.0f);
    pool->clipRewardTreasure = audio::AudioClip::Create("sfx_slotRewardTreasure", 1.5f);
    pool->clipOnSpin = audio::AudioClip::Create("sfx_slotOnSpin", 0.1f);
    pool->clipBGM = audio::AudioClip::Create("bgm_slotmachine", 90.0f);
    BuildReels(*manager);

    ui::Canvas* canvas = ui::CreateCanvas("CanvasSlot", nullptr, {.sortingOrder = 10});
    Transform* root = canvas->transform();
    // The UI, the ads handler and the refill timer sit on the canvas object itself and live
    // exactly as long as it does.
    auto* slotUi = canvas->gameObject()->AddComponent<SlotMachineUI>();
    auto* ads = canvas->gameObject()->AddComponent<SlotMachineAdsHandler>();
    auto* timer = canvas->gameObject()->AddComponent<SlotMachineRechargeTimer>();
    manager->slotMachineUI = slotUi;
    manager->adsHandler = ads;
    slotUi->adsHandler = ads;
    pool->TSRechargeTimer = timer;

    // Anchored from the left to the right top corner with a width delta of 0, so the bar follows
    // the screen width at a fixed height of 200.
    GameObject* top = ui::CreateImage("Top", root, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                    .sizeDelta = {0, 200}}, {.color = Color{0, 0, 0, 0.4f}})->gameObject();
    slotUi->silverTicketText = Counter("TxtSilver", top->transform(), {.anchoredPosition = {-250, -50}, .sizeDelta = {200, 50}}, CURRENCY::TS);
    slotUi->currencyGoldenTicket = Counter("TxtGolden", top->transform(), {.anchoredPosition = {-30, -50}, .sizeDelta = {200, 50}}, CURRENCY::TG);
    // Both components refresh this one counter, after a prize and after a refill. The line has to
    // follow the creation of the counter above, or the timer would hold an empty handle.
    timer->silverTicketText = slotUi->silverTicketText;
    timer->txtRechargeTimer = Label("TxtRechargeTimer", top->transform(), {.anchoredPosition = {-200, -110}, .sizeDelta = {320, 40}}, "", 22);
    slotUi->txtBrick = Label("TxtBrick", top->transform(), {.anchoredPosition = {180, -50}, .sizeDelta = {120, 50}});
    slotUi->txtShield = Label("TxtShield", top->transform(), {.anchoredPosition = {280, -50}, .sizeDelta = {100, 50}});
    slotUi->txtCannon = Label("TxtCannon", top->transform(), {.anchoredPosition = {180, -110}, .sizeDelta = {120, 50}});
    slotUi->txtSlotEXP = Label("TxtSlotExp", top->transform(), {.anchoredPosition = {280, -110}, .sizeDelta = {120, 50}}, "", 24);
    // The Filled type is what makes SetFillAmount show the experience as a partial bar.
    slotUi->imgSlotProgressBar = ui::CreateImage("ExpBar", top->transform(), {.anchoredPosition = {0, -170}, .sizeDelta = {600, 16}},
                                                 {.color = menu::kGold, .type = ui::ImageType::Filled});
    slotUi->txtSlotReward = Label("TxtSlotReward", root, {.anchoredPosition = {40, -280}, .sizeDelta = {240, 70}}, "", 44);
    slotUi->imgRewardIcon = ui::CreateImage("ImgRewardIcon", root, {.anchoredPosition = {-110, -280}, .sizeDelta = {70, 70}});

    ui::Button* spin = menu::CreateLabelButton("BtnSpin", root, {.anchoredPosition = {0, -400}, .sizeDelta = {280, 110}}, "PUTAR");
    menu::Bind(spin->onClick, manager, &SlotMachineManager::BtnAction_SpinSlot);
    slotUi->txtSilverTicketCost = Label("TxtCost", spin->transform(), {.anchoredPosition = {0, -70}, .sizeDelta = {200, 40}}, "", 24);
    ui::Toggle* autoSpin = menu::CreateToggle("TglAuto", root, {.anchoredPosition = {240, -400}, .sizeDelta = {160, 80}}, "AUTO");
    // A change of the toggle by the player reaches the manager here; code that only mirrors the
    // state uses SetAutoToggleWithoutNotify to avoid this path.
    menu::Bind(autoSpin->onValueChanged, manager, &SlotMachineManager::BtnAction_SetAutoSpin);
    slotUi->tglAuto = autoSpin;
    // Without a raycast target the glow lets taps through to the toggle it covers.
    GameObject* glow = ui::CreateImage("Glow", autoSpin->transform(), ui::RectSpec::Stretch(-6),
                                       {.color = Color{1, 0.9f, 0.2f, 0.5f}, .raycastTarget = false})->gameObject();
    glow->SetActive(false);
    slotUi->glowAuto = glow;

    const struct {
        const char* name;
        const char* label;
        float x;
        // The entries are lambdas without captures, which convert to this plain function pointer;
        // the two objects they may need are passed in at the click.
        void (*action)(SlotMachineUI*, SlotMachineAdsHandler*);
    } buttons[] = {
        {"BtnMenu", "MENU", -270, [](SlotMachineUI* u, SlotMachineAdsHandler*) { u->BtnAction_ExitGame(true); }},
        {"BtnIsland", "PULAU", -135, [](SlotMachineUI* u, SlotMachineAdsHandler*) { u->BtnAction_ExitGame(false); }},
        {"BtnRaid", "SERANG", 0, [](SlotMachineUI* u, SlotMachineAdsHandler*) { u->BtnAction_PrepareCanvasRaid(); }},
        {"BtnAds", "IKLAN", 135, [](SlotMachineUI*, SlotMachineAdsHandler* a) { a->BtnAction_SetPanelAds(true); }},
        {"BtnTutorial", "?", 270, [](SlotMachineUI* u, SlotMachineAdsHandler*) { u->BtnAction_OpenTutorial(); }},
    };
    for (const auto& b : buttons) {
        // The centres are 135 apart and the buttons 125 wide, which leaves a gap of 10 between
        // neighbours along the bottom edge.
        ui::Button* button = menu::CreateLabelButton(b.name, root, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                    .anchoredPosition = {b.x, 90}, .sizeDelta = {125, 80}},
                                                     b.label, menu::kGold, 24);
        engine::Handle<SlotMachineAdsHandler> adsHandle(ads);
        // Copied out because the click comes long after this function has returned, when the local
        // table and the loop reference are gone.
        auto action = b.action;
        menu::Bind(button->onClick, slotUi, [action, adsHandle](SlotMachineUI* u) {
            // The handle is tested at each click, so nothing runs once the ads handler has been
            // destroyed, even for entries that use only the UI.
            if (adsHandle) action(u, adsHandle.Get());
        });
    }
    BuildAdsPanel(root, *ads);
}

} // namespace

// Stores the builder without running it: the scene's objects are created when the catalogue is
// asked for the scene.
void RegisterSlotMachine() {
    content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::SLOT_SCENE, BuildSlotMachineScene);
    RegisterTutorialCanvas(kSlotTutorialKey,
                           "Putar slot dengan tiket silver untuk memenangkan tiket emas, batu bata, perisai dan meriam.\n"
                           "Batu bata membangun pulaumu, meriam menyerang pulau pemain lain.");
}

void ResetSlotMachineForTests() {
    // These statics outlive a scene. A test that ended during a roll would otherwise leave
    // IsAllowSpin false and block the exits and the raid in the next one.
    SlotMachineManager::IsAllowSpin = true;
    // Drops the callback of the previous scene's manager, which may no longer exist.
    SlotMachineManager::DShowReward.Clear();
    SlotMachinePool::Instance.Reset();
}
