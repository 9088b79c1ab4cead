#pragma once
// The roulette page's template, built in code: the page with its tabs and
// countdown, and the two wheels, each a canvas of its own over a physics
// wheel whose slots, pegs, sensors and flap are laid out so that the brake
// always stops the armed slot under the pointer.
namespace content {
class TemplateCatalog;
}

namespace roulette_keys {
inline constexpr const char* MainCanvas = "prfRoulette_mainCanvas";
} // namespace roulette_keys

void RegisterRouletteTemplates(content::TemplateCatalog& catalog);
