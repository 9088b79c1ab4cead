#pragma once
// The audio layer's output on the desktop: each source's clips become voices
// of a software mixer that SDL's audio callback pulls from. A clip without
// samples makes no voice and stays silent. Without an audio device (none
// present, or SDL audio does not start) everything is silent and logged once.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.hpp"
#include "platform/desktop/AudioMixer.hpp"

namespace desktop {

class SdlAudioOutput final : public audio::AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    /// Opens the default device (48 kHz stereo) when `openDevice`; mixing works
    /// either way, which is how tests drive it.
    bool Open(bool openDevice = true);
    void Close();
    bool hasDevice() const { return device_ != 0; }
    AudioMixer& mixer() { return *mixer_; }

    /// Silences the whole device while the app is in the background.
    void SetBackground(bool background);
    /// Main thread, once per frame: forgets finished voices and unused clips.
    void Update();

    void Play(uint64_t sourceId, const audio::AudioClipPtr& clip, float volume, float pitch, bool loop,
              float startSeconds) override;
    void PlayOneShot(uint64_t sourceId, const audio::AudioClipPtr& clip, float volume, float pitch) override;
    void Stop(uint64_t sourceId) override;
    void SetPaused(uint64_t sourceId, bool paused) override;
    void SetVolume(uint64_t sourceId, float volume) override;
    void SetPitch(uint64_t sourceId, float pitch) override;

    /// Voices sounding now (tests).
    int activeVoices() const { return mixer_->activeVoices(); }

private:
    struct Shot {
        int voice = 0;
        float scale = 1.0f; // of the source's volume
    };
    struct Source {
        int mainVoice = 0;
        std::vector<Shot> shots;
        float volume = 1.0f;
    };
    std::shared_ptr<const PcmData> Pcm(const audio::AudioClipPtr& clip);
    static void Callback(void* self, uint8_t* stream, int length);

    std::shared_ptr<AudioMixer> mixer_;
    uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    std::unordered_map<uint64_t, Source> sources_;
    struct Converted {
        audio::AudioClipPtr clip; // held so the address is not reused while cached
        std::shared_ptr<const PcmData> pcm;
    };
    std::unordered_map<const audio::AudioClip*, Converted> pcm_;
    uint64_t updates_ = 0;
};

} // namespace desktop
