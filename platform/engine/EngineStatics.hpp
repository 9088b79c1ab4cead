#pragma once
// Puts the engine's run-wide settings (application state, screen, sorting
// layers, input, random generator, main-thread queue) back to their start
// values. Tests call it through the app's one reset or their engine fixture.
namespace engine {

void ResetEngineStaticsForTests(unsigned randomSeed = 1234);

} // namespace engine
