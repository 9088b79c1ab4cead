#pragma once
// The shop tab (footer tab TOKO): the voucher-class buttons that open the
// coin exchange, the platinum-ticket section when the title sells it, the
// contact links and the survey red dot.
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ResourceLocation.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Image;
}

class ShopManager : public engine::Component {
public:
    /// The exchange panel's template.
    engine::Prefab refPanelBeliVoucher;
    /// One per voucher-class button: the object's name is the class, its sprite the banner.
    std::vector<engine::Handle<ui::Image>> listVoucherExchange;
    engine::Handle<engine::GameObject> contentPlatinumTicket, redNotifSurvey;
    /// The referral page and the survey list, once created: kept and shown again.
    engine::Handle<engine::GameObject> _canvasSurvey, _canvasReferal;
    /// The base address of the WhatsApp click-to-chat link.
    std::string whatsappBaseUrl = "https://api.whatsapp.com/send";

    /// False while one of the tab's panels is being created.
    bool _isDoneInstantiate = false;

    void OnEnable() override;
    void Start() override;

    /// Shows the survey red dot when the title has surveys newer than the player's; never hides it.
    void CheckRedNotif();
    void BtnAction_BuyVoucher(int indexChild);
    /// Opens a new first offer-wall panel (it releases itself when left).
    void BtnAction_OpenAdjoe();
    void BtnAction_Referal();
    /// Also hides the survey red dot.
    void BtnAction_Survey();
    void BtnAction_OpenLinkURL(const std::string& url);
    void BtnAction_WhatsappContact();
    void BtnAction_SoundClick();

    /// The click-to-chat link at `base` for `phone` (URL-encoded as the query value).
    static std::string WhatsappLink(const std::string& base, const std::string& phone);

private:
    void OpenKeptCanvas(const std::optional<content::ResourceLocation>& location,
                        engine::Handle<engine::GameObject> ShopManager::*slot);
};
