/*
 * Keeps one program-wide list of layer names, whose positions are the sorting order, and a list of
 * unknown names already warned about. Define replaces the first but leaves the second, so an
 * unknown name warns once until ResetForTests clears both.
 */
#include "platform/ui/SortingLayers.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace ui {
namespace {
struct State {
    std::vector<std::string> names{"Default"};
    std::vector<std::string> warned;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
    // Without this entry the fallback in IndexOf would recurse without end. Defining Back and
    // Front gives Default 0, Back 1 and Front 2.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    S().names = std::move(backToFront);
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& s = S();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (std::find(s.warned.begin(), s.warned.end(), name) == s.warned.end()) {
        s.warned.emplace_back(name);
        engine::Log::Warning("Sorting layer '" + std::string(name) + "' is not defined; it sorts as Default");
    }
    return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::names() { return S().names; }

void SortingLayers::ResetForTests() { S() = State{}; }

} // namespace ui
