/*
 * Keeps the records in one process-wide vector that Add bounds in size and the queries scan from
 * oldest to newest.
 */
#include "platform/audio/AudioRecorder.hpp"

#include <algorithm>

namespace audio {
namespace {
constexpr size_t kLimit = 4096;
std::vector<AudioRecord>& Store() {
    static std::vector<AudioRecord> records;
    return records;
}
} // namespace

// This is the live store, not a copy; a later Add or Clear changes it and can invalidate iterators
// and references into it.
const std::vector<AudioRecord>& AudioRecorder::Records() { return Store(); }

void AudioRecorder::Add(AudioRecord record) {
    auto& s = Store();
    if (s.capacity() < kLimit) s.reserve(kLimit); // once: a running match records without allocating
    // Drops the oldest half at once: at 4096 entries 2048 go, so the shifting happens once per
    // 2048 additions rather than on each. Erasing keeps the capacity, so the reserve is not
    // repeated.
    if (s.size() >= kLimit) s.erase(s.begin(), s.begin() + kLimit / 2);
    s.push_back(std::move(record));
}

void AudioRecorder::Clear() { Store().clear(); }

int AudioRecorder::Count(AudioOperation operation, std::string_view clip, std::string_view source) {
    return static_cast<int>(std::count_if(Store().begin(), Store().end(), [&](const AudioRecord& r) {
        return r.operation == operation && (clip.empty() || r.clip == clip) && (source.empty() || r.source == source);
    }));
}

std::vector<AudioRecord> AudioRecorder::Of(std::string_view source) {
    std::vector<AudioRecord> out;
    for (const auto& r : Store())
        if (r.source == source) out.push_back(r);
    return out;
}

std::vector<std::string> AudioRecorder::ClipsStarted() {
    std::vector<std::string> out;
    for (const auto& r : Store())
        if (r.operation == AudioOperation::Play || r.operation == AudioOperation::PlayOneShot) out.emplace_back(r.clip);
    return out;
}

} // namespace audio
