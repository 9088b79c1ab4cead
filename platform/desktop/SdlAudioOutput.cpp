/*
 * Keeps a record per source id of the mixer voices it started, so later stop, pause, volume and
 * pitch calls can reach them; voice number 0 means none. Clips are converted to float samples once
 * and cached by address, then handed to the mixer, which SDL's callback drains on its own thread.
 * Opening replaces the mixer, so it first closes, which drops all voice numbers from the old one.
 */
#include "platform/desktop/SdlAudioOutput.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace desktop {

SdlAudioOutput::SdlAudioOutput() : mixer_(std::make_shared<AudioMixer>(48000, 2)) {}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(bool openDevice) {
    Close();
    if (!openDevice) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("Sound: SDL audio does not start (silent): ") + SDL_GetError());
        return false;
    }
    // Set before the device is opened, so that Close still balances the subsystem start if that
    // step fails.
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // Rate and channel count may differ from the request, but the sample format may not, so the
    // callback can rely on floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        engine::Log::Warning(std::string("Sound: no audio device (silent): ") + SDL_GetError());
        return false;
    }
    // The device starts paused, so the mixer can be swapped to the obtained format before the
    // callback first runs.
    mixer_ = std::make_shared<AudioMixer>(got.freq, got.channels);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    // Closing the device first ends the callback, so nothing is mixing while the voices and
    // samples below are dropped.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    mixer_->StopAll();
    sources_.clear();
    pcm_.clear();
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // SDL gives the length in bytes: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / out->mixer_->outputChannels();
    out->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

std::shared_ptr<const PcmData> SdlAudioOutput::Pcm(const audio::AudioClipPtr& clip) {
    if (!clip || clip->samples().empty() || clip->frequency() <= 0 || clip->channels() <= 0) return nullptr;
    if (auto it = pcm_.find(clip.get()); it != pcm_.end()) return it->second.pcm;
    auto pcm = std::make_shared<PcmData>();
    pcm->channels = clip->channels();
    pcm->sampleRate = clip->frequency();
    pcm->samples.reserve(clip->samples().size());
    // Maps -32768 to -1.0 and 32767 to just under 1.0.
    for (int16_t s : clip->samples()) pcm->samples.push_back(static_cast<float>(s) / 32768.0f);
    pcm_[clip.get()] = Converted{clip, pcm};
    return pcm;
}

void SdlAudioOutput::Play(uint64_t sourceId, const audio::AudioClipPtr& clip, float volume, float pitch, bool loop,
                          float startSeconds) {
    Source& s = sources_[sourceId];
    // Only the main voice is replaced; one-shots of the same source play on.
    if (s.mainVoice) mixer_->Stop(s.mainVoice);
    s.volume = volume;
    s.mainVoice = mixer_->Play(Pcm(clip), volume, pitch, loop, startSeconds);
}

void SdlAudioOutput::PlayOneShot(uint64_t sourceId, const audio::AudioClipPtr& clip, float volume, float pitch) {
    Source& s = sources_[sourceId];
    const int voice = mixer_->Play(Pcm(clip), volume, pitch, false);
    // Stores the shot's volume relative to its source: 0.4 on a source at 0.8 gives 0.5, so
    // SetVolume(0.4) later plays it at 0.2. A source at zero would divide by zero, so the scale is
    // then 1.
    if (voice) s.shots.push_back({voice, s.volume > 0 ? volume / s.volume : 1.0f});
}

void SdlAudioOutput::Stop(uint64_t sourceId) {
    auto it = sources_.find(sourceId);
    if (it == sources_.end()) return;
    if (it->second.mainVoice) mixer_->Stop(it->second.mainVoice);
    for (const Shot& shot : it->second.shots) mixer_->Stop(shot.voice);
    sources_.erase(it);
}

void SdlAudioOutput::SetPaused(uint64_t sourceId, bool paused) {
    auto it = sources_.find(sourceId);
    if (it == sources_.end()) return;
    if (it->second.mainVoice) mixer_->SetPaused(it->second.mainVoice, paused);
    for (const Shot& shot : it->second.shots) mixer_->SetPaused(shot.voice, paused);
}

void SdlAudioOutput::SetVolume(uint64_t sourceId, float volume) {
    // Creates the entry if needed, so a volume set before the first sound is remembered for
    // one-shot scaling.
    Source& s = sources_[sourceId];
    s.volume = volume;
    if (s.mainVoice) mixer_->SetVolume(s.mainVoice, volume);
    for (const Shot& shot : s.shots) mixer_->SetVolume(shot.voice, volume * shot.scale);
}

void SdlAudioOutput::SetPitch(uint64_t sourceId, float pitch) {
    auto it = sources_.find(sourceId);
    if (it == sources_.end()) return;
    if (it->second.mainVoice) mixer_->SetPitch(it->second.mainVoice, pitch);
    for (const Shot& shot : it->second.shots) mixer_->SetPitch(shot.voice, pitch);
}

void SdlAudioOutput::SetBackground(bool background) {
    // Pausing the device stops the pulls from the mixer, so voices hold their positions until it
    // resumes.
    if (device_ != 0) SDL_PauseAudioDevice(device_, background ? 1 : 0);
}

void SdlAudioOutput::Update() {
    // Cleans up on every 30th call only.
    if (++updates_ % 30 != 0) return;
    for (auto& [id, s] : sources_) {
        if (s.mainVoice && !mixer_->IsPlaying(s.mainVoice)) s.mainVoice = 0;
        s.shots.erase(std::remove_if(s.shots.begin(), s.shots.end(), [&](const Shot& shot) { return !mixer_->IsPlaying(shot.voice); }),
                      s.shots.end());
    }
    // Clips no one else holds and no voice plays can go.
    for (auto it = pcm_.begin(); it != pcm_.end();) {
        // A count of 1 on both means the cache holds the last references.
        if (it->second.clip.use_count() == 1 && it->second.pcm.use_count() == 1) it = pcm_.erase(it);
        else ++it;
    }
}

} // namespace desktop
