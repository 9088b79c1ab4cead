#pragma once
// Where the audio sources send what should be heard. Headless nothing is
// installed and the calls go nowhere (the AudioRecorder keeps them for tests);
// the desktop installs an output that plays them through SDL. Volumes are the
// ones to hear: 0 when muted. Sources are told apart by their instance id.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.hpp"

namespace audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Replaces what the source plays with `clip` from `startSeconds`.
    virtual void Play(uint64_t sourceId, const AudioClipPtr& clip, float volume, float pitch, bool loop, float startSeconds) {}
    /// Layers `clip` once over what the source plays.
    virtual void PlayOneShot(uint64_t sourceId, const AudioClipPtr& clip, float volume, float pitch) {}
    /// Silences everything the source plays, one-shots included.
    virtual void Stop(uint64_t sourceId) {}
    virtual void SetPaused(uint64_t sourceId, bool paused) {}
    /// The source's volume to hear; its one-shots keep their scale on top.
    virtual void SetVolume(uint64_t sourceId, float volume) {}
    virtual void SetPitch(uint64_t sourceId, float pitch) {}

    /// The installed output, or one that does nothing.
    static AudioOutput& Current();
    /// Installs `output`; null restores the one that does nothing.
    static void Install(std::shared_ptr<AudioOutput> output);
};

} // namespace audio
