/*
 * Builds clips through two factories that end in the same constructor. Create gives a clip with a
 * length but no samples and a rate of 0; CreatePcm checks the format, trims the samples to whole
 * frames and works out the length.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/NameTable.hpp"

namespace audio {

// Testing for length > 0 also turns a NaN length into 0.
AudioClip::AudioClip(std::string name, float length, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), length_(length > 0 ? length : 0.0f), channels_(channels), frequency_(frequency),
      samples_(std::move(samples)) {
    engine::NameTable::Intern(name_); // its plays are recorded by name
}

AudioClipPtr AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClip>(std::move(name), lengthSeconds, 1, 0, std::vector<int16_t>{});
}

AudioClipPtr AudioClip::CreatePcm(std::string name, int channels, int frequency, std::vector<int16_t> samples) {
    if ((channels != 1 && channels != 2) || frequency <= 0) {
        engine::Log::Warning("AudioClip '" + name + "': unsupported format (" + std::to_string(channels) + " channels, " +
                             std::to_string(frequency) + " Hz); kept silent");
        return Create(std::move(name), 0.0f);
    }
    // A trailing half frame of a stereo clip is dropped.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    // Counts frames, not samples: 88200 stereo samples at 44100 Hz are 44100 frames, so 1 second.
    const float length = static_cast<float>(static_cast<double>(samples.size() / static_cast<size_t>(channels)) / frequency);
    return std::make_shared<const AudioClip>(std::move(name), length, channels, frequency, std::move(samples));
}

int AudioClip::sampleFrames() const {
    // The constructor is public and takes any channel count, hence the guard against dividing by
    // zero.
    return channels_ > 0 ? static_cast<int>(samples_.size() / static_cast<size_t>(channels_)) : 0;
}

} // namespace audio
