#pragma once
// The in-match mission progress text, "{progress}/{required}"; shown only in
// mission matches.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class GameTaskProgressDisplayer : public engine::Component {
public:
    /// The displayer of the current scene.
    static inline engine::Handle<GameTaskProgressDisplayer> Instance;

    engine::Handle<ui::Text> textProgress;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateProgress(const std::string& text);
    /// Shows the progress of the mission in progress, when there is one.
    void ShowMissionProgress();
};
