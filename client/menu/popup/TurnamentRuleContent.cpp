/*
 * Shows a tournament's rules and opens the matching detail pop-up on request. The tier comes from
 * the shared TemporaryData::eventPropertyOnScore, which must be set before these components start.
 * The detail turns the screen to portrait on Start and sets the match's orientation when it is
 * closed with its button.
 */
#include "client/menu/popup/TurnamentRuleContent.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void TurnamentRuleContent::Start() {
    auto& settings = storage::SettingsStore::Device();
    // The key's presence is the mark, not its value. It is shared by all tiers and saved before
    // the detail opens, so later rules skip this.
    if (!settings.HasKey(CONSTANT_VARIABLE::pref_ctDetailRumble)) {
        settings.SetInt(CONSTANT_VARIABLE::pref_ctDetailRumble, 1);
        settings.Save();
        BtnAction_DetailInfo();
    }
    if (txtTitle) txtTitle->SetText("Peraturan " + TemporaryData::eventPropertyOnScore.eventProperty.propertyName);
}

void TurnamentRuleContent::BtnAction_DetailInfo() {
    menu::Click();
    // No parent is given because the tournament detail has its own canvas.
    if (detailTemplate.IsValid()) detailTemplate.Instantiate(nullptr);
}

// Unlike the tournament version, this detail is placed under the menu's root canvas parent, so
// nothing opens without a connector. The banner is optional.
void SpecialEventRuleContent::BtnAction_DetailInfo() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!detailTemplate.IsValid() || !connector) return;
    engine::GameObject* detail = detailTemplate.Instantiate(connector->canvasRootParent.Get());
    if (engine::Transform* banner = detail ? detail->transform()->Find("banner") : nullptr)
        if (auto* image = banner->gameObject()->GetComponent<ui::Image>()) image->sprite = _bannerDetail;
}

void DetailTurnamentDisplayer::Start() {
    if (canvas) canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    const PropertyEventUnit& tier = TemporaryData::eventPropertyOnScore.eventProperty;
    if (txtTitleInfo) txtTitleInfo->SetText(tier.propertyName);
    if (subTitleInfo) subTitleInfo->SetText("Peraturan " + tier.propertyName);
    // The prize is passed as bare digits, without GetFormatDecimalNumber: 1500 goes in as "1500".
    if (txtPrizeValue) txtPrizeValue->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, std::to_string(tier.prizePool), 75));
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

void DetailTurnamentDisplayer::BtnAction_SetOrientation() {
    // Read at closing time from the shared data, so the flag must still describe the same match.
    engine::Screen::SetOrientation(TemporaryData::eventPropertyOnScore.isPortrait ? engine::ScreenOrientation::Portrait
                                                                                 : engine::ScreenOrientation::LandscapeLeft);
    menu::Click();
    engine::GameObject::Destroy(gameObject());
}
