/*
 * Runs the separate static resets in one fixed sequence and seeds the random generator with the
 * caller's number, so that two tests given the same seed draw the same values.
 */
#include "platform/engine/EngineStatics.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/SortingLayers.hpp"

namespace engine {

void ResetEngineStaticsForTests(unsigned randomSeed) {
    Application::ResetForTests();
    Screen::ResetForTests();
    SortingLayers::ResetForTests();
    Input::ResetForTests();
    Random::InitState(randomSeed);
    MainThreadQueue::Main().Clear();
}

} // namespace engine
