#pragma once
// The legacy player of named clips: one clip plays at a time, Play restarts
// it, a clip that does not loop stops at its end. It advances in the engine's
// animation step on game time (real time with useUnscaledTime), fires the
// clip's events like the animator, and keeps every play for tests.
// Deactivating or disabling it stops the clip; enabling it plays the default
// clip `clip` when playAutomatically is set and that clip exists.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/render/AnimationClip.hpp"
#include "platform/render/AnimationPhase.hpp"
#include "platform/render/ClipPlayback.hpp"

namespace render {

enum class AnimationRecordKind { Play, Stop, Event, ClipEnd };

struct AnimationRecord {
    AnimationRecordKind kind = AnimationRecordKind::Play;
    std::string_view name; // the clip, or the event's method (a view of engine::NameTable's copy)
    uint64_t frame = 0;
    float time = 0.0f; // game seconds
};

class Animation final : public engine::Component, private AnimationPhase::Client {
public:
    Animation();
    ~Animation() override;

    /// The default clip's name (Play() and playAutomatically); may be empty.
    std::string clip;
    bool playAutomatically = true;
    float speed = 1.0f;
    bool useUnscaledTime = false;
    /// Called when a clip that does not loop reaches its end.
    std::function<void(const std::string& clipName)> onClipEnd;

    /// Adds or replaces the clip of that name.
    void AddClip(AnimationClip added);
    void AddClip(std::string name, float length, bool loop = false);
    bool HasClip(std::string_view name) const;
    /// Null when unknown.
    const AnimationClip* GetClip(std::string_view name) const;
    /// Seconds; 0 when unknown.
    float ClipLength(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Restarts the named clip from its start; false when unknown (logged) or
    /// when the component is not active and enabled.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ >= 0; }
    void Stop();
    /// Stops the clip when it is the one playing.
    void Stop(std::string_view name);

    /// The clip playing; "" when none.
    const std::string& playingClip() const;
    /// Of the clip playing: seconds since its start, and over its length.
    float time() const { return playback_.time(); }
    float normalizedTime() const { return playback_.normalizedTime(); }

    const std::vector<AnimationRecord>& history() const { return history_; }
    /// The clips played, in order.
    std::vector<std::string> PlayedClips() const;
    std::vector<std::string> FiredEvents() const;
    void ClearHistory() { history_.clear(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceAnimation(const AnimationPhase::Step& step) override;
    void StopPlaying(bool record);
    void Record(AnimationRecordKind kind, std::string_view name);
    int IndexOf(std::string_view name) const;

    // A deque keeps the playing clip in place while others are added.
    std::deque<AnimationClip> clips_;
    int playing_ = -1;
    ClipPlayback playback_;
    uint64_t startedFrame_ = 0;
    uint64_t serial_ = 0;
    std::vector<AnimationRecord> history_;
    std::vector<std::string> warnedEvents_;
};

} // namespace render
