#include "client/behaviour/CurrencyRewardTemplates.hpp"

#include <string>

#include "client/behaviour/CurrencyRewardParticle.hpp"
#include "client/behaviour/ParticleAttractor.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextMesh.hpp"

namespace {

using engine::Color;
using engine::GameObject;

struct FlyIn {
    CURRENCY currency;
    const char* key;
    const char* name;
    Color color;
};

const FlyIn kFlyIns[] = {
    {CURRENCY::TS, "prfMattGlob_ticketSilverRespon", "TicketSilverRespon", Color::FromBytes(205, 210, 220)},
    {CURRENCY::TG, "prfMattGlob_ticketGoldenRespon", "TicketGoldenRespon", Color::FromBytes(250, 200, 40)},
    {CURRENCY::TP, "prfMattGlob_ticketPlatnmRespon", "TicketPlatinumRespon", Color::FromBytes(120, 215, 240)},
    {CURRENCY::MC, "prfMattGlob_zeltoCoinRespon", "ZeltoCoinRespon", Color::FromBytes(255, 150, 20)},
};

// The burst: every particle at once when the effect object becomes active,
// spreading out for a second before the attractor pulls it in. One lifetime
// for all, so they land and die together.
void SetUpBurst(render::ParticleSystem& burst, Color color) {
    burst.loop = false;
    burst.playOnAwake = true;
    burst.duration = 0.5f;
    burst.rateOverTime = 0.0f;
    burst.bursts = {{0.0f, 30}};
    burst.startLifetime = 2.6f;
    burst.startSpeed = render::MinMaxCurve(0.4f, 1.6f);
    burst.startColor = color;
}

GameObject* Build(const FlyIn& flyIn, engine::Transform* parent) {
    GameObject* root = GameObject::Create(flyIn.name, parent);
    auto* particle = root->AddComponent<CurrencyRewardParticle>();
    particle->tiketType = flyIn.currency;

    // A world text: its font size is set in world units per line by the effect,
    // so the label is scaled down to read at that size.
    GameObject* label = GameObject::Create("TxtQuantity", root->transform());
    label->transform()->localPosition = {0, 0.8f, 0};
    label->transform()->localScale = {0.1f, 0.1f, 1};
    auto* text = label->AddComponent<render::TextMesh>();
    text->color = flyIn.color;
    text->sortingOrder = 50;
    particle->txtQuantity = text;

    GameObject* effect = GameObject::Create("ticketEffect", root->transform(), false);
    auto* burst = effect->AddComponent<render::ParticleSystem>();
    SetUpBurst(*burst, flyIn.color);
    auto* attractor = effect->AddComponent<ParticleAttractor>();
    attractor->thisParticle = burst;
    attractor->clipTicket = audio::AudioClip::Create("sfx_ticket_arrive", 0.2f);
    particle->ticketEffect = effect;
    return root;
}

} // namespace

const char* CurrencyRewardTemplateKey(CURRENCY currency) {
    for (const FlyIn& flyIn : kFlyIns)
        if (flyIn.currency == currency) return flyIn.key;
    return "";
}

void RegisterCurrencyRewardTemplates(content::TemplateCatalog& catalog) {
    for (const FlyIn& flyIn : kFlyIns)
        catalog.RegisterTemplate(flyIn.key, engine::Prefab(flyIn.name, [flyIn](engine::Transform* parent) {
                                     return Build(flyIn, parent);
                                 }));
}
