/*
 * Runs one reward fly-in from its label to its release. SetValueWithoutPopup fills the label,
 * finds the counter, hands the attractor its target and then calls SetEffect, which places the
 * burst and schedules the delayed calls. The counter found at the start is kept in _tiketObj for
 * the later refresh. Without a counter the burst heads for the origin and no balance is refreshed.
 */
#include "client/behaviour/CurrencyRewardParticle.hpp"

#include <algorithm>
#include <string>

#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/behaviour/ParticleAttractor.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {
constexpr int kMaxParticles = 30;
constexpr float kCounterDelay = 1.5f;
constexpr float kEffectLifetime = 4.0f;
// Later than kEffectLifetime, so the burst is gone before the instance is released.
constexpr float kReleaseDelay = 4.2f;

bool IsPortrait() { return TemporaryData::eventPropertyOnScore.isPortrait; }

// Where the burst starts, in front of the camera: tickets on the left (golden
// on the right), the coin at the upper right.
engine::Vector3 BurstPosition(CURRENCY currency) {
    switch (currency) {
    case CURRENCY::TG: return {0.5f, 0.0f, 10.0f};
    case CURRENCY::MC: return {0.5f, 0.5f, 10.0f};
    default: return {-0.5f, 0.0f, 10.0f};
    }
}

// A counter on a canvas is placed by its rectangle; anything else by its transform.
engine::Vector3 WorldPositionOf(const engine::GameObject& go) {
    if (const ui::RectTransform* rect = ui::RectTransform::Of(&go)) return rect->WorldPosition();
    return go.transform()->position();
}
} // namespace

// The delayed calls in SetEffect find these methods by name, so the strings must match.
CurrencyRewardParticle::CurrencyRewardParticle() {
    DefineInvokable("UpdateTicketUI", [this] { UpdateTicketUI(); });
    DefineInvokable("ReleaseThis", [this] { ReleaseThis(); });
}

std::string CurrencyRewardParticle::TargetTag(CURRENCY currency) { return "itemEffPos_" + ToString(currency); }

void CurrencyRewardParticle::SetValueWithoutPopup(int value) {
    if (txtQuantity) {
        txtQuantity->text = "+" + DataCenter::GetFormatDecimalNumber(value);
        txtQuantity->fontSize = IsPortrait() ? 5.0f : 9.0f;
    }
    _ticketValue = value;
    // Also sets _tiketObj, which UpdateTicketUI needs later.
    const engine::Vector3 target = GetTargetPos();
    // The label shows the full value while the burst is limited: 250 gives 30 particles, 0 gives
    // 1.
    const int count = std::clamp(value, 1, kMaxParticles);
    const float size = tiketType == CURRENCY::MC ? 0.5f : (IsPortrait() ? 0.7f : 1.3f);
    if (ticketEffect)
        if (auto* attractor = ticketEffect->GetComponent<ParticleAttractor>())
            attractor->InitialParticle(count, target, size);
    SetEffect();
}

engine::Vector3 CurrencyRewardParticle::GetTargetPos() {
    _tiketObj = engine::GameObject::FindWithTag(TargetTag(tiketType));
    return _tiketObj ? WorldPositionOf(*_tiketObj) : engine::Vector3::zero();
}

void CurrencyRewardParticle::SetEffect() {
    if (engine::GameObject* effect = ticketEffect.Get()) {
        engine::Camera* camera = engine::Camera::main();
        // The burst leaves this instance for the camera, or the scene root without one, so it
        // follows the view. Releasing the instance would then not remove it, hence its own timed
        // Destroy below.
        effect->transform()->SetParent(camera ? camera->transform() : nullptr, false);
        // Set after the parent changes, so the offset is measured from the camera.
        effect->transform()->localPosition = BurstPosition(tiketType);
        effect->transform()->localScale = {1, 1, 1};
        engine::GameObject::Destroy(effect, kEffectLifetime);
    }
    Invoke("UpdateTicketUI", kCounterDelay);
    Invoke("ReleaseThis", kReleaseDelay);
}

void CurrencyRewardParticle::UpdateTicketUI() {
    // The counter may have been destroyed during the delay.
    if (!_tiketObj) return;
    if (auto* counter = _tiketObj->GetComponent<CurrencyUIDisplayer>()) counter->UpdateCurrencyInfo();
}

void CurrencyRewardParticle::ReleaseThis() { content::TemplateCatalog::Main().ReleaseInstance(gameObject()); }
