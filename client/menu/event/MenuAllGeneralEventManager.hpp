#pragma once
// The all-games panel: every general event as a card, the exclusive ones in
// a section of their own. Built once, when the panel is created.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class MenuAllGeneralEventManager : public engine::Component {
public:
    engine::Prefab generalEventTemplate;
    engine::Handle<engine::Transform> contentGeneralEventParent, contentEkslusifEventParent;

    /// Binds the header's back button to the panel.
    void OnEnable() override;
    /// Builds the cards and shows the panel.
    void InitialEventList();
    /// Click, the home tab again, the panel hidden.
    void BtnAction_Back();
};
