/*
 * Shows the player's tier and progress, and creates, shows and releases the tier page. RefreshInfo
 * works everything out again from the player data, at start and when the tier page calls it after
 * an upgrade. Opening creates the page once, keeps its handle and later only activates it; closing
 * releases both page and pop-up.
 */
#include "client/menu/tier/TierPopupDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/tier/TierProgress.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void TierPopupDisplayer::Awake() {
    if (!Instance) Instance = this;
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &TierPopupDisplayer::BtnAction_Close);
}

void TierPopupDisplayer::Start() {
    isDoneInstantiate = true;
    RefreshInfo();
}

void TierPopupDisplayer::OnDestroy() {
    // A pop-up created while another held the slot must not clear it.
    if (Instance.Get() == this) Instance.Reset();
}

std::string TierPopupDisplayer::IconOf(int index) const {
    if (index < 0 || index >= static_cast<int>(tiersIcon.size())) {
        engine::Log::Warning("TierPopupDisplayer: no icon for tier index " + std::to_string(index));
        return {};
    }
    return tiersIcon[static_cast<size_t>(index)];
}

void TierPopupDisplayer::RefreshInfo() {
    const TierProgress progress = TierProgress::OfPlayer();
    if (!progress.current) return;
    if (imgCurrentTier) imgCurrentTier->sprite = IconOf(progress.current->index);
    if (txtTierName) txtTierName->SetText(progress.current->nama);
    std::string text;
    // Stays full at the top tier and when the upgrade is due.
    float fill = 1.0f;
    if (progress.nextExp <= 0) {
        text = "Pangkat sudah maksimal";
    } else if (progress.exp >= progress.nextExp) {
        text = "Naikan pangkatmu sekarang !!~";
        if (objRedNotif) objRedNotif->SetActive(true);
    } else {
        // With 320 of 500 reached this reads "180 EXP menuju" and the next tier's name.
        text = std::to_string(progress.nextExp - progress.exp) + " EXP menuju " + (progress.next ? progress.next->nama : "");
        fill = progress.Fill();
    }
    if (txtProgress) txtProgress->SetText(text);
    if (imgProgressFill) imgProgressFill->SetFillAmount(fill);
}

void TierPopupDisplayer::BtnAction_OpenDetailTier() {
    menu::Click();
    if (_tierPage) {
        _tierPage->SetActive(true);
    } else if (isDoneInstantiate) {
        MenuUIConnector* connector = MenuUIConnector::Instance.Get();
        // The flag is handed over as the guard, and no page is requested here while it is false.
        MenuTemplateLoader::CreateGuarded<TierPopupDisplayer>(
            tierPageKey, connector ? connector->canvasRootParent.Get() : nullptr, this, &TierPopupDisplayer::isDoneInstantiate,
            [](TierPopupDisplayer& popup, engine::GameObject* page) {
                popup._tierPage = page;
                page->SetActive(true);
            });
    }
    if (objRedNotif && objRedNotif->activeSelf()) objRedNotif->SetActive(false);
}

void TierPopupDisplayer::BtnAction_Close() {
    menu::Click();
    // The page is created under the canvas root, not under the pop-up, so it needs its own
    // release.
    if (_tierPage) content::TemplateCatalog::Main().ReleaseInstance(_tierPage.Get());
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
