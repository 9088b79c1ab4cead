/*
 * Plays one named clip at a time for a component. Play finds the clip in clips_ and gives
 * playback_ a pointer to it; AnimationPhase then calls AdvanceAnimation in the frame's step, which
 * moves the time, fires the due events and ends the clip. playing_ holds the clip's index, or -1,
 * and changes together with playback_. Event receivers and onClipEnd may call back into the
 * component, so serial_ rises at each start and stop to let a running step notice.
 */
#include "platform/render/Animation.hpp"

#include "platform/engine/ScriptGuard.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NameTable.hpp"
#include "platform/engine/Time.hpp"

namespace render {
namespace {
const std::string kEmpty;
// History is for tests; a long run keeps the latest part. Its room is taken
// once, at creation, so a playing clip does not allocate while it fills.
constexpr size_t kHistoryLimit = 128;
} // namespace

Animation::Animation() {
    history_.reserve(kHistoryLimit);
    AnimationPhase::Register(*this, *this);
}

Animation::~Animation() { AnimationPhase::Unregister(*this); }

int Animation::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(AnimationClip added) {
    // Names are interned and looked up while added still owns them; the moves below take its
    // strings away.
    InternNames(added);
    const int index = IndexOf(added.name);
    if (index < 0) {
        clips_.push_back(std::move(added));
        return;
    }
    // Replacing the clip that plays stops it: its events belong to the old one.
    if (index == playing_) StopPlaying(false);
    // Assigned in place, so the indices of the other clips, playing_ among them, stay right.
    clips_[static_cast<size_t>(index)] = std::move(added);
}

void Animation::AddClip(std::string name, float length, bool loop) { AddClip(AnimationClip{std::move(name), length, loop, {}}); }

bool Animation::HasClip(std::string_view name) const { return IndexOf(name) >= 0; }

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &clips_[static_cast<size_t>(index)];
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length : 0.0f;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        engine::Log::Warning("Animation on '" + this->name() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    // An inactive component is not stepped, so a clip started here would not move.
    if (isDestroyPending() || !isActiveAndEnabled()) {
        engine::Log::Debug("Animation on '" + this->name() + "': not active, '" + std::string(name) + "' not played");
        return false;
    }
    playing_ = index;
    playback_.Start(&clips_[static_cast<size_t>(index)], 0.0f);
    startedFrame_ = AnimationPhase::CurrentFrame();
    // Rises even when the same clip restarts, so an event receiver that replays it ends the step
    // in progress.
    ++serial_;
    Record(AnimationRecordKind::Play, clips_[static_cast<size_t>(index)].name);
    return true;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name; }

void Animation::Stop() { StopPlaying(true); }

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) StopPlaying(true);
}

// Does nothing when no clip plays, so a repeated stop adds no second record. The name is fetched
// before playing_ is cleared, since the index is needed to find it.
void Animation::StopPlaying(bool record) {
    if (playing_ < 0) return;
    const std::string& stopped = engine::NameTable::Intern(clips_[static_cast<size_t>(playing_)].name);
    playing_ = -1;
    playback_.Clear();
    ++serial_;
    if (record) Record(AnimationRecordKind::Stop, stopped);
}

const std::string& Animation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<size_t>(playing_)].name : kEmpty;
}

void Animation::OnEnable() {
    // HasClip is asked first so that a missing default clip does not log a warning at each enable.
    if (playAutomatically && HasClip(clip)) Play(clip);
}

void Animation::OnDisable() { StopPlaying(true); }

void Animation::AdvanceAnimation(const AnimationPhase::Step& step) {
    if (playing_ < 0) return;
    const uint64_t serial = serial_;
    // A clip started in frame 10 is not advanced in that frame's step and first moves in frame 11.
    // A speed of zero or below holds it still, as the factor becomes 0.
    if (startedFrame_ != step.frame)
        playback_.Advance(static_cast<double>(useUnscaledTime ? step.unscaledMicros : step.scaledMicros) * (speed > 0 ? speed : 0.0f));
    const auto running = [&] { return serial_ == serial && !isDestroyPending() && isActiveAndEnabled(); };
    playback_.FireDue([&](const AnimationEvent& e) {
        Record(AnimationRecordKind::Event, e.functionName);
        SendAnimationEvent(*gameObject(), e.functionName, warnedEvents_);
        return running();
    });
    // A receiver that stopped, replaced or restarted the clip has changed serial_; the end of the
    // old run must not be applied to the new one.
    if (!running() || !playback_.AtEnd()) return;
    // Kept apart from the clip, which the callback may replace.
    const std::string& ended = engine::NameTable::Intern(clips_[static_cast<size_t>(playing_)].name);
    // Cleared before the callback, so that a Play inside onClipEnd is not wiped out afterwards.
    playing_ = -1;
    playback_.Clear();
    ++serial_;
    Record(AnimationRecordKind::ClipEnd, ended);
    if (onClipEnd) engine::ScriptGuard::Call(this, "onClipEnd", [&] { onClipEnd(ended); });
}

void Animation::Record(AnimationRecordKind kind, std::string_view name) {
    // At 128 records the oldest 64 go and the new one becomes the 65th, so the size stays within
    // the reserved room.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    history_.push_back({kind, engine::NameTable::Intern(name), AnimationPhase::CurrentFrame(), engine::Time::time()});
}

std::vector<std::string> Animation::PlayedClips() const {
    std::vector<std::string> out;
    for (const auto& r : history_)
        if (r.kind == AnimationRecordKind::Play) out.emplace_back(r.name);
    return out;
}

std::vector<std::string> Animation::FiredEvents() const {
    std::vector<std::string> out;
    for (const auto& r : history_)
        if (r.kind == AnimationRecordKind::Event) out.emplace_back(r.name);
    return out;
}

} // namespace render
