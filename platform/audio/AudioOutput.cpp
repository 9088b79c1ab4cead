/*
 * Keeps the one installed output in a function-local static, created on first use, with a silent
 * fallback so callers need no null check.
 */
#include "platform/audio/AudioOutput.hpp"

namespace audio {
namespace {
std::shared_ptr<AudioOutput>& Installed() {
    static std::shared_ptr<AudioOutput> installed;
    return installed;
}
} // namespace

// The reference is borrowed: a later Install can destroy the output behind it.
AudioOutput& AudioOutput::Current() {
    static AudioOutput silent;
    const auto& installed = Installed();
    return installed ? *installed : silent;
}

void AudioOutput::Install(std::shared_ptr<AudioOutput> output) { Installed() = std::move(output); }

} // namespace audio
