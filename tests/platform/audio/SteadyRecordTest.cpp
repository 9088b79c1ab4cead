// Sounds played in a running match are recorded for tests without a heap
// allocation, whatever the length of the clip's and the source's names and
// however far the records wrap around the kept window.
#include <gtest/gtest.h>

#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using audio::AudioRecorder;
using testing_support::AllocationCounter;

class SteadyRecordTest : public testing_support::EngineTest {
protected:
    SteadyRecordTest() { AudioRecorder::Clear(); }
    ~SteadyRecordTest() override { AudioRecorder::Clear(); }
};

TEST_F(SteadyRecordTest, OneShotsWithLongNamesAreRecordedWithoutAllocating) {
    auto* source = engine::GameObject::Create("audioSoundEffectChannel1")->AddComponent<audio::AudioSource>();
    const audio::AudioClipPtr clip = audio::AudioClip::Create("sfx_catchBerhasilLongerName", 0.3f);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            source->PlayOneShot(clip, 1.0f); // a catch every frame
            Step();
        }
    };
    frames(60); // warm-up: the voices of a full second of shots

    AllocationCounter::Start();
    frames(5000); // more than the kept window
    EXPECT_EQ(AllocationCounter::Stop(), 0);

    ASSERT_FALSE(AudioRecorder::Records().empty());
    EXPECT_EQ(AudioRecorder::Records().back().source, "audioSoundEffectChannel1");
    EXPECT_EQ(AudioRecorder::Records().back().clip, "sfx_catchBerhasilLongerName");
    EXPECT_GT(AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_catchBerhasilLongerName"), 1000);
}

} // namespace
