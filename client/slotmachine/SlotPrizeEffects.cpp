/*
 * Turns one table of effects into two matching halves: templates that build a burst with its
 * popup, and scene objects that mark where the bursts go. The two halves meet only through a name:
 * Build stores the row's target in the popup, and BuildSlotPrizeEffectTargets gives an object that
 * same name. Both must therefore come from the same table, and the order of its rows is the order
 * of the templates.
 */
#include "client/slotmachine/SlotPrizeEffects.hpp"

#include "client/behaviour/ParticleAttractor.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/slotmachine/ItemParticlePopup.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/ParticleSystemDef.hpp"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kShownSeconds = 3.2f;  // the burst spreads for 1 s, then flies in before its 2.6 s are up
// The portrait canvas is 1280 reference pixels high and the camera shows 10 world units.
constexpr float kUnitsPerPixel = 10.0f / 1280.0f;

struct PrizeEffect {
    const char* name;
    // Object name of the burst's destination; a change here reaches the popup and the target
    // object together.
    const char* target;
    engine::Vector2 counter;  // reference pixels from the screen's centre
    Color color;
    // Handed to the popup as it stands; the burst below is always set up with kMaxParticles,
    // whatever this says.
    int amount;
};

// In the order of the outcomes' indexEffect; the counters as the scene lays them out.
const PrizeEffect kEffects[] = {
    {"EffectGolden", "EffPosTG", {-30, 490}, Color::FromBytes(250, 200, 40), 20},
    {"EffectSilver", "EffPosTS", {-250, 490}, Color::FromBytes(205, 210, 220), 15},
    {"EffectBrick", "EffPosBrick", {180, 490}, Color::FromBytes(200, 90, 50), 10},
    {"EffectShield", "EffPosShield", {280, 490}, Color::FromBytes(90, 170, 250), 6},
    {"EffectCannon", "EffPosCannon", {180, 430}, Color::FromBytes(70, 70, 80), 6},
};

// Assembles one effect under `parent`: the pooled root carries the popup, a child carries the
// particle system and the attractor, and the popup is given that attractor so it can reach the
// burst.
GameObject* Build(const PrizeEffect& effect, engine::Transform* parent) {
    GameObject* root = GamePoolUnit::Create(effect.name, parent, kShownSeconds)->gameObject();
    auto* popup = root->AddComponent<ItemParticlePopup>();
    popup->amount = effect.amount;
    popup->objEffectName = effect.target;

    GameObject* burstObject = GameObject::Create("ItemEffect", root->transform(), false);
    // With a rate of 0 and no loop, the particles all come from the single burst at time 0.
    render::ParticleSystem* burst =
        render::AddParticleSystem(burstObject, {.duration = 0.5f, .loop = false, .playOnAwake = true,
                                                .startLifetime = 2.6f, .startSpeed = render::MinMaxCurve(0.4f, 1.6f),
                                                .startColor = effect.color, .rateOverTime = 0.0f,
                                                .bursts = {{0.0f, ItemParticlePopup::kMaxParticles}}});
    auto* attractor = burstObject->AddComponent<ParticleAttractor>();
    attractor->thisParticle = burst;
    attractor->clipTicket = audio::AudioClip::Create("sfx_item_arrive", 0.2f);
    popup->ticketEffect = attractor;
    return root;
}

} // namespace

std::vector<engine::Prefab> SlotPrizeEffectTemplates() {
    std::vector<engine::Prefab> templates;
    // Each builder captures its row by value, so it does not depend on the loop. The position in
    // the vector equals the row's index, so a new row belongs at the end unless the outcomes'
    // indexes move too.
    for (const PrizeEffect& effect : kEffects)
        templates.emplace_back(effect.name, [effect](engine::Transform* parent) { return Build(effect, parent); });
    return templates;
}

void BuildSlotPrizeEffectTargets(engine::Transform* parent) {
    GameObject* holder = GameObject::Create("PrizeEffectTargets", parent);
    holder->tag = CONSTANT_VARIABLE::TAG_FOOD;
    for (const PrizeEffect& effect : kEffects) {
        GameObject* target = GameObject::Create(effect.target, holder->transform());
        // Converts from reference pixels to world units at 1/128 unit per pixel: the golden
        // counter at (-30, 490) becomes about (-0.23, 3.83).
        target->transform()->localPosition = {effect.counter.x * kUnitsPerPixel, effect.counter.y * kUnitsPerPixel, 0};
    }
}
