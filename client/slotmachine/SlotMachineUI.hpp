#pragma once
// The slot scene's counters and buttons: experience, bricks, shields,
// cannons, the spin cost and the prize line; the auto toggle and its glow;
// the one-time tutorial; the raid entry (the raid canvas, made on the first
// raid and kept); and the exits to the menu or the island, refused while a
// roll is under way.
#include "client/slotmachine/SlotPrize.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
class Text;
class Toggle;
} // namespace ui
class CurrencyUIDisplayer;
class SlotMachineAdsHandler;

class SlotMachineUI : public engine::Component {
public:
    static constexpr char C_SLASH = '/';
    static constexpr const char* kStopFirst = "Hentikan slot machine terlebih dahulu.";

    engine::Handle<ui::Text> txtCannon, txtShield, txtBrick, txtSilverTicketCost, txtSlotEXP, txtSlotReward;
    engine::Handle<CurrencyUIDisplayer> currencyGoldenTicket, silverTicketText;
    engine::Handle<ui::Image> imgRewardIcon, imgSlotProgressBar;
    engine::Handle<engine::GameObject> panelAttack;
    engine::Handle<ui::Button> btnAttack;
    engine::Handle<ui::Toggle> tglAuto;
    engine::Handle<engine::GameObject> glowAuto;
    engine::Handle<engine::GameObject> raidCanvasInstance;
    engine::Handle<SlotMachineAdsHandler> adsHandler;
    bool isActionAllowed = true;
    bool isRaidInstantiationAllowed = true;

    void Start() override;

    /// Cost text and the item and experience displays.
    void InitialSlotUI();
    void RefreshExperience();
    void RefreshItems();
    void RefreshSilver();
    void RefreshGolden();
    /// The displays a prize of that kind changed.
    void RefreshAfterPrize(SlotPrizeKind kind);
    /// "#,##0" of the amount, with the icon of `iconIndex` (skipped when outside the pool's icons).
    void ShowPrizeLine(int amount, int iconIndex);
    void SetAutoToggleWithoutNotify(bool on);
    void SetGlow(bool on);
    /// After a raid: cannons and golden tickets.
    void UpdateUIAfterRaid();

    void BtnAction_OpenTutorial();
    void BtnAction_PrepareCanvasRaid();
    void BtnAction_SetPanelAttack(bool on);
    void BtnAction_ExitGame(bool isMenu);
    void BtnAction_ExitGameDirect();
};
