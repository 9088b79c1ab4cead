#pragma once
// The ads and privacy agreement prompt that the sign-in creates while the
// device setting "P_userAggrement" does not exist: accepting stores it and
// removes the prompt, refusing closes the app, and three links open the legal
// pages of the title data in the browser. Leaving the sign-in scene before an
// answer takes the prompt along and stores nothing.
#include "platform/engine/Component.hpp"

namespace content {
class TemplateCatalog;
}

class AdsAggrement : public engine::Component {
public:
    /// The prompt's template key.
    static constexpr const char* kTemplateKey = "prfLogin_adsAgreement";

    /// Binds the prompt's canvas to the main camera.
    void Start() override;
    /// The accept (true) and refuse (false) buttons.
    void BtnActionAggrementChoice(bool isAgree);
    /// The links: 1 privacy policy, 2 end-user licence, 3 terms and conditions.
    void BtnActionHyperlink(int code);
};

/// Registers the prompt's template (buttons "BtnAgree", "BtnRefuse",
/// "BtnPrivacy", "BtnEula", "BtnTnc" under "Panel").
void RegisterAdsAgreementTemplate(content::TemplateCatalog& catalog);
