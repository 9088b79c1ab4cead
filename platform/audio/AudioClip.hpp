#pragma once
// A sound: a name, a length, and optionally its samples for the desktop to
// play (none means silence of that length, as headless runs and tests use).
// Clips are immutable and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// A silent clip of `lengthSeconds` (negative counts as 0).
    static AudioClipPtr Create(std::string name, float lengthSeconds);
    /// A clip from 16-bit PCM, interleaved when stereo; the length follows from
    /// the samples. A channel count other than 1 or 2, or a rate of 0, gives a
    /// silent clip of length 0 (logged).
    static AudioClipPtr CreatePcm(std::string name, int channels, int frequency, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    float length() const { return length_; }
    int channels() const { return channels_; }
    /// Sample frames per second; 0 for a silent clip.
    int frequency() const { return frequency_; }
    /// Interleaved 16-bit samples; empty for a silent clip.
    const std::vector<int16_t>& samples() const { return samples_; }
    int sampleFrames() const;

    AudioClip(std::string name, float length, int channels, int frequency, std::vector<int16_t> samples);

private:
    std::string name_;
    float length_ = 0.0f;
    int channels_ = 1;
    int frequency_ = 0;
    std::vector<int16_t> samples_;
};

} // namespace audio
