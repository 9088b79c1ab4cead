#pragma once
// Sizes its object for the match's orientation when it starts: uniformly by
// portraitValue in a portrait match, by landscapeValue otherwise.
#include "platform/engine/Component.hpp"

class ScalerBaseOrientation : public engine::Component {
public:
    // Set in the template.
    float portraitValue = 1.0f;
    float landscapeValue = 1.0f;

    void Start() override;
};
