/*
 * Hooks the fitter into the shared layout pass: it is registered while enabled, and each
 * LateUpdate asks LayoutRebuilder for the frame's pass.
 */
#include "platform/ui/ContentSizeFitter.hpp"

#include "platform/ui/LayoutRebuilder.hpp"

namespace ui {

void ContentSizeFitter::ForceRebuild() { LayoutRebuilder::Rebuild(gameObject()); }
ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }
void ContentSizeFitter::LateUpdate() { LayoutRebuilder::EnsureFramePass(); }

} // namespace ui
