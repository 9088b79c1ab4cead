/*
 * Adds up playing voices into one interleaved float buffer, resampling each clip to the output
 * rate by linear interpolation. Play appends a voice and returns its id; the other control calls
 * look that id up and change nothing if it is no longer listed. Mix holds the same mutex for its
 * whole pass, so a change lands between two buffers. A voice leaves the list through Stop or
 * StopAll, or when Mix finds it past either end of a clip that does not loop.
 */
#include "platform/desktop/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

AudioMixer::AudioMixer(int outputRate, int outputChannels)
    : rate_(outputRate > 0 ? outputRate : 48000), channels_(std::clamp(outputChannels, 1, 8)) {}

// Callers must already hold mutex_. The pointer is good until voices_ next grows or shrinks.
AudioMixer::Voice* AudioMixer::Find(int id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(int id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

int AudioMixer::Play(std::shared_ptr<const PcmData> clip, float volume, float pitch, bool loop, double startSeconds) {
    // Mix takes positions modulo the clip length and reads channel `channels - 1`, so a clip
    // without frames or channels must not become a voice.
    if (!clip || clip->channels <= 0 || clip->sampleRate <= 0 || clip->frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.position = std::max(0.0, startSeconds) * clip->sampleRate;
    // Backwards from the end, so a negative pitch plays the whole clip.
    if (pitch < 0 && v.position == 0.0) v.position = static_cast<double>(clip->frames() - 1);
    v.id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    v.clip = std::move(clip);
    v.volume = std::max(0.0f, volume);
    v.pitch = pitch;
    v.loop = loop;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Stop(int voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetVolume(int voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->volume = std::max(0.0f, volume);
}

void AudioMixer::SetPitch(int voice, float pitch) {
    std::lock_guard lock(mutex_);
    // The position stays put, so turning the pitch negative plays back from here, not from the end
    // as in Play.
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void AudioMixer::SetPaused(int voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->paused = paused;
}

bool AudioMixer::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    return Find(voice) != nullptr;
}

int AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.paused) continue;
        const PcmData& pcm = *v.clip;
        const int64_t length = pcm.frames();
        // A negative pitch plays backwards; zero holds the voice silent in place.
        const double step = static_cast<double>(v.pitch) * pcm.sampleRate / rate_;
        // The step counts clip frames per output frame: 44100 Hz at pitch 1 into 48000 Hz moves
        // 0.91875.
        if (step == 0.0) continue;
        bool finished = false;
        for (int f = 0; f < frames && !finished; ++f) {
            if (v.position < 0 || v.position >= static_cast<double>(length)) {
                if (!v.loop) {
                    finished = true;
                    break;
                }
                // fmod keeps the sign, hence the correction below: with 100 frames, 100.5 becomes
                // 0.5 and -0.25 becomes 99.75.
                v.position = std::fmod(v.position, static_cast<double>(length));
                if (v.position < 0) v.position += static_cast<double>(length);
            }
            const int64_t i0 = static_cast<int64_t>(v.position);
            // The last frame blends into the first when looping, which hides the seam; otherwise
            // it blends with itself.
            const int64_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(v.position - static_cast<double>(i0));
            for (int c = 0; c < channels_; ++c) {
                // A mono clip feeds every speaker; clip channels beyond the output are dropped.
                const int src = std::min(c, pcm.channels - 1);
                const float a = pcm.samples[static_cast<size_t>(i0 * pcm.channels + src)];
                const float b = pcm.samples[static_cast<size_t>(i1 * pcm.channels + src)];
                out[static_cast<size_t>(f) * channels_ + c] += (a + (b - a) * t) * v.volume;
            }
            v.position += step;
        }
        // An empty clip marks the voice for removal after the loop, since erasing here would
        // invalidate the iteration.
        if (finished) v.clip.reset();
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; }), voices_.end());
    // Clamping waits for the full sum: 0.8 + 0.7 - 0.9 gives 0.6, while clamping after each voice
    // would give 0.1.
    for (size_t i = 0, n = static_cast<size_t>(frames) * channels_; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace desktop
