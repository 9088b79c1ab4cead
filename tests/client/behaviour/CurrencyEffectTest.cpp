// The reward fly-in: the grant to the wallet, the "+N" label, the burst and
// its flight to the counter, the arrival clicks and the counter's update.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/behaviour/ParticleAttractor.hpp"
#include "client/models/ConfigVariable.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/client/behaviour/BehaviourFixture.hpp"
#include "tests/support/LogCapture.hpp"

using audio::AudioOperation;
using audio::AudioRecorder;
using engine::GameObject;

namespace {

// Follows a reward from ShowCurrencyEffect to the counter on screen. The wallet is credited inside
// the call, while the visible effect is created in a later frame, so the tests check the balance
// first, step once, and then look the effect up in the scene. Camera and currency bar are built
// beforehand, because the burst hangs on the camera and aims at the counter carrying its
// currency's tag. Orientation, fly-in locations, wallet and templates are shared static state that
// each test sets up before triggering the effect.
class CurrencyEffectTest : public behaviour_test::BehaviourFixture {
protected:
    CurrencyEffectTest() {
        // Orientation decides particle and label size, so it is fixed here; a test that needs
        // landscape overwrites it before showing an effect.
        TemporaryData::eventPropertyOnScore.isPortrait = true;
        ResolveFlyInLocations();
    }
    static PlayerCurrency& Wallet() { return DataCenter::playerInfo.playerCurrency; }
    // The scene is searched anew on each call, so destroyed effects drop out and a test can wait
    // for the list to become empty.
    static std::vector<CurrencyRewardParticle*> Effects() {
        return GameObject::FindObjectsOfType<CurrencyRewardParticle>();
    }
    // The burst object is destroyed before the effect that owns it, so there is a short time in
    // which this returns null.
    static render::ParticleSystem* BurstOf(const CurrencyRewardParticle* effect) {
        return effect->ticketEffect ? effect->ticketEffect->GetComponent<render::ParticleSystem>() : nullptr;
    }
    // Counts one-shots of this clip on this audio source alone, so other sounds do not disturb the
    // tally.
    static int ArrivalClicks() { return AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_ticket_arrive", "AudioSFX2"); }
};

TEST_F(CurrencyEffectTest, SilverTicketsAreGrantedThenFlyToTheirCounterWhichCountsUp) {
    DataCenter::configVariable = ConfigVariable{};
    // The quest asks for 100 silver tickets, so a reward of 40 moves it forward without completing
    // it.
    DataCenter::newbieQuestData.Set("q1", QuestDataUnit{"", "Kumpulkan tiket", "reward_1", 0, QuestGoal{"COLLECT", "TS", 100}});
    DataCenter::playerInfo.newbieQuest = PQuestNewbieData::InitialData("q1");
    TemporaryData::delay_SaveNewbieQuest = 30;  // the save is throttled; no backend call here
    Wallet().UpdateCurrencyValue(CURRENCY::TS, 1000, CHANGE_TYPE::SET);
    engine::Camera* camera = CreateCamera();
    CreateCurrencyBar(camera, true);
    Step();
    ASSERT_EQ(counters[CURRENCY::TS]->txtCurrency->text, "1.000");

    CurrencyEffect::ShowCurrencyEffect({{"TS", 40}});
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), 1040) << "granted at once";
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.amount, 40) << "the silver-ticket quest advances";
    Step();  // the template is created in a later frame
    ASSERT_EQ(Effects().size(), 1u);
    CurrencyRewardParticle* effect = Effects()[0];
    // The clock is read after the frame that created the effect, so the delays below count from
    // its creation, give or take one frame at 60 per second.
    const float started = engine::Time::time();
    EXPECT_EQ(effect->txtQuantity->text, "+40");
    EXPECT_FLOAT_EQ(effect->txtQuantity->fontSize, 5.0f);
    render::ParticleSystem* burst = BurstOf(effect);
    ASSERT_NE(burst, nullptr);
    // The burst is capped: a reward of 40 emits 30 particles, while smaller rewards emit one per
    // unit, such as 5 for 5.
    EXPECT_EQ(burst->particleCount(), 30);
    EXPECT_EQ(burst->maxParticles, 30);
    for (const auto& p : burst->particles()) EXPECT_FLOAT_EQ(p.startSize, 0.7f);
    // In front of the camera, on the left.
    EXPECT_EQ(effect->ticketEffect->transform()->parent(), camera->transform());
    EXPECT_EQ(effect->ticketEffect->transform()->localPosition, engine::Vector3(-0.5f, 0, 10));
    // The target was found through the tag that CreateCurrencyBar put on the silver counter.
    EXPECT_EQ(effect->_tiketObj.Get(), counters[CURRENCY::TS]->gameObject());

    // The counter changes 1.5 s after the start, counting up without grouping.
    RunFor(1.45);
    // At 1.45 s the wallet has long held 1040, yet the counter must still show the old balance,
    // since it waits for the 1.5 s mark.
    EXPECT_EQ(counters[CURRENCY::TS]->txtCurrency->text, "1.000");
    ASSERT_TRUE(RunUntil([&] { return counters[CURRENCY::TS]->txtCurrency->text != "1.000"; }, 10));
    EXPECT_NEAR(engine::Time::time() - started, 1.5f, 1.0f / 60.0f);
    const std::string counting = counters[CURRENCY::TS]->txtCurrency->text;
    // The missing dot also matters to the conversions below: std::stoi stops at a dot, so a
    // grouped "1.012" would be read as 1.
    EXPECT_EQ(counting.find('.'), std::string::npos) << counting;
    EXPECT_GT(std::stoi(counting), 1000);
    EXPECT_LT(std::stoi(counting), 1040);

    // Every particle lands on the counter and clicks once as it lands.
    const engine::Vector3 target = ui::RectTransform::Of(counters[CURRENCY::TS]->gameObject())->WorldPosition();
    ASSERT_TRUE(RunUntil([&] { return ArrivalClicks() > 0; }, 300));
    // Checked in the first frame with a click. A landed particle sits exactly on the target, so
    // positions are compared for equality, and the number landed must match the clicks so far.
    int landed = 0;
    for (const auto& p : burst->particles()) landed += p.position == target ? 1 : 0;
    EXPECT_EQ(landed, ArrivalClicks());
    ASSERT_TRUE(RunUntil([&] { return !burst->isPlaying(); }, 300));
    // One click for each of the 30 particles, not for each of the 40 tickets.
    EXPECT_EQ(ArrivalClicks(), 30);
    EXPECT_FALSE(effect->ticketEffect->activeSelf()) << "the spent burst is put away";
    EXPECT_EQ(counters[CURRENCY::TS]->txtCurrency->text, "1.040");
    EXPECT_EQ(counters[CURRENCY::TS]->_currentValue, 1040);

    // Gone after 4 s, released after 4.2 s.
    RunUntil([&] { return !effect->ticketEffect; }, 300);
    EXPECT_NEAR(engine::Time::time() - started, 4.0f, 1.0f / 60.0f);
    // The burst goes at 4 s but the template instance is released at 4.2 s, so nothing has been
    // released yet. The 0.3 s that follow carry the run past that second mark.
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 0u);
    RunFor(0.3);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 1u);
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), 0u);
    // Counted once more after the release, to show that the clean-up adds no late clicks.
    EXPECT_EQ(ArrivalClicks(), 30);
}

TEST_F(CurrencyEffectTest, EachCurrencyStartsItsBurstInItsPlaceAtTheSizeOfTheOrientation) {
    struct Case {
        CURRENCY currency;
        bool portrait;
        float size, fontSize;
        engine::Vector3 start;
    };
    // Tickets grow from 0.7 to 1.3 in landscape and the coin stays at 0.5 both ways; the label
    // goes from 5 to 9 for either kind. The start position depends on the currency and not on the
    // orientation.
    const Case cases[] = {
        {CURRENCY::TS, true, 0.7f, 5, {-0.5f, 0, 10}}, {CURRENCY::TS, false, 1.3f, 9, {-0.5f, 0, 10}},
        {CURRENCY::TG, true, 0.7f, 5, {0.5f, 0, 10}},  {CURRENCY::TP, false, 1.3f, 9, {-0.5f, 0, 10}},
        {CURRENCY::MC, true, 0.5f, 5, {0.5f, 0.5f, 10}}, {CURRENCY::MC, false, 0.5f, 9, {0.5f, 0.5f, 10}},
    };
    engine::Camera* camera = CreateCamera();
    CreateCurrencyBar(camera, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.currency) + (c.portrait ? " portrait" : " landscape"));
        // Set before the effect is requested, because the sizes are chosen as it starts.
        TemporaryData::eventPropertyOnScore.isPortrait = c.portrait;
        CurrencyEffect::ShowCurrencyEffect({{ToString(c.currency), 1500}});
        Step();
        ASSERT_EQ(Effects().size(), 1u);
        CurrencyRewardParticle* effect = Effects()[0];
        EXPECT_EQ(effect->tiketType, c.currency);
        EXPECT_EQ(effect->txtQuantity->text, "+1.500");
        EXPECT_FLOAT_EQ(effect->txtQuantity->fontSize, c.fontSize);
        EXPECT_EQ(effect->ticketEffect->transform()->localPosition, c.start);
        render::ParticleSystem* burst = BurstOf(effect);
        ASSERT_EQ(burst->particleCount(), 30);
        EXPECT_FLOAT_EQ(burst->particles()[0].startSize, c.size);
        // 4.3 s lies beyond the release at 4.2 s, so the next case begins with no effect in the
        // scene and Effects()[0] is its own.
        RunFor(4.3);
        ASSERT_TRUE(Effects().empty());
    }
    // Silver tickets and coins appear in two cases each, so they end at 2 x 1500 = 3000, the other
    // two at 1500.
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), 3000);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TG), 1500);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TP), 1500);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::MC), 3000);
}

TEST_F(CurrencyEffectTest, CodesAreReadAsTheWalletReadsThem) {
    CreateCurrencyBar(CreateCamera(), false);
    testing_support::LogCapture log;
    // An ad quota, a value outside the list: nothing changes and nothing shows.
    CurrencyEffect::ShowCurrencyEffect({{"AB", 1}, {"AL", 2}, {"NONE", 3}, {"42", 4}});
    Step();
    EXPECT_TRUE(Effects().empty());
    // Compared as a whole with a default wallet, so a credit to any currency by one of the four
    // codes would show up.
    EXPECT_EQ(Wallet(), PlayerCurrency{});

    // A code that is no currency counts as silver tickets; a number is that value (3 is the coin).
    CurrencyEffect::ShowCurrencyEffect({{"tiket", 5}, {"3", 0}});
    EXPECT_EQ(log.Count("\"tiket\""), 1) << "the unknown code is named in a warning";
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), 5);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::MC), 0);
    Step();
    // The indexes below rely on the search listing the effects in the order in which the rewards
    // were given.
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 2u) << "both fly in at once";
    EXPECT_EQ(effects[0]->tiketType, CURRENCY::TS);
    EXPECT_EQ(effects[1]->tiketType, CURRENCY::MC);
    // A value of 0 still shows one particle.
    EXPECT_EQ(effects[1]->txtQuantity->text, "+0");
    // The particle count has a floor as well as a cap: 0 becomes 1, 5 stays 5, and 40 becomes 30.
    EXPECT_EQ(BurstOf(effects[1])->particleCount(), 1);
    EXPECT_EQ(BurstOf(effects[0])->particleCount(), 5);
}

TEST_F(CurrencyEffectTest, WithoutItsCounterOnScreenTheBurstPlaysOutWhereItWasEmitted) {
    Wallet().UpdateCurrencyValue(CURRENCY::MC, 70, CHANGE_TYPE::SET);
    CreateCurrencyBar(CreateCamera(), false);
    // The counter has to be gone before the effect looks for its tag, which is why a frame is run
    // after the destruction.
    GameObject::Destroy(counters[CURRENCY::MC]->gameObject());
    // The map holds raw pointers, so the entry is removed along with the object it points to.
    counters.erase(CURRENCY::MC);
    Step();
    CurrencyEffect::ShowCurrencyEffect({{"MC", 8}});
    Step();
    ASSERT_EQ(Effects().size(), 1u);
    CurrencyRewardParticle* effect = Effects()[0];
    EXPECT_FALSE(effect->_tiketObj);
    auto* attractor = effect->ticketEffect->GetComponent<ParticleAttractor>();
    EXPECT_FALSE(attractor->_isMove);
    render::ParticleSystem* burst = BurstOf(effect);
    // A copy of the particles as emitted; the live list keeps changing, and the drift is worked
    // out from this snapshot.
    const std::vector<render::Particle> emitted = burst->particles();
    ASSERT_EQ(emitted.size(), 8u);
    // 2 s is past the 1.5 s at which a counter would be updated, and still before the burst is
    // destroyed at 4 s.
    RunFor(2.0);
    EXPECT_EQ(attractor->_state, ParticleAttractor::PARTICLE_STATE::WAIT);
    ASSERT_EQ(burst->particleCount(), 8);
    // The time elapsed is taken from each particle's own lifetime: one emitted with 3 s left that
    // now has 1 s left must have moved by 2 s of its velocity. A pull towards a target would break
    // this.
    for (size_t i = 0; i < emitted.size(); ++i) {
        // Only their own drift moves them.
        const engine::Vector3 drift = emitted[i].position + emitted[i].velocity * (emitted[i].remainingLifetime -
                                                                                  burst->particles()[i].remainingLifetime);
        EXPECT_NEAR(burst->particles()[i].position.x, drift.x, 1e-3f);
        EXPECT_NEAR(burst->particles()[i].position.y, drift.y, 1e-3f);
    }
    RunFor(2.5);
    EXPECT_EQ(ArrivalClicks(), 0);
    // The grant does not depend on the counter: 70 + 8 = 78 although nothing was there to fly to.
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::MC), 78);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(CurrencyEffectTest, WithoutItsLocationTheGrantStandsAndNothingFlies) {
    // Two separate ways to lack a template: golden tickets have no location at all, while platinum
    // tickets have one whose load is made to fail.
    AddressLocationMenu::locPrefabTicketGolden.reset();
    content::TemplateCatalog::Main().SetLoadFailure(CurrencyRewardTemplateKey(CURRENCY::TP), "offline");
    testing_support::LogCapture log;
    CurrencyEffect::ShowCurrencyEffect({{"TG", 2}, {"TP", 3}});
    // A few frames are run so that the failing load has time to report before the log is read.
    Frames(3);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TG), 2);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TP), 3);
    EXPECT_TRUE(Effects().empty());
    // Each cause leaves its own message exactly once, so the two failures can be told apart in the
    // log.
    EXPECT_EQ(log.Count("no fly-in template for TG"), 1);
    EXPECT_EQ(log.Count("could not be shown"), 1);
}

TEST_F(CurrencyEffectTest, ItsDelaysRunOnGameTime) {
    CreateCurrencyBar(CreateCamera(), false);
    engine::Time::SetTimeScale(0.5f);
    CurrencyEffect::ShowCurrencyEffect({{"TG", 12}});
    Step();
    ASSERT_EQ(Effects().size(), 1u);
    // Real time is the yardstick because game time is halved; measured in game time the delays
    // would look unchanged.
    const double realStart = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return counters[CURRENCY::TG]->txtCurrency->text == "12"; }, 600));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 3.0, 1.0 / 30.0) << "1.5 s of game time at half speed";
    ASSERT_TRUE(RunUntil([&] { return Effects().empty(); }, 600));
    // The release at 4.2 s of game time takes 4.2 / 0.5 = 8.4 s of real time.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 8.4, 1.0 / 30.0);
    EXPECT_EQ(ArrivalClicks(), 12);
}

} // namespace
