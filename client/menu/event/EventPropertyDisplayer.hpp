#pragma once
// The prize-tier pop-up: the tier's name, prize and prices, its rules, and
// the ticket check behind the golden and platinum buttons. With enough
// tickets it calls PlayEvent, which a subclass overrides to start its kind of
// match; with too few it opens the insufficient-ticket pop-up. Nothing is
// deducted here: the result screen does that once the match is registered.
#include <string>

#include "client/models/PropertyEventUnit.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class EventPropertyDisplayer : public engine::Component {
public:
    engine::Handle<engine::GameObject> btnPlatinumTicket;
    engine::Handle<ui::Text> txtPropertyName, txtPrizeValue;
    /// Optional: a pop-up without them leaves the platinum button as it is.
    engine::Handle<ui::Text> txtTGCost, txtTPCost;
    engine::Handle<engine::Transform> ruleContentParent;

    /// False while the rules or the insufficient-ticket pop-up are being created.
    bool flag = true;
    engine::Handle<engine::GameObject> _ruleContent;

    /// Shows the pop-up for `property` and makes it the current tier.
    virtual void SetProperty(PropertyEventUnit property);
    /// Starts the match once the balance is enough; nothing in the base.
    virtual void PlayEvent() {}
    /// The ticket check, with the ticket's code ("TG" or "TP").
    void BtnAction_PlayTicket(const std::string& code);
    /// Hides the pop-up and gives its rules back.
    void BtnAction_Close();

private:
    void CreateRules(const std::string& key);
    void OpenInsufficientTicket(const std::string& code);
};
