/*
 * Draws the player's tier progress and runs the upgrade. Confirming the question leads to
 * PFUpgradeTier, whose answer writes the new tier into the shared player data; ShowUpgradeUI then
 * creates the upgrade screen, which is given CallbackUpgrade to redraw this page and the pop-up.
 * The _upgrading flag stays up from the request until that screen exists or a step fails, and the
 * wait pop-up covers the same span. Callbacks hold a handle to the page, as it may be gone when
 * they run.
 */
#include "client/menu/tier/TierManager.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/tier/TierPopupDisplayer.hpp"
#include "client/menu/tier/TierProgress.hpp"
#include "client/menu/tier/TierUpgradeDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetProfileShown(bool shown) {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasProfile)
        connector->CanvasProfile->SetActive(shown);
}

std::string TierIcon(int index) {
    TierPopupDisplayer* popup = TierPopupDisplayer::Instance.Get();
    return popup ? popup->IconOf(index) : std::string();
}

} // namespace

void TierManager::Awake() {
    if (buttonTingkatkan) menu::Bind(buttonTingkatkan->onClick, this, &TierManager::BtnAction_Tingkatkan);
    if (buttonKembali) menu::Bind(buttonKembali->onClick, this, &TierManager::BtnAction_Kembali);
}

void TierManager::Start() { SetAllComponentTier(); }

// The profile canvas is hidden while the page is up; BtnAction_Kembali shows it again.
void TierManager::OnEnable() { SetProfileShown(false); }

void TierManager::SetAllComponentTier() {
    const TierProgress progress = TierProgress::OfPlayer();
    // A tier missing from the table leaves the page as it was.
    if (!progress.current) return;
    const int index = progress.current->index;
    if (imgCurrentTier) imgCurrentTier->sprite = TierIcon(index);
    if (txtHeader) txtHeader->SetText(progress.current->nama);
    // No further requirement means the top tier: the bar is full, and both panels and the upgrade
    // object are hidden.
    if (progress.nextExp <= 0) {
        if (txtProgress) txtProgress->SetText("Pangkat sudah maksimal");
        if (imgProgressFill) imgProgressFill->SetFillAmount(1.0f);
        SetShown(objCurrentPanel, false);
        SetShown(objNextPanel, false);
        SetShown(objTingkatkan, false);
    } else {
        // Reaching the requirement exactly is enough: 500 of 500 is due, with a full bar and no
        // text, while 499 still shows the counts.
        const bool due = progress.exp >= progress.nextExp;
        if (txtProgress) txtProgress->SetText(due ? "" : fmt::format(fmt::runtime(FORMAT_EXP), progress.exp, progress.nextExp));
        if (imgProgressFill) imgProgressFill->SetFillAmount(due ? 1.0f : progress.Fill());
        SetShown(objTingkatkan, due);
        if (txtCurrentName) txtCurrentName->SetText(progress.current->nama);
        if (txtNextName) txtNextName->SetText(progress.next ? progress.next->nama : "");
        SetShown(objCurrentPanel, true);
        SetShown(objNextPanel, true);
    }
    // The player's card highlighted (its first child) and scrolled to.
    if (!contentTier) return;
    // Cards are taken to be in tier index order: with 5 cards, index 2 scrolls to 2 / 4 = 0.5, the
    // middle.
    const int cards = contentTier->childCount();
    const auto highlight = [&](int card, bool shown) {
        // The tier index and the card count come from different sources, so an index without a
        // card is skipped.
        if (card < 0 || card >= cards) return;
        engine::Transform* target = contentTier->GetChild(card);
        if (target->childCount() > 0) target->GetChild(0)->gameObject()->SetActive(shown);
    };
    // Only the card just before is cleared, which fits an upgrade by one tier.
    if (index > 0) highlight(index - 1, false);
    highlight(index, true);
    // One card: nothing to scroll.
    if (scrollTier) scrollTier->SetHorizontalNormalizedPosition(cards > 1 ? static_cast<float>(index) / static_cast<float>(cards - 1) : 0.0f);
}

void TierManager::BtnAction_Tingkatkan() {
    menu::Click();
    engine::Handle<TierManager> self(this);
    if (GlobalScriptScene* global = Global())
        global->ShowPopUpYesNo("Naikan pangkat sekarang ?", [self] {
            if (self) self->PFUpgradeTier();
        }, nullptr);
}

void TierManager::BtnAction_Kembali() {
    menu::Click();
    SetProfileShown(true);
    // Hidden, not released, so the pop-up can show this same page again.
    gameObject()->SetActive(false);
}

void TierManager::PFUpgradeTier() {
    // A second confirmation is ignored while the request runs or the upgrade screen is still
    // loading.
    if (_upgrading) return;
    _upgrading = true;
    menu::Click();
    SetWait(true);
    engine::Handle<TierManager> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::UpgradeTier,
        [self](const Json& detail) {
            const auto tierId = detail.find("newTierId");
            const auto tierExp = detail.find("newTierExp");
            // Both fields are checked before either is stored, so a malformed answer leaves the
            // player data untouched.
            if (tierId == detail.end() || !tierId->is_string() || tierExp == detail.end() || !tierExp->is_number_integer()) {
                engine::Log::Warning("UpgradeTier answered without the new tier");
                SetWait(false);
                if (self) self->_upgrading = false;
                return;
            }
            PlayerInfo& player = DataCenter::playerInfo;
            // Copied before the overwrite below, because the upgrade screen needs both ids.
            const std::string before = player.playerTierData.tierId;
            player.playerTierData.tierId = tierId->get<std::string>();
            player.UpdateStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP, tierExp->get<int>(), CHANGE_TYPE::SET);
            // The player data is up to date even if the page is gone; only the upgrade screen is
            // dropped.
            if (!self) {
                SetWait(false);
                return;
            }
            self->idBefore = before;
            self->idAfter = player.playerTierData.tierId;
            self->ShowUpgradeUI();
        },
        [self](const std::string& message) {
            SetWait(false);
            if (self) self->_upgrading = false;
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
        });
}

void TierManager::ShowUpgradeUI() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    engine::Handle<TierManager> self(this);
    MenuTemplateLoader::Create(
        upgradeScreenKey, connector ? connector->canvasRootParent.Get() : nullptr,
        [self](engine::GameObject* screen) {
            // Closed before the check of the page, since the wait pop-up belongs to the global
            // object and would stay up after the page is gone.
            SetWait(false);
            if (!self) return;
            self->_upgrading = false;
            if (auto* upgrade = screen->GetComponent<TierUpgradeDisplayer>())
                upgrade->InitialUpgradeTier(self->contentTier.Get(), self->idBefore, self->idAfter, [self] {
                    if (self) self->CallbackUpgrade();
                });
        },
        [self] {
            SetWait(false);
            if (self) self->_upgrading = false;
        });
}

void TierManager::CallbackUpgrade() {
    // Both displays work out the progress again from the player data that the answer changed.
    SetAllComponentTier();
    if (TierPopupDisplayer* popup = TierPopupDisplayer::Instance.Get()) popup->RefreshInfo();
}
