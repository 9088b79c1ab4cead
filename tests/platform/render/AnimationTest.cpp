/*
 * Steps an engine in frames of 0.1 s and compares what a clip component plays, logs and calls back
 * with what the frame count predicts. The fixture supplies an object with three clips; the tests
 * add events, unscaled time, deactivation and a throwing receiver. A clip event pairs a time with
 * a name, and reaches components on the same object that registered an invokable under that name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using render::Animation;
using render::AnimationClip;

namespace {

class Flags : public engine::Component {
public:
    std::vector<std::string> calls;
    Flags() {
        // This string has to equal the name in the clip's event, since it is the link between the
        // two.
        DefineInvokable("EventPlayGo", [this] { calls.push_back("EventPlayGo"); });
    }
};

class AnimationTest : public testing_support::EngineTest {
protected:
    Animation* MakeCounter(GameObject*& go) {
        go = GameObject::Create("comboCounter");
        auto* anim = go->AddComponent<Animation>();
        anim->AddClip("comboJackpotAnimIn", 0.5f);
        anim->AddClip("comboJackpotAnimOut", 0.3f);
        anim->AddClip("idle", 1.0f, true);
        return anim;
    }
};

TEST_F(AnimationTest, PlayIsPlayingAndStopFollowTheClips) {
    GameObject* go = nullptr;
    Animation* anim = MakeCounter(go);
    EXPECT_FLOAT_EQ(anim->ClipLength("comboJackpotAnimOut"), 0.3f);
    EXPECT_FLOAT_EQ(anim->ClipLength("unknown"), 0.0f);
    EXPECT_FALSE(anim->isPlaying());

    struct Row {
        const char* label;
        std::function<void()> act;
        int frames; // of 0.1 s after the action
        const char* playing; // "" for none
    };
    // The rows share one component and depend on their order: the first leaves its 0.5 s clip at
    // 0.4 s, and the single frame of the second ends it. Rows with 0 frames show that Play and
    // Stop act at once, without a step. The 25 frames of idle are 2.5 s, well past its length of
    // 1.0 s.
    const std::vector<Row> rows = {
        {"play", [&] { EXPECT_TRUE(anim->Play("comboJackpotAnimIn")); }, 4, "comboJackpotAnimIn"},
        {"ends at its length", [] {}, 1, ""},
        {"play another", [&] { anim->Play("comboJackpotAnimOut"); }, 1, "comboJackpotAnimOut"},
        {"one clip at a time", [&] { anim->Play("comboJackpotAnimIn"); }, 0, "comboJackpotAnimIn"},
        {"stop by another name does nothing", [&] { anim->Stop("comboJackpotAnimOut"); }, 1, "comboJackpotAnimIn"},
        {"stop by its name", [&] { anim->Stop("comboJackpotAnimIn"); }, 0, ""},
        {"looping clip keeps playing", [&] { anim->Play("idle"); }, 25, "idle"},
        {"stop", [&] { anim->Stop(); }, 1, ""},
        {"unknown clip", [&] { EXPECT_FALSE(anim->Play("nope")); }, 1, ""},
    };
    testing_support::LogCapture log;
    for (const Row& r : rows) {
        r.act();
        Frames(r.frames, 0.1);
        EXPECT_EQ(anim->playingClip(), r.playing) << r.label;
        EXPECT_EQ(anim->isPlaying(), std::string(r.playing) != "") << r.label;
        if (*r.playing) {
            EXPECT_TRUE(anim->IsPlaying(r.playing)) << r.label;
        }
    }
    EXPECT_TRUE(log.Contains("no clip 'nope'"));
    // A successful Play adds an entry; the refused 'nope' is missing, and stops and ends add
    // nothing.
    EXPECT_EQ(anim->PlayedClips(), (std::vector<std::string>{"comboJackpotAnimIn", "comboJackpotAnimOut", "comboJackpotAnimIn", "idle"}));
}

TEST_F(AnimationTest, PlayRestartsAndTheEndIsToldOnce) {
    GameObject* go = nullptr;
    Animation* anim = MakeCounter(go);
    std::vector<std::string> ended;
    anim->onClipEnd = [&](const std::string& c) { ended.push_back(c); };
    anim->Play("comboJackpotAnimIn");
    Frames(3, 0.1);
    EXPECT_NEAR(anim->time(), 0.3f, 1e-6);
    anim->Play("comboJackpotAnimIn");
    EXPECT_FLOAT_EQ(anim->time(), 0.0f);
    // 0.4 s after the restart; without the rewind the clip would stand at 0.7 s, past its 0.5 s.
    Frames(4, 0.1);
    EXPECT_TRUE(anim->isPlaying()) << "the restart gave it its full length";
    Step(0.1);
    EXPECT_FALSE(anim->isPlaying());
    // Further frames show that the end is not reported again, and the run cut off by the restart
    // left no entry either.
    Frames(3, 0.1);
    EXPECT_EQ(ended, std::vector<std::string>{"comboJackpotAnimIn"});
}

TEST_F(AnimationTest, EventsFireAtTheirTimesAndNotWhileInactive) {
    auto* go = GameObject::Create("pause321");
    auto* flags = go->AddComponent<Flags>();
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(AnimationClip{.name = "countdown", .length = 2.4f, .events = {{2.0f, "EventPlayGo"}}});
    anim->useUnscaledTime = true; // the resume countdown runs while the game is paused
    engine().SetTimeScale(0.0f);
    anim->Play("countdown");
    // 1.9 s of unscaled time, one frame short of the event at 2.0 s.
    Frames(19, 0.1);
    EXPECT_TRUE(flags->calls.empty());
    Step(0.1);
    EXPECT_EQ(flags->calls, std::vector<std::string>{"EventPlayGo"});

    // The clip still stood at 2.0 of its 2.4 s, so this rewinds it. Ten frames bring it to 1.0 s,
    // and the 20 inactive ones would pass 2.0 s if they counted.
    anim->Play("countdown");
    Frames(10, 0.1);
    go->SetActive(false);
    EXPECT_FALSE(anim->isPlaying()) << "deactivation stops the clip";
    Frames(20, 0.1);
    EXPECT_EQ(flags->calls.size(), 1u);
    EXPECT_FALSE(anim->Play("countdown")) << "an inactive animation does not play";
}

// An event receiver that throws is a script fault: the next receiver and the
// other objects' animations of the same step still run.
TEST_F(AnimationTest, AThrowingEventReceiverIsAScriptFault) {
    class Throws : public engine::Component {
    public:
        Throws() {
            DefineInvokable("EventPlayGo", [] { throw std::runtime_error("receiver"); });
        }
    };
    std::vector<Flags*> flags;
    for (const char* name : {"first", "second"}) {
        auto* go = GameObject::Create(name);
        // Throws goes on ahead of Flags, so that a receiver follows the one that throws.
        go->AddComponent<Throws>();
        flags.push_back(go->AddComponent<Flags>());
        go->AddComponent<Animation>()->AddClip(AnimationClip{.name = "go", .length = 0.2f, .events = {{0.1f, "EventPlayGo"}}});
        go->GetComponent<Animation>()->Play("go");
    }
    testing_support::LogCapture log;
    Frames(3, 0.1);
    EXPECT_EQ(log.Count("animation event 'EventPlayGo': receiver"), 2);
    for (Flags* f : flags) EXPECT_EQ(f->calls, std::vector<std::string>{"EventPlayGo"});
}

TEST_F(AnimationTest, EnablingPlaysTheDefaultClipAutomatically) {
    // Created inactive, so the clip can be chosen before the first activation plays it.
    auto* go = GameObject::Create("box", nullptr, false);
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip("boxLanding", 0.45f);
    anim->clip = "boxLanding";
    EXPECT_FALSE(anim->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("boxLanding"));
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    anim->playAutomatically = false;
    anim->SetEnabled(true);
    EXPECT_FALSE(anim->isPlaying());
    // Without a name, Play takes the one held in clip.
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("boxLanding"));
}

} // namespace
