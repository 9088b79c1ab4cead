#pragma once
// The platinum-ticket section of the shop tab: bundles for Zelto Coin, the
// starter-pack offer until it is owned, and the button that finishes store
// purchases still waiting in the purchase journal.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class CanvasGroup;
} // namespace ui

class PlatinumTicketExchange;

class IAPShopManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> objStarterPack;
    engine::Handle<PlatinumTicketExchange> paltinumExchange;
    engine::Handle<engine::Transform> IAPScriptParent;
    engine::Handle<ui::Button> btnRevalidateIAP;
    engine::Handle<ui::CanvasGroup> canvasShopGroup;
    bool _isOnPriceLoad = false;

    void OnEnable() override;
    void Start() override;

    /// The re-validation button is on exactly while the journal holds an entry.
    void CheckValidPurchase();
    /// Fills every bundle button (with coin prices when isIAP is false).
    void SetPriceItem(bool isIAP);
    /// Finishes the journal's last store purchase.
    void BtnAcrion_RevalidateIAP();
    /// A re-validated purchase of shop code `code`: its pop-up, and the
    /// contents granted when it closes. An unknown code or item grants nothing.
    void OnRevalidateSuccess(int code);
    void SetCanvasGroupShop(bool value);
    /// The store checkout is not offered: the click sound only.
    void BtnAction_BuyIAP(const std::string& itemId);
    void BtnAction_BtnRetryInitIAP();
    void ConfirmTicketPlatinum(const std::string& itemId);

    /// The first live section; null when none is shown.
    static IAPShopManager* FirstLive();
};
