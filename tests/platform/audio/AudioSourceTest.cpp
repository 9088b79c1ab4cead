/*
 * Drives sound sources on frames stepped by hand and checks how long a clip counts as playing,
 * what is recorded and what the output is told. Requests go to a source made by Channel;
 * AudioRecorder keeps the requests, while an installed FakeOutput keeps the resulting commands.
 * The two can differ: deactivating a source stops the output without recording a Stop. Both the
 * records and the installed output outlive a test, so the fixture resets them.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using audio::AudioClip;
using audio::AudioOperation;
using audio::AudioRecorder;
using audio::AudioSource;
using engine::GameObject;

namespace {

// Keeps what the desktop would be told to play.
class FakeOutput : public audio::AudioOutput {
public:
    // One text per command in order of arrival, so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    // The source's id and the last argument are left out of the text, and the loop mark is added
    // only for a looping clip.
    void Play(uint64_t, const audio::AudioClipPtr& clip, float volume, float pitch, bool loop, float) override {
        calls.push_back("Play " + clip->name() + " v=" + Num(volume) + " p=" + Num(pitch) + (loop ? " loop" : ""));
    }
    void PlayOneShot(uint64_t, const audio::AudioClipPtr& clip, float volume, float pitch) override {
        calls.push_back("OneShot " + clip->name() + " v=" + Num(volume) + " p=" + Num(pitch));
    }
    void Stop(uint64_t) override { calls.push_back("Stop"); }
    void SetPaused(uint64_t, bool paused) override { calls.push_back(paused ? "Pause" : "Resume"); }
    void SetVolume(uint64_t, float volume) override { calls.push_back("Volume " + Num(volume)); }
    void SetPitch(uint64_t, float pitch) override { calls.push_back("Pitch " + Num(pitch)); }

private:
    // Two fixed decimals make floats comparable as text: 1 becomes "1.00". Volumes and pitches are
    // held to small ranges, so the text fits the buffer.
    static std::string Num(float v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
};

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // Starts from empty records, so counts and indexes in a test refer to its own requests alone.
    AudioSourceTest() { AudioRecorder::Clear(); }
    // Removes the fake output as well, or later sources would go on reporting to it.
    ~AudioSourceTest() override {
        AudioRecorder::Clear();
        audio::AudioOutput::Install(nullptr);
    }

    // With active false the source sits on an inactive object, which is how the refusal of
    // requests is tested.
    static AudioSource* Channel(const std::string& name, bool active = true) {
        return GameObject::Create(name, nullptr, active)->AddComponent<AudioSource>();
    }

    // The lengths of 0.2, 1 and 30 seconds are what the step sums in the tests are measured
    // against.
    const audio::AudioClipPtr click = AudioClip::Create("click", 0.2f);
    const audio::AudioClipPtr combo = AudioClip::Create("clipPerfect", 1.0f);
    const audio::AudioClipPtr music = AudioClip::Create("clipMenu", 30.0f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverPitchOnRealTime) {
    AudioSource* sfx4 = Channel("audioSFX4");
    sfx4->clip = combo;
    sfx4->SetPitch(2.0f);
    sfx4->Play();
    EXPECT_TRUE(sfx4->isPlaying());
    engine().SetTimeScale(0.0f); // a paused match still hears its sounds end
    // Four steps of 0.1 s at pitch 2 advance the clip by 0.8 s. The time reported is the position
    // in the clip, not the time elapsed.
    Frames(4, 0.1);
    EXPECT_TRUE(sfx4->isPlaying());
    EXPECT_NEAR(sfx4->time(), 0.8f, 1e-5);
    Step(0.1); // 0.5 s at pitch 2 is the whole clip
    EXPECT_FALSE(sfx4->isPlaying());
    // An ended clip goes back to position 0 rather than staying at its end.
    EXPECT_FLOAT_EQ(sfx4->time(), 0.0f);

    // A pitch change applies from the moment it is made.
    sfx4->SetPitch(1.0f);
    sfx4->Play();
    // Half the clip at pitch 1, then 0.45 s in nine steps at pitch 0.5, leaves 0.05 s for the
    // tenth. If the new pitch were applied to the whole play, 1.5 s would count as 0.75 s and the
    // last check would find it still playing.
    Frames(5, 0.1);
    sfx4->SetPitch(0.5f);
    Frames(9, 0.1); // 0.5 + 0.45 of the clip
    EXPECT_TRUE(sfx4->isPlaying());
    Step(0.1);
    EXPECT_FALSE(sfx4->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsLayerOnTop) {
    AudioSource* sfx1 = Channel("audioSFX1");
    sfx1->clip = click;
    sfx1->Play();
    // Together the two waits make 0.30 s, longer than the click, so it can still be playing only
    // if the second Play started it over. The next 0.1 s brings the restarted click to 0.25 s and
    // ends it.
    Step(0.15);
    sfx1->Play(); // the click restarts: a full 0.2 s again
    Step(0.15);
    EXPECT_TRUE(sfx1->isPlaying());
    Step(0.1);
    EXPECT_FALSE(sfx1->isPlaying());

    // The one-shot lasts 1 s. After 0.4 s the click started over it is finished but the source
    // still counts as playing; six more steps complete the second.
    sfx1->PlayOneShot(combo, 0.5f);
    Step(0.1);
    sfx1->Play();
    Step(0.3);
    EXPECT_TRUE(sfx1->isPlaying()) << "the click is over, the one-shot is not";
    EXPECT_EQ(sfx1->clip, click) << "a one-shot leaves the assigned clip alone";
    Frames(6, 0.1);
    EXPECT_FALSE(sfx1->isPlaying());

    sfx1->PlayOneShot(combo);
    sfx1->Stop();
    EXPECT_FALSE(sfx1->isPlaying()) << "Stop silences the one-shots too";
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "click"), 3);
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "clipPerfect", "audioSFX1"), 2);
    // Restarts count as starts of their own, and one-shots are listed among them in the order
    // requested.
    EXPECT_EQ(AudioRecorder::ClipsStarted(),
              (std::vector<std::string>{"click", "click", "clipPerfect", "click", "clipPerfect"}));
}

TEST_F(AudioSourceTest, VolumeAndPitchAreHeldToTheirRanges) {
    // One input goes to both setters, with the result expected from each.
    struct Row {
        float in;
        float volume;
        float pitch;
    };
    // NaN passes no ordinary range comparison, so it needs its own outcome: volume 0 and pitch 1.
    // Otherwise volume is held to 0..1 and pitch to -3..3, where a negative pitch is valid and
    // kept.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Row> rows = {
        {0.5f, 0.5f, 0.5f}, {-1.0f, 0.0f, -1.0f}, {2.0f, 1.0f, 2.0f}, {7.0f, 1.0f, 3.0f}, {-7.0f, 0.0f, -3.0f}, {nan, 0.0f, 1.0f},
    };
    AudioSource* s = Channel("audioBGM");
    for (const Row& r : rows) {
        s->SetVolume(r.in);
        s->SetPitch(r.in);
        EXPECT_FLOAT_EQ(s->volume(), r.volume) << r.in;
        EXPECT_FLOAT_EQ(s->pitch(), r.pitch) << r.in;
    }
}

TEST_F(AudioSourceTest, TheRecorderKeepsEachOperationWithItsSettings) {
    AudioSource* bgm = Channel("audioBGM");
    AudioSource* sfx4 = Channel("audioSFX4");
    // Moves the frame counter to 2, so that the recorded frame is told apart from a default of
    // zero. The single Step further down makes it 3.
    Frames(2);
    bgm->clip = music;
    bgm->loop = true;
    bgm->SetVolume(0.4f);
    bgm->Play();
    sfx4->SetPitch(1.3f);
    sfx4->PlayOneShot(combo, 0.5f);
    Step();
    bgm->Pause();
    bgm->UnPause();
    bgm->Stop();

    const auto& r = AudioRecorder::Records();
    // Five requests, five records: setting volume and pitch adds none of its own. Their values
    // show up in the record of the sound played afterwards.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].frame, 2u);
    EXPECT_EQ(r[0].source, "audioBGM");
    EXPECT_EQ(r[0].operation, AudioOperation::Play);
    EXPECT_EQ(r[0].clip, "clipMenu");
    EXPECT_FLOAT_EQ(r[0].volume, 0.4f);
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[1].source, "audioSFX4");
    EXPECT_EQ(r[1].operation, AudioOperation::PlayOneShot);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.3f);
    EXPECT_FLOAT_EQ(r[1].volumeScale, 0.5f);
    EXPECT_EQ(r[1].sourceId, sfx4->sourceId());
    EXPECT_EQ(r[2].operation, AudioOperation::Pause);
    EXPECT_EQ(r[2].frame, 3u);
    EXPECT_EQ(r[3].operation, AudioOperation::UnPause);
    EXPECT_EQ(r[4].operation, AudioOperation::Stop);
    // Filtering by source leaves Play, Pause, UnPause and Stop, without the one-shot of the other
    // channel.
    EXPECT_EQ(AudioRecorder::Of("audioBGM").size(), 4u);
    AudioRecorder::Clear();
    EXPECT_TRUE(AudioRecorder::Records().empty());
}

TEST_F(AudioSourceTest, LoopsPausesAndTheBackgroundDoNotEndAClip) {
    AudioSource* bgm = Channel("audioBGM");
    bgm->clip = AudioClip::Create("loopy", 1.0f);
    bgm->loop = true;
    bgm->Play();
    // 2.5 s of a looping one-second clip is two full rounds and a half, so the position is 0.5.
    Frames(25, 0.1);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_NEAR(bgm->time(), 0.5f, 1e-4);

    AudioSource* sfx = Channel("audioSFX2");
    sfx->clip = combo;
    sfx->Play();
    // 0.2 s are heard before the pause and 0.7 s after it, while the 5 s between add nothing. A
    // paused source reports that it is not playing although its clip is unfinished.
    Frames(2, 0.1);
    sfx->Pause();
    EXPECT_FALSE(sfx->isPlaying());
    Frames(50, 0.1);
    sfx->UnPause();
    Frames(7, 0.1);
    EXPECT_TRUE(sfx->isPlaying()) << "0.9 s heard";
    engine().SimulateBackground(60.0, 0.05);
    EXPECT_TRUE(sfx->isPlaying()) << "the background does not count";
    Step(0.1);
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(AudioSourceTest, ASourceMustBeActiveAndDeactivationSilencesIt) {
    testing_support::LogCapture log;
    auto out = std::make_shared<FakeOutput>();
    audio::AudioOutput::Install(out);

    AudioSource* hidden = Channel("hidden", false);
    hidden->clip = click;
    hidden->Play();
    hidden->PlayOneShot(click);
    EXPECT_FALSE(hidden->isPlaying());
    // Play and PlayOneShot each log a warning. A refused request is not recorded, and none of it
    // reaches the output list compared below.
    EXPECT_EQ(log.Count("on a disabled source is ignored"), 2);
    EXPECT_TRUE(AudioRecorder::Records().empty());

    AudioSource* s = Channel("audioSFX4");
    s->clip = combo;
    // Muting reaches the output as volume 0, so the clip starts silent but does start. Unmuting
    // sends the source's own volume again while the clip runs.
    s->SetMute(true);
    s->Play();
    s->SetMute(false);
    s->PlayOneShot(click, 0.5f);
    // The output has to be told to stop, as the list below ends with "Stop", while the recorder
    // holds only what game code asked for.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Stop), 0) << "deactivation is not a Stop request";
    EXPECT_EQ(out->calls, (std::vector<std::string>{"Volume 0.00", "Play clipPerfect v=0.00 p=1.00", "Volume 1.00",
                                                    "OneShot click v=0.50 p=1.00", "Stop"}));

    // Playing on enable, when asked for.
    auto* go = GameObject::Create("jingle", nullptr, false);
    // The object is created inactive so that clip and playOnAwake are both in place when it is
    // activated; that activation starts the clip.
    auto* auto_ = go->AddComponent<AudioSource>();
    auto_->clip = click;
    auto_->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(auto_->isPlaying());
    EXPECT_EQ(AudioRecorder::Count(AudioOperation::Play, "click", "jingle"), 1);
}

TEST(AudioClipTest, PcmClipsTakeTheirLengthFromTheSamples) {
    testing_support::LogCapture log;
    // 16001 samples over two channels are 8000 whole frames with one sample left over, and 8000
    // frames at 8000 per second last 1 s.
    auto stereo = AudioClip::CreatePcm("stereo", 2, 8000, std::vector<int16_t>(16001, 0));
    EXPECT_EQ(stereo->sampleFrames(), 8000);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
    // Three channels are refused, yet a clip still comes back: empty and of length 0, so the
    // caller has no null to handle.
    auto bad = AudioClip::CreatePcm("bad", 3, 8000, std::vector<int16_t>(30, 0));
    EXPECT_FLOAT_EQ(bad->length(), 0.0f);
    EXPECT_TRUE(bad->samples().empty());
    EXPECT_TRUE(log.Contains("unsupported format"));
    // A negative length is held to 0.
    EXPECT_FLOAT_EQ(AudioClip::Create("neg", -2.0f)->length(), 0.0f);
}

} // namespace
