#pragma once
// The rules of a tournament tier, shown inside the tier pop-up; its detail
// pop-up opens by itself the first time any tournament rules show on a device.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

#include <string>

namespace ui {
class Canvas;
class Text;
} // namespace ui

class TurnamentRuleContent : public engine::Component {
public:
    engine::Prefab detailTemplate;
    engine::Handle<ui::Text> txtTitle;

    void Start() override;
    void BtnAction_DetailInfo();
};

/// The rules of a special sub-event, with a banner for its detail pop-up.
class SpecialEventRuleContent : public engine::Component {
public:
    engine::Prefab detailTemplate;
    /// Sprite key given by the sub-event page.
    std::string _bannerDetail;

    void InitialAttribut(std::string banner) { _bannerDetail = std::move(banner); }
    void BtnAction_DetailInfo();
};

/// The tournament detail pop-up: the tier's rules and its prize in plain digits.
class DetailTurnamentDisplayer : public engine::Component {
public:
    engine::Handle<ui::Canvas> canvas;
    engine::Handle<ui::Text> txtTitleInfo, subTitleInfo, txtPrizeValue;

    void Start() override;
    /// Turns the screen back to the match's orientation, then closes.
    void BtnAction_SetOrientation();
};
