#pragma once
// The consent panel shown before a survey: agreeing releases the panel and
// then runs the survey's opening; cancelling only releases it.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
}

class PrivacySurveyDisplayer : public engine::Component {
public:
    engine::Handle<ui::Button> btnSetuju;

    /// The agree button releases the panel, then runs `onAgree`.
    void InitialSetujuButton(std::function<void()> onAgree);
    void BtnAction_batal();

private:
    void Release();
};
