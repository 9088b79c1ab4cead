#pragma once
// The prize-history panel: the vouchers the player claimed in a chosen month,
// as URL_GetHistoryVoucher reports them. Rows are created on demand and
// reused by later checks; rows beyond the latest list stay hidden.
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Dropdown;
} // namespace ui

class HistoryHadiahManager : public engine::Component {
public:
    engine::Handle<ui::Dropdown> dropBulan, dropTahun;
    engine::Handle<ui::Button> btnCekHistory;
    std::optional<engine::Prefab> prefabRow;
    engine::Handle<engine::Transform> contentParent, arrowSign;
    engine::Handle<engine::GameObject> objZonk, objPanelHistory, objLoading;

    bool _isOnProgress = false;
    std::string _dropBulan, _dropTahun;

    void BtnAction_openHistory(bool open);
    void BtnAction_CheckHistory();
    void FB_GetHistoryVoucher();

private:
    void Finish();
};
