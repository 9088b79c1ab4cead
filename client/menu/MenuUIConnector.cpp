/*
 * Holds the menu's shared view state, which other screens reach through Instance. Opening a tab
 * goes through TabSlot to find its canvas, while lastTabOpen tells SetActiveTabFooter which one to
 * hide or show. The back button and the footer trade places: showing one hides the other.
 */
#include "client/menu/MenuUIConnector.hpp"

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

void MenuUIConnector::Awake() {
    // A live earlier connector keeps its place; once it is destroyed the handle tests false and
    // the next one registers.
    if (!Instance) Instance = this;
}

void MenuUIConnector::Start() {
    const PlayerInfo& player = DataCenter::playerInfo;
    // Start only switches dots on; MenuUpDownManager switches them off when their page is opened.
    if (redNotifPrize && TemporaryData::redNotifPrize) redNotifPrize->SetActive(true);
    if (redNotifProfile && (player.isEmptyAvatarURL || player.playerTierData.IsUpgradeableTier()))
        redNotifProfile->SetActive(true);
    if (redNotifFriend && player.playerFriend.IsContainFriendRequest()) redNotifFriend->SetActive(true);
}

// While the back button is already showing, a further call leaves the footer alone and only
// replaces the action. An empty action leaves the button without a run-time listener.
void MenuUIConnector::SetButtonBack(std::function<void()> action) {
    if (objButtonProfile) objButtonProfile->SetActive(false);
    if (objButtonBack && !objButtonBack->activeSelf()) {
        objButtonBack->SetActive(true);
        if (footerPanel) footerPanel->SetActive(false);
    }
    if (!btnBack) return;
    btnBack->onClick.RemoveAllListeners();
    if (action) btnBack->onClick.AddListener(std::move(action));
}

void MenuUIConnector::DisableButtonBack() {
    if (objButtonProfile) objButtonProfile->SetActive(true);
    if (objButtonBack && objButtonBack->activeSelf()) {
        objButtonBack->SetActive(false);
        if (footerPanel) footerPanel->SetActive(true);
    }
}

void MenuUIConnector::SetLastTabFooter(TAB_MENU tab) {
    lastTabOpen = tab;
    if (imgPanelUpCurrency) imgPanelUpCurrency->SetEnabled(true);
    DisableButtonBack();
}

void MenuUIConnector::SetActiveTabFooter(bool value) {
    // NONE yields no slot, and a tab not yet created has an empty one; both are ignored.
    if (engine::Handle<engine::GameObject>* slot = TabSlot(lastTabOpen); slot && *slot) (*slot)->SetActive(value);
}

void MenuUIConnector::SetBaseOnBanner() {
    ui::RectTransform* rect = canvasRootParent ? ui::RectTransform::Of(canvasRootParent->gameObject()) : nullptr;
    // An absolute offset, so repeated calls still leave 200 units, not 400.
    if (rect) rect->SetOffsetMin({0, 200});
}

engine::Handle<engine::GameObject>* MenuUIConnector::TabSlot(TAB_MENU tab) {
    switch (tab) {
    case TAB_MENU::HOME: return &CanvasMainMenuEvent;
    case TAB_MENU::HADIAHKU: return &CanvasPrize;
    case TAB_MENU::TOKO: return &CanvasShop;
    case TAB_MENU::RESULT: return &CanvasResult;
    case TAB_MENU::FRIENDS: return &CanvasFriends;
    case TAB_MENU::NONE: break;
    }
    return nullptr;
}
