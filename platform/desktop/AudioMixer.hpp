#pragma once
// A small software mixer: voices of PCM clips at a volume and pitch, summed
// into the output buffer. The SDL audio callback calls Mix on its own thread;
// every other call comes from the main thread, so each takes the lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace desktop {

/// Decoded sound: interleaved float samples in -1..1.
struct PcmData {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 48000, int outputChannels = 2);

    /// Starts a voice `startSeconds` into the clip; returns its id (never 0).
    /// An empty clip makes no voice and returns 0, so it stays silent.
    int Play(std::shared_ptr<const PcmData> clip, float volume, float pitch, bool loop, double startSeconds = 0.0);
    void Stop(int voice);
    void StopAll();
    void SetVolume(int voice, float volume);
    void SetPitch(int voice, float pitch);
    /// A paused voice keeps its place and is silent.
    void SetPaused(int voice, bool paused);
    bool IsPlaying(int voice) const;
    int activeVoices() const;

    /// Fills `frames` frames of interleaved output, clipped to -1..1.
    void Mix(float* out, int frames);

    int outputRate() const { return rate_; }
    int outputChannels() const { return channels_; }

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const PcmData> clip;
        double position = 0; // in clip frames
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(int id);
    const Voice* Find(int id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    int nextId_ = 1;
    int rate_;
    int channels_;
};

} // namespace desktop
