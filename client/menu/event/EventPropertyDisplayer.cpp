/*
 * Shows one prize tier and decides whether the player can pay for it. SetProperty stores the tier
 * in TemporaryData::eventPropertyOnScore, and the ticket check later reads the prices from there
 * and writes back the chosen ticket and cost. The rules are created separately and belong to one
 * opening: closing releases them. Both creations share flag, so one has to end before another
 * begins.
 */
#include "client/menu/event/EventPropertyDisplayer.hpp"

#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

void EventPropertyDisplayer::SetProperty(PropertyEventUnit property) {
    // Stored before anything is shown, because the ticket buttons and PlayEvent read the tier from
    // this record.
    TemporaryData::eventPropertyOnScore.eventProperty = property;
    if (txtPropertyName) txtPropertyName->SetText(property.propertyName);
    if (txtPrizeValue) txtPrizeValue->SetText(UnitEventProperty::PrizeText(property));
    if (txtTGCost && txtTPCost) {
        txtTGCost->SetText(DataCenter::GetFormatStringCurrency(
            CURRENCY::TG, "Main " + DataCenter::GetFormatDecimalNumber(property.ticketCost.TG), 60));
        txtTPCost->SetText(DataCenter::GetFormatStringCurrency(
            CURRENCY::TP, "Main " + DataCenter::GetFormatDecimalNumber(property.ticketCost.TP), 60));
        if (btnPlatinumTicket) btnPlatinumTicket->SetActive(DataCenter::shopData.activatePlatinumTicket);
    }
    // Skipped while another creation runs, while rules are still held, or when the tier names
    // none.
    if (flag && !_ruleContent && !property.contentRuleId.empty()) CreateRules(property.contentRuleId);
    gameObject()->SetActive(true);
}

void EventPropertyDisplayer::CreateRules(const std::string& key) {
    if (!ruleContentParent) return;
    // A failed creation leaves the pop-up without rules.
    MenuTemplateLoader::CreateGuarded(key, ruleContentParent.Get(), this, &EventPropertyDisplayer::flag,
                                      [](EventPropertyDisplayer& popup, engine::GameObject* rules) {
                                          // Closed meanwhile: the next opening creates the rules of its own tier.
                                          if (!popup.gameObject()->activeInHierarchy()) {
                                              content::TemplateCatalog::Main().ReleaseInstance(rules);
                                              return;
                                          }
                                          popup._ruleContent = rules;
                                          // Placed first among the siblings, so the rules are
                                          // drawn beneath the parent's other content.
                                          rules->transform()->SetAsFirstSibling();
                                      });
}

void EventPropertyDisplayer::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
    if (engine::GameObject* rules = _ruleContent.Get()) {
        rules->SetActive(false);
        content::TemplateCatalog::Main().ReleaseInstance(rules);
    }
    // An empty handle is what lets the next SetProperty create rules again, for what may be
    // another tier.
    _ruleContent.Reset();
}

void EventPropertyDisplayer::BtnAction_PlayTicket(const std::string& code) {
    menu::Click();
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    const std::optional<CURRENCY> currency = ParseCurrency(code);
    // An unknown code leaves the record as it was.
    if (!currency) {
        engine::Log::Warning("EventPropertyDisplayer: no ticket " + code);
        return;
    }
    // Ticket and cost are written before the balance is checked, since PlayEvent takes no
    // arguments and its overrides read them from the record.
    record.ticketCostUsed.currencyType = *currency;
    if (*currency == CURRENCY::TP) record.ticketCostUsed.currencyCost = record.eventProperty.ticketCost.TP;
    else if (*currency == CURRENCY::TG) record.ticketCostUsed.currencyCost = record.eventProperty.ticketCost.TG;
    else return;
    // An exact balance is enough: at a cost of 3, a player with 3 tickets plays and one with 2
    // gets the insufficient-ticket pop-up. A cost of 0 passes with an empty balance.
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(*currency) >= record.ticketCostUsed.currencyCost) {
        PlayEvent();
        return;
    }
    // While the rules are still being created, a tap with too few tickets opens nothing.
    if (flag) OpenInsufficientTicket(ToString(*currency));
}

void EventPropertyDisplayer::OpenInsufficientTicket(const std::string& code) {
    // Follows the orientation kept in the record, which the token reply of the duel pop-up sets
    // from the game's entry.
    const auto& location = TemporaryData::eventPropertyOnScore.isPortrait ? AddressLocationMenu::locCanvasInsuffTicketVerti
                                                                          : AddressLocationMenu::locCanvasInsuffTicketHori;
    MenuTemplateLoader::CreateGuarded(location, nullptr, this, &EventPropertyDisplayer::flag,
                                      [code](EventPropertyDisplayer&, engine::GameObject* popup) {
                                          if (auto* displayer = popup->GetComponent<InsufficientTicketDisplayer>())
                                              displayer->SetPanel(code);
                                      });
}
