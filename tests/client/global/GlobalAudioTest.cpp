/*
 * Checks the sound side of the global service object: four effect channels, one music channel and
 * the stored volume and effect settings. Sounds are not listened to; the recorder keeps each
 * operation with its clip, source and pitch, and the tests count those records. Settings travel
 * both ways, from the device store into the channels and TemporaryData on loading, and from the
 * channels back to the store on saving.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioSource.hpp"
#include "tests/client/global/GlobalFixture.hpp"

using audio::AudioOperation;
using audio::AudioRecorder;

namespace {

class GlobalAudioTest : public global_test::GlobalFixture {
protected:
    // Every test gets its own service object, created before the test body runs, so volumes and
    // settings changed in a body come after its setup.
    GlobalAudioTest() { global = CreateGlobal(); }
    static storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
    GlobalScriptScene* global = nullptr;
};

TEST_F(GlobalAudioTest, EachEffectChannelPlaysOnceOnItsOwnSource) {
    global->PlayAudioSFX1(global->clipReady);
    global->PlayAudioSFX2(global->clipAbility);
    global->PlayAudioSFX3(global->clipFinish);
    global->PlayAudioSFX3(global->clipCombo1);  // layered over the finish
    global->PlayAudioSFX4(global->clipBonusScore, 1.2f);
    // Counted by clip and by source together, so a sound played on the wrong channel fails even if
    // it was heard once.
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_ready", "AudioSFX1"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_ability", "AudioSFX2"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_finish", "AudioSFX3"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_combo1", "AudioSFX3"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_bonus_score", "AudioSFX4"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Stop), 0) << "nothing cut off";

    // The click uses Play, which starts the source's own clip, where the calls above use
    // PlayOneShot, which layers a clip over what is sounding.
    global->PlayDefaultClickButton();
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "sfx_click", "AudioSFX1"), 1) << "channel 1's own clip";
    global->PlayAudioSFX2(nullptr);
    // The single record is the ability sound from the start of the test; the null clip added none.
    EXPECT_EQ(AudioRecorder::Of("AudioSFX2").size(), 1u) << "no clip, no sound";
}

TEST_F(GlobalAudioTest, ChannelFourHoldsThePitchBetweenOneAndTwo) {
    struct Case {
        float asked, played;
    };
    // Values below 1 are raised to 1 and values above 2 lowered to 2, so -4 plays at 1 and 3 at 2.
    // NaN compares false with every number, so a plain range test could let it through; it has to
    // end at 1.
    const Case cases[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {1.3f, 1.3f}, {2.0f, 2.0f},
                          {3.0f, 2.0f}, {-4.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Case& c : cases) {
        // Emptied for each case so that record 0 is the sound just asked for.
        AudioRecorder::Clear();
        global->PlayAudioSFX4(global->clipBonusScore, c.asked);
        EXPECT_FLOAT_EQ(global->audioSFX4->pitch(), c.played) << c.asked;
        ASSERT_EQ(AudioRecorder::Records().size(), 1u);
        EXPECT_FLOAT_EQ(AudioRecorder::Records()[0].pitch, c.played);
    }
    // Combo steps rise by a tenth and stop rising at combo 11.
    global->PlayAudioSFX4(global->clipBonusScore, (15 + 9) / 10.0f);
    // Combo 15 asks for (15 + 9) / 10 = 2.4 and is held at 2. Combo 11 asks for exactly 2.0, which
    // is why the rise ends there.
    EXPECT_FLOAT_EQ(global->audioSFX4->pitch(), 2.0f);
    global->PlayAudioSFX1(global->clipGo);
    EXPECT_FLOAT_EQ(global->audioSFX1->pitch(), 1.0f) << "only channel 4 changes pitch";
}

TEST_F(GlobalAudioTest, MusicIsNotRestartedForTheSameNameButIsAfterAStop) {
    global->PlayAudioMusic();
    EXPECT_EQ(global->audioBGMName(), "bgm_menu");
    EXPECT_EQ(global->audioBGM->clip, global->clipMenu);
    Frames(30);
    // Remembered so that a restart, which would put the time back to 0, can be told from music
    // that went on playing.
    const float position = global->audioBGM->time();
    EXPECT_GT(position, 0.4f);

    global->PlayAudioMusic(global->clipMenu);
    // A different clip object, so the comparison has to be by name and not by pointer.
    global->PlayAudioMusic(audio::AudioClip::Create("bgm_menu", 10.0f));  // another clip, same name
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "bgm_menu", "AudioBGM"), 1);
    EXPECT_GE(global->audioBGM->time(), position) << "not restarted";

    global->StopAudioMusic();
    EXPECT_EQ(global->audioBGMName(), "");
    EXPECT_FALSE(global->audioBGM->isPlaying());
    // Both the name and the clip are cleared. A name left behind would make the next request for
    // the same music look like a repeat, and it would stay silent.
    EXPECT_EQ(global->audioBGM->clip, nullptr);
    global->PlayAudioMusic();
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "bgm_menu", "AudioBGM"), 2);
    EXPECT_FLOAT_EQ(global->audioBGM->time(), 0.0f) << "from the beginning";

    auto other = audio::AudioClip::Create("bgm_slot", 30.0f);
    global->PlayAudioMusic(other);
    EXPECT_EQ(global->audioBGM->clip, other);
    EXPECT_EQ(global->audioBGMName(), "bgm_slot");
    // One stop comes from the explicit call and one from the change to the new music; starting
    // from silence adds none.
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Stop, {}, "AudioBGM"), 2) << "the old music was stopped first";
}

TEST_F(GlobalAudioTest, FreshInstallTurnsTheEffectsOnAndKeepsTheSceneVolumes) {
    // Unusual volumes, so that a default written over them by the load would show.
    global->audioSFX2->SetVolume(0.7f);
    global->audioBGM->SetVolume(0.4f);
    TemporaryData::adsGameTimer = 9.0f;
    global->LoadUserConfigurations();
    EXPECT_TRUE(TemporaryData::useEffectGameScore);
    EXPECT_TRUE(TemporaryData::useEffectJackpot);
    // The fallback of -1 tells a missing key from a stored 0. The load writes the switches on a
    // first run, while the volume key further down stays absent.
    EXPECT_EQ(Settings().GetInt("P_cnfEffGameGlb", -1), 1);
    EXPECT_EQ(Settings().GetInt("P_cnfEffJack", -1), 1);
    EXPECT_FLOAT_EQ(TemporaryData::adsGameTimer, 0.0f);
    EXPECT_FLOAT_EQ(global->audioSFX2->volume(), 0.7f);
    EXPECT_FLOAT_EQ(global->audioBGM->volume(), 0.4f);
    EXPECT_FALSE(Settings().HasKey("P_volSFX"));
}

TEST_F(GlobalAudioTest, StoredSettingsAreApplied) {
    Settings().SetInt("P_cnfEffGameGlb", 0);
    Settings().SetInt("P_cnfEffJack", 5);
    Settings().SetFloat("P_volSFX", 0.25f);
    Settings().SetFloat("P_volMusic", 0.5f);
    Settings().SetFloat("P_gameTimerAds", 42.5f);
    global->LoadUserConfigurations();
    EXPECT_FALSE(TemporaryData::useEffectGameScore);
    EXPECT_TRUE(TemporaryData::useEffectJackpot) << "non-zero is on";
    EXPECT_EQ(Settings().GetInt("P_cnfEffGameGlb", -1), 0) << "a stored switch is not rewritten";
    // One stored effects volume serves all four effect channels; the music has its own.
    for (auto* channel : {&global->audioSFX1, &global->audioSFX2, &global->audioSFX3, &global->audioSFX4})
        EXPECT_FLOAT_EQ((*channel)->volume(), 0.25f);
    EXPECT_FLOAT_EQ(global->audioBGM->volume(), 0.5f);
    EXPECT_FLOAT_EQ(TemporaryData::adsGameTimer, 42.5f);
}

TEST_F(GlobalAudioTest, SaveVolumeConfigClicksAndStoresTheChannelVolumes) {
    global->SetVolumeSFX(0.3f);
    global->SetVolumeMusic(0.8f);
    global->SaveVolumeConfig();
    // The click sounds as part of saving, so the caller need not play it.
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "sfx_click"), 1);
    // Saving takes no values as arguments: it stores what the two setters left on the channels.
    EXPECT_FLOAT_EQ(Settings().GetFloat("P_volSFX", -1), 0.3f);
    EXPECT_FLOAT_EQ(Settings().GetFloat("P_volMusic", -1), 0.8f);
}

} // namespace
