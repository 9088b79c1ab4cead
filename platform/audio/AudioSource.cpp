/*
 * Works out what is playing from the engine clock instead of asking the output. The main voice and
 * each one-shot hold a position and the clock time, the anchor, at which it was true; later
 * positions are calculated from these and the pitch. Calls that change the speed or halt playback
 * therefore first fold the elapsed time into the positions. Control calls update this state, pass
 * the change to the current AudioOutput, and record plays, stops and pauses.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NameTable.hpp"
#include "platform/engine/Time.hpp"

namespace audio {
namespace {
// Microseconds; without an engine the clock stays at 0 and positions do not advance.
int64_t Now() {
    const engine::Engine* e = engine::Engine::Current();
    return e ? e->ClockMicros() : 0;
}
} // namespace

// Room for the one-shots that overlap on a busy channel, taken once.
AudioSource::AudioSource() { shots_.reserve(8); }

AudioSource::~AudioSource() {
    if (mainActive_ || !shots_.empty()) AudioOutput::Current().Stop(sourceId());
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioOutput::Current().SetVolume(sourceId(), HeardVolume());
}

void AudioSource::SetPitch(float pitch) {
    // Must come before the new pitch is set, so that time already played counts at the old one.
    // Two seconds at pitch 1 and then one at pitch 2 give position 4; without this step all three
    // would count double and give 6.
    Rebase(Now());
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
    AudioOutput::Current().SetPitch(sourceId(), pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioOutput::Current().SetVolume(sourceId(), HeardVolume());
}

double AudioSource::PositionOf(const Voice& v, int64_t now) const {
    if (!Running()) return v.position;
    // The absolute pitch makes a negative one advance the position too: 1.5 s at pitch -2 adds 3
    // s.
    return v.position + static_cast<double>(now - v.anchor) / 1e6 * std::fabs(pitch_);
}

// A looping voice never runs out unless its clip has no length; others last until their position
// reaches the clip's length.
bool AudioSource::Audible(const Voice& v, int64_t now) const {
    if (!v.clip) return false;
    return v.loop ? v.clip->length() > 0 : PositionOf(v, now) < v.clip->length();
}

void AudioSource::Rebase(int64_t now) {
    main_.position = PositionOf(main_, now);
    main_.anchor = now;
    for (Voice& v : shots_) {
        v.position = PositionOf(v, now);
        v.anchor = now;
    }
}

bool AudioSource::CanPlay(const char* operation) const {
    if (!isDestroyPending() && isActiveAndEnabled()) return true;
    engine::Log::Warning(std::string("AudioSource '") + name() + "': " + operation + " on a disabled source is ignored");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        engine::Log::Debug("AudioSource '" + name() + "': Play without a clip");
        return;
    }
    const int64_t now = Now();
    // The voice takes its own copy of the loop flag, so changing `loop` later does not affect the
    // playback under way.
    main_ = Voice{clip, 0.0, now, loop, 1.0f};
    mainActive_ = true;
    if (paused_) {
        // The restart ends the pause; the one-shots resume from where they were.
        paused_ = false;
        for (Voice& v : shots_) v.anchor = now;
        AudioOutput::Current().SetPaused(sourceId(), false);
    }
    AudioOutput::Current().Play(sourceId(), clip, HeardVolume(), pitch_, loop, 0.0f);
    Record(AudioOperation::Play, clip, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!shot) {
        engine::Log::Warning("AudioSource '" + name() + "': PlayOneShot without a clip");
        return;
    }
    const int64_t now = Now();
    // Ended one-shots are cleared out here, when a new one arrives, so the list can hold finished
    // voices in between; isPlaying tests each for that reason.
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](const Voice& v) { return !Audible(v, now); }), shots_.end());
    // A scale above 1 is let through; only negative values and NaN become 0.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    shots_.push_back(Voice{shot, 0.0, now, false, scale});
    AudioOutput::Current().PlayOneShot(sourceId(), shot, HeardVolume() * scale, pitch_);
    Record(AudioOperation::PlayOneShot, shot, scale);
}

// Silence does the work without a record; OnDisable calls it directly, so disabling a source adds
// no Stop entry.
void AudioSource::Stop() {
    Silence();
    Record(AudioOperation::Stop, clip, 1.0f);
}

void AudioSource::Silence() {
    // Read before the state is cleared, so the output gets a Stop only if a voice or a pause was
    // held.
    const bool was = mainActive_ || !shots_.empty() || paused_;
    mainActive_ = false;
    main_ = Voice{};
    shots_.clear();
    paused_ = false;
    if (was) AudioOutput::Current().Stop(sourceId());
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    // Fixes the positions as they are now; UnPause then resets only the anchors, so paused time is
    // not counted. Paused at 1.2 s and resumed ten seconds later, a voice goes on from 1.2 s.
    Rebase(Now());
    paused_ = true;
    AudioOutput::Current().SetPaused(sourceId(), true);
    Record(AudioOperation::Pause, clip, 1.0f);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    const int64_t now = Now();
    paused_ = false;
    main_.anchor = now;
    for (Voice& v : shots_) v.anchor = now;
    AudioOutput::Current().SetPaused(sourceId(), false);
    Record(AudioOperation::UnPause, clip, 1.0f);
}

bool AudioSource::isPlaying() const {
    // In the background the positions stand still, so what was audible stays so.
    if (paused_) return false;
    const int64_t now = Now();
    if (mainActive_ && Audible(main_, now)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return Audible(v, now); });
}

float AudioSource::time() const {
    if (!mainActive_ || !main_.clip) return 0.0f;
    const double length = main_.clip->length();
    const double position = PositionOf(main_, Now());
    // Wraps a looping position into the clip: 5 s into a 2 s clip reads as 1 s. A clip that has
    // run out reads 0.
    if (main_.loop) return length > 0 ? static_cast<float>(std::fmod(position, length)) : 0.0f;
    return position < length ? static_cast<float>(position) : 0.0f;
}

// Applies on each enabling, so with playOnAwake a source that is switched off and on starts its
// clip again from the beginning.
void AudioSource::OnEnable() {
    engine::NameTable::Intern(name()); // its plays are recorded by its name
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Silence(); }

void AudioSource::OnApplicationPause(bool paused) {
    // Repeated notices of the same state are ignored; a second resume would otherwise reset the
    // anchors and lose the time played since the first.
    if (paused == background_) return;
    const int64_t now = Now();
    if (paused) {
        Rebase(now);
        background_ = true;
    } else {
        background_ = false;
        main_.anchor = now;
        for (Voice& v : shots_) v.anchor = now;
    }
}

// Notes the source's own volume and the mute flag separately, not the volume heard. Names go in as
// views of interned copies, so an entry stays readable after the source and its clip are gone.
void AudioSource::Record(AudioOperation op, const AudioClipPtr& played, float volumeScale) const {
    AudioRecord r;
    r.frame = static_cast<uint64_t>(engine::Time::frameCount());
    r.realTime = engine::Time::realtimeSinceStartup();
    r.sourceId = sourceId();
    r.source = engine::NameTable::Intern(name());
    r.operation = op;
    r.clip = played ? std::string_view(engine::NameTable::Intern(played->name())) : std::string_view();
    r.volume = volume_;
    r.volumeScale = volumeScale;
    r.pitch = pitch_;
    r.loop = op == AudioOperation::Play && loop;
    r.mute = mute_;
    AudioRecorder::Add(std::move(r));
}

} // namespace audio
