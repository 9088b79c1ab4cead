#pragma once
// A tab bar: one button and one panel per tab, in the same order. Each tab
// button has its off-look as child 0 and its on-look as child 1. Opening a
// tab shows its panel and on-look and hides the others; a bar that is hidden
// after it started opens its first tab again, so it shows that tab next time.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class PanelTabControler : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Handle<engine::GameObject>> buttonTabs;
    std::vector<engine::Handle<engine::GameObject>> panelTabs;

    std::vector<engine::Handle<engine::GameObject>> _buttonON;
    std::vector<engine::Handle<engine::GameObject>> _buttonOFF;
    int _tabSize = 0;
    int _idx = 0;

    void Start() override;
    void OnDisable() override;

    /// With the click: shows tab `index`; only while the run-wide object exists.
    void BtnAction_OpenTab(int index);
};
