// The two components that switch their own object off.
#include "client/match/DeactiveSelf.hpp"
#include "client/match/DisableAfterAnimation.hpp"
#include "platform/engine/GameObject.hpp"

DeactiveSelf::DeactiveSelf() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

// Each enabling starts the countdown of `_duration` again, so an object that is switched back on
// hides itself once more.
void DeactiveSelf::OnEnable() { Invoke("DeactiveThis", _duration); }

void DeactiveSelf::DeactiveThis() { gameObject()->SetActive(false); }

// Starts no timer: something must call "deactiveSelf" by this exact name.
DisableAfterAnimation::DisableAfterAnimation() { DefineInvokable("deactiveSelf", [this] { deactiveSelf(); }); }

void DisableAfterAnimation::deactiveSelf() { gameObject()->SetActive(false); }
