#pragma once
// A run-wide record of what the audio sources were asked to do and did, for
// tests and the debug view: one entry per play, one-shot, stop, pause and
// resume that took effect. A long run keeps the latest entries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

enum class AudioOperation { Play, PlayOneShot, Stop, Pause, UnPause };

struct AudioRecord {
    uint64_t frame = 0;
    double realTime = 0.0;  // real seconds since start-up
    uint64_t sourceId = 0;
    // Views of engine::NameTable's copies, so recording a sound does not allocate.
    std::string_view source; // the source's object name
    AudioOperation operation = AudioOperation::Play;
    std::string_view clip;   // "" for Stop, Pause and UnPause of a source without a clip
    float volume = 1.0f;    // the source's volume
    float volumeScale = 1.0f; // a one-shot's scale; 1 otherwise
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
};

class AudioRecorder {
public:
    static const std::vector<AudioRecord>& Records();
    static void Add(AudioRecord record);
    static void Clear();
    /// Entries of that operation, of `clip` when it is not empty, of `source`
    /// (object name) when that is not empty.
    static int Count(AudioOperation operation, std::string_view clip = {}, std::string_view source = {});
    /// The entries of one source (object name), in order.
    static std::vector<AudioRecord> Of(std::string_view source);
    /// The clips that started (Play and PlayOneShot), in order.
    static std::vector<std::string> ClipsStarted();
};

} // namespace audio
