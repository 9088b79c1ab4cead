#pragma once
// Plays a sound each time its object appears: on effect channel 3 for source
// code 3, on channel 2 for 2, and on channel 1 for any other code.
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"

class PlayAudioOnStart : public engine::Component {
public:
    // Set in the template.
    audio::AudioClipPtr clipSFX;
    int sourceCode = 1;

    void OnEnable() override;
};
