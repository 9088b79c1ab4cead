// The audio side of the run-wide object: the music channel, the four effect
// channels and the stored volumes and effect switches.
#include <algorithm>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {
storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }

// Each call passes its own clip and leaves the channel's clip member unassigned, so the click that
// PlayDefaultClickButton relies on stays in audioSFX1. An unwired channel or an empty clip gives
// silence.
void PlayOnce(const engine::Handle<audio::AudioSource>& channel, const audio::AudioClipPtr& clip) {
    if (channel && clip) channel->PlayOneShot(clip);
}

// An effect switch: the stored value when there is one, else on (and stored so).
bool LoadSwitch(const char* key) {
    // The presence of the key decides, not its value: a stored 0 keeps the switch off, and only a
    // missing key is written as 1.
    if (Settings().HasKey(key)) return Settings().GetInt(key) != 0;
    Settings().SetInt(key, 1);
    return true;
}
} // namespace

void GlobalScriptScene::PlayDefaultClickButton() {
    if (audioSFX1) audioSFX1->Play();
}

void GlobalScriptScene::PlayAudioSFX1(const audio::AudioClipPtr& par_clip) { PlayOnce(audioSFX1, par_clip); }
void GlobalScriptScene::PlayAudioSFX2(const audio::AudioClipPtr& par_clip) { PlayOnce(audioSFX2, par_clip); }
void GlobalScriptScene::PlayAudioSFX3(const audio::AudioClipPtr& par_clip) { PlayOnce(audioSFX3, par_clip); }

void GlobalScriptScene::PlayAudioSFX4(const audio::AudioClipPtr& par_clip, float par_pitch) {
    if (!audioSFX4) return;
    // A pitch that is not a number counts as the lowest.
    const float pitch = par_pitch >= 1.0f ? std::min(par_pitch, 2.0f) : 1.0f;
    // The range is held first: 0.5 gives 1, 1.4 stays 1.4 and 3 gives 2. The pitch is set even
    // when the clip is empty.
    audioSFX4->SetPitch(pitch);
    PlayOnce(audioSFX4, par_clip);
}

void GlobalScriptScene::PlayAudioMusic(const audio::AudioClipPtr& par_clip) {
    const audio::AudioClipPtr& clip = par_clip ? par_clip : clipMenu;
    if (!clip || !audioBGM) return;
    // Tracks are told apart by name, not by pointer, so two clip objects of one name count as the
    // same music.
    if (clip->name() == _audioBGMName) return;
    _audioBGMName = clip->name();
    if (audioBGM->isPlaying()) audioBGM->Stop();
    audioBGM->clip = clip;
    audioBGM->Play();
}

void GlobalScriptScene::StopAudioMusic() {
    // The name is cleared even without a channel. Were it kept, PlayAudioMusic would take the
    // stopped track for the playing one and return without starting it.
    _audioBGMName = "";
    if (!audioBGM) return;
    if (audioBGM->isPlaying()) audioBGM->Stop();
    audioBGM->clip = nullptr;
}

void GlobalScriptScene::SetVolumeSFX(float par_volume) {
    for (const auto* channel : {&audioSFX1, &audioSFX2, &audioSFX3, &audioSFX4})
        if (*channel) (*channel)->SetVolume(par_volume);
}

void GlobalScriptScene::SetVolumeMusic(float par_volume) {
    if (audioBGM) audioBGM->SetVolume(par_volume);
}

void GlobalScriptScene::SaveVolumeConfig() {
    PlayDefaultClickButton();
    // One channel speaks for all four, since SetVolumeSFX gives them the same volume.
    if (audioSFX1) Settings().SetFloat(CONSTANT_VARIABLE::pref_volSFX, audioSFX1->volume());
    if (audioBGM) Settings().SetFloat(CONSTANT_VARIABLE::pref_volMusic, audioBGM->volume());
}

void GlobalScriptScene::LoadUserConfigurations() {
    TemporaryData::adsGameTimer = Settings().HasKey(CONSTANT_VARIABLE::pref_gameAdTimer)
                                      ? Settings().GetFloat(CONSTANT_VARIABLE::pref_gameAdTimer)
                                      : 0.0f;
    // A missing volume key leaves the channels as they are and, unlike the switches below, writes
    // nothing back.
    if (Settings().HasKey(CONSTANT_VARIABLE::pref_volSFX)) SetVolumeSFX(Settings().GetFloat(CONSTANT_VARIABLE::pref_volSFX));
    if (Settings().HasKey(CONSTANT_VARIABLE::pref_volMusic)) SetVolumeMusic(Settings().GetFloat(CONSTANT_VARIABLE::pref_volMusic));
    TemporaryData::useEffectGameScore = LoadSwitch(CONSTANT_VARIABLE::pref_confEffGameScore);
    TemporaryData::useEffectJackpot = LoadSwitch(CONSTANT_VARIABLE::pref_confEffJackpot);
}
