/*
 * Checks the mixer by arithmetic: clips with known samples are played, a few frames are mixed into
 * a plain buffer, and the numbers are compared with what volume, pitch, position and summing
 * should give. Most cases run at 1000 Hz, so one frame is one millisecond. Each mix moves the
 * voices on, so the order of the Mix calls is part of the expected values. The last test goes
 * through SdlAudioOutput, which maps source ids to voices in the same mixer.
 */
#include "platform/desktop/AudioMixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/desktop/SdlAudioOutput.hpp"

namespace desktop {
namespace {

// Sample i is i / frames, so a mixed value tells which clip frame was read: 0.2 from Ramp(100) is
// frame 20.
std::shared_ptr<const PcmData> Ramp(int frames, int rate = 1000) {
    auto p = std::make_shared<PcmData>();
    p->sampleRate = rate;
    p->channels = 1;
    for (int i = 0; i < frames; ++i) p->samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    return p;
}

std::shared_ptr<const PcmData> Constant(float value, int frames, int channels = 1) {
    auto p = std::make_shared<PcmData>();
    p->sampleRate = 1000;
    p->channels = channels;
    p->samples.assign(static_cast<size_t>(frames * channels), value);
    return p;
}

// The buffer holds frames times channels interleaved samples. Calling this again continues from
// where the last call left the voices.
std::vector<float> Mix(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames * m.outputChannels()));
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, MonoGoesToBothSpeakersAtTheVoiceVolume) {
    AudioMixer m(1000, 2);
    ASSERT_NE(m.Play(Constant(0.5f, 100), 0.5f, 1.0f, false), 0);
    const auto out = Mix(m, 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST(AudioMixerTest, PitchChangesTheSpeedAndAClipEndsWhenPlayedThrough) {
    AudioMixer m(1000, 1);
    const int voice = m.Play(Ramp(100), 1.0f, 2.0f, false);
    const auto out = Mix(m, 60);
    // Twice the speed: sample i of the output is sample 2i of the clip.
    EXPECT_NEAR(out[10], 0.2f, 1e-5f);
    EXPECT_NEAR(out[49], 0.98f, 1e-5f);
    // 100 frames at double speed last 50 output frames; the rest is silence.
    EXPECT_FLOAT_EQ(out[55], 0.0f);
    EXPECT_FALSE(m.IsPlaying(voice));
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(AudioMixerTest, LoopingWrapsAndNegativePitchPlaysBackwards) {
    AudioMixer m(1000, 1);
    // Output frame 12 wraps to clip frame 2 and frame 24 to clip frame 4, hence 0.2 and 0.4.
    const int loop = m.Play(Ramp(10), 1.0f, 1.0f, true);
    auto out = Mix(m, 25);
    EXPECT_NEAR(out[12], 0.2f, 1e-5f);
    EXPECT_NEAR(out[24], 0.4f, 1e-5f);
    EXPECT_TRUE(m.IsPlaying(loop));
    m.Stop(loop);
    EXPECT_FALSE(m.IsPlaying(loop));

    // Backwards play from the default start begins at the last frame, 9, and reaches frame 0 at
    // out[9]; the two extra frames let the voice end.
    m.Play(Ramp(10), 1.0f, -1.0f, false);
    out = Mix(m, 12);
    EXPECT_NEAR(out[0], 0.9f, 1e-5f);
    EXPECT_NEAR(out[9], 0.0f, 1e-5f);
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(AudioMixerTest, VoicesAddUpAreClippedAndPausedOnesKeepTheirPlace) {
    AudioMixer m(1000, 1);
    const int a = m.Play(Constant(0.7f, 100), 1.0f, 1.0f, false);
    m.Play(Constant(0.7f, 100), 1.0f, 1.0f, false);
    // The sum is 0.7 + 0.7 = 1.4, held at 1.0.
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.0f);
    m.StopAll();
    const int ramp = m.Play(Ramp(100), 1.0f, 1.0f, false, 0.01);
    EXPECT_NEAR(Mix(m, 1)[0], 0.1f, 1e-5f); // started 10 ms (10 frames) in
    m.SetPaused(ramp, true);
    EXPECT_FLOAT_EQ(Mix(m, 5)[4], 0.0f);
    m.SetPaused(ramp, false);
    // Frame 10 was heard before the pause, so frame 11 comes next although five paused frames were
    // mixed.
    EXPECT_NEAR(Mix(m, 1)[0], 0.11f, 1e-5f);
    m.SetVolume(ramp, 0.0f);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.0f);
    EXPECT_TRUE(m.IsPlaying(ramp));
    (void)a;
}

TEST(AudioMixerTest, EmptyClipsMakeNoVoice) {
    AudioMixer m(1000, 2);
    EXPECT_EQ(m.Play(nullptr, 1.0f, 1.0f, true), 0);
    EXPECT_EQ(m.Play(std::make_shared<PcmData>(), 1.0f, 1.0f, true), 0);
    EXPECT_EQ(m.activeVoices(), 0);
    for (float s : Mix(m, 8)) EXPECT_FLOAT_EQ(s, 0.0f);
}

// The audio layer's output, mixed without a device.
TEST(SdlAudioOutputTest, SourcesPlayTheirClipsWithVolumeAndOneShotsKeepTheirScale) {
    SdlAudioOutput out;
    ASSERT_TRUE(out.Open(false));
    const int rate = out.mixer().outputRate();
    // 16384 is half of the 16-bit range, so the tone reads as 0.5; using the mixer's own rate
    // keeps clip and output frames in step.
    auto tone = audio::AudioClip::CreatePcm("tone", 1, rate, std::vector<int16_t>(static_cast<size_t>(rate), 16384));
    auto silent = audio::AudioClip::Create("silent", 2.0f);

    out.Play(1, silent, 1.0f, 1.0f, false, 0.0f);
    EXPECT_EQ(out.activeVoices(), 0); // no samples: silence, and no voice

    out.Play(1, tone, 0.5f, 1.0f, true, 0.0f);
    out.PlayOneShot(1, tone, 0.25f, 1.0f); // half of the source's volume
    std::vector<float> buf(static_cast<size_t>(2 * out.mixer().outputChannels()));
    out.mixer().Mix(buf.data(), 2);
    EXPECT_NEAR(buf[0], 0.5f * 0.5f + 0.5f * 0.25f, 1e-4f);

    // The one-shot keeps its ratio 0.25 / 0.5 = 0.5, so its gain rises to 0.5 with the source: 0.5
    // + 0.25 = 0.75.
    out.SetVolume(1, 1.0f);
    out.mixer().Mix(buf.data(), 2);
    EXPECT_NEAR(buf[0], 0.5f * 1.0f + 0.5f * 0.5f, 1e-4f);

    out.SetPaused(1, true);
    out.mixer().Mix(buf.data(), 2);
    EXPECT_FLOAT_EQ(buf[0], 0.0f);
    out.SetPaused(1, false);

    // Play replaces the source's clip; the one-shot goes on.
    out.Play(1, tone, 1.0f, 1.0f, false, 0.0f);
    EXPECT_EQ(out.activeVoices(), 2);
    out.Stop(1);
    EXPECT_EQ(out.activeVoices(), 0);
}

} // namespace
} // namespace desktop
