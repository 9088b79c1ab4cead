#pragma once
// The home tab's way to the settings panel until the profile canvas hosts
// it: the panel is created on the first press (by its key) and kept.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class SettingOpener : public engine::Component {
public:
    engine::Handle<engine::GameObject> _panelSetting;
    /// False while the panel is being created.
    bool _flag = true;

    void BtnAction_OpenSetting();
};
