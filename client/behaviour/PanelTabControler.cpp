/*
 * Start caches both looks of each tab button in lists parallel to buttonTabs, and opening a tab
 * switches those lists and the panels by one shared index. Objects already in the right state are
 * left alone, so reopening the current tab only repeats the click.
 */
#include "client/behaviour/PanelTabControler.hpp"

#include "client/behaviour/SetShown.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "platform/engine/GameObject.hpp"

namespace {
engine::Handle<engine::GameObject> ChildOf(const engine::Handle<engine::GameObject>& tab, int index) {
    engine::Transform* child = tab ? tab->transform()->GetChild(index) : nullptr;
    return child ? child->gameObject() : nullptr;
}
} // namespace

void PanelTabControler::Start() {
    _tabSize = static_cast<int>(buttonTabs.size());
    _buttonON.clear();
    _buttonOFF.clear();
    for (const auto& tab : buttonTabs) {
        // A null child is stored as an empty handle, which keeps the indices aligned with the
        // tabs.
        _buttonON.push_back(ChildOf(tab, 1));
        _buttonOFF.push_back(ChildOf(tab, 0));
    }
}

void PanelTabControler::OnDisable() {
    // Before Start the tab count is 0, so there would be nothing to switch.
    if (started()) BtnAction_OpenTab(0);
}

void PanelTabControler::BtnAction_OpenTab(int index) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    global->PlayDefaultClickButton();
    _idx = index;
    // A tab whose look or panel is missing is skipped: the others still switch.
    for (int i = 0; i < _tabSize; ++i) {
        // An index outside the bar matches no tab: with three tabs, 5 hides every panel.
        const bool open = i == index;
        const auto at = static_cast<size_t>(i);
        if (at < _buttonON.size()) behaviour::SetShown(_buttonON[at], open);
        if (at < _buttonOFF.size()) behaviour::SetShown(_buttonOFF[at], !open);
        if (at < panelTabs.size()) behaviour::SetShown(panelTabs[at], open);
    }
}
