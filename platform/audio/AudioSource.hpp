#pragma once
// A channel that plays clips: one assigned clip (Play restarts it from the
// start) and any number of one-shots layered on top. Playback runs on the real
// clock, unaffected by the time scale: a clip ends once length / |pitch|
// seconds of real time have passed, unless it loops. Time in the background
// (application pause) does not count. Every operation that takes effect goes
// to the AudioRecorder and to the installed AudioOutput.
//
// Playing needs an active, enabled source; otherwise the call is logged and
// ignored. Deactivating or disabling the source silences it (not recorded as
// a Stop).
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"

namespace audio {

enum class AudioOperation;

class AudioSource final : public engine::Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// The assigned clip; a change takes effect at the next Play.
    AudioClipPtr clip;
    /// Read by Play: a looping clip plays until stopped.
    bool loop = false;
    /// Plays the assigned clip each time the source is enabled. Off by
    /// default: the client starts its sounds itself.
    bool playOnAwake = false;
    /// Kept for the scene settings; the world is 2D, so it is not applied.
    float spatialBlend = 0.0f;

    float volume() const { return volume_; }
    /// Held to 0..1 (not a number counts as 0).
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    /// Held to -3..3 (not a number counts as 1); applies to what is playing.
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    /// Restarts the assigned clip from its start (and ends a pause). Without a
    /// clip nothing plays.
    void Play();
    /// Layers `shot` once over what plays, at volume x `volumeScale`, with the
    /// source's pitch; the assigned clip is left alone.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1.0f);
    /// Stops the assigned clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();

    /// Something is audible now: the assigned clip or a one-shot, not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the assigned clip (within the loop for a looping one); 0 when it is not playing.
    float time() const;
    uint64_t sourceId() const { return GetInstanceID(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0; // clip seconds at `anchor`
        int64_t anchor = 0;  // clock micros
        bool loop = false;
        float volumeScale = 1.0f;
    };

    bool Running() const { return !paused_ && !background_; }
    double PositionOf(const Voice& v, int64_t now) const;
    bool Audible(const Voice& v, int64_t now) const;
    void Rebase(int64_t now);
    void Silence();
    bool CanPlay(const char* operation) const;
    float HeardVolume() const { return mute_ ? 0.0f : volume_; }
    void Record(AudioOperation op, const AudioClipPtr& played, float volumeScale) const;

    Voice main_;
    bool mainActive_ = false;
    std::vector<Voice> shots_;
    bool paused_ = false;
    bool background_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
};

} // namespace audio
