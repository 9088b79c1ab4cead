#pragma once
// The list of every newbie quest, in the title data's order, with a clear
// mark on each cleared one and a connector between rows. Hidden on close and
// kept for the next opening.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class QuestContentDisplayer;
namespace ui {
class Button;
}

class QuestDetailManager : public engine::Component {
public:
    // Set in the template.
    engine::Prefab rowTemplate;  ///< carries a QuestContentDisplayer
    engine::Prefab rewardCellTemplate;
    engine::Handle<engine::Transform> rowParent;
    engine::Handle<ui::Button> buttonClose;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// Every row gives back its reward bundle.
    void ReleaseAllInstance();
    void BtnAction_Close();

    const std::vector<engine::Handle<QuestContentDisplayer>>& rows() const { return _rows; }

private:
    std::vector<engine::Handle<QuestContentDisplayer>> _rows;
};
