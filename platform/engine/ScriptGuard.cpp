/*
 * Turns a caught script exception into one counted log line and passes that line to the observer.
 * Report rethrows the stored exception to read its message, and Describe supplies the component's
 * type and its path in the hierarchy. The fault count and the observer are shared by the whole
 * run.
 */
#include "platform/engine/ScriptGuard.hpp"

#include <typeinfo>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace engine {
namespace {
uint64_t gFaults = 0;
ScriptGuard::Observer gObserver;

std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    // Walks up and puts each parent in front, so Child becomes Root/Child.
    for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}
} // namespace

std::string ScriptGuard::Describe(const Component* owner) {
    if (!owner) return "(none)";
    std::string text = TypeName(typeid(*owner));
    if (const GameObject* go = owner->gameObject()) text += " at " + PathOf(go);
    return text;
}

void ScriptGuard::Report(const Component* owner, std::string_view call, std::exception_ptr fault) noexcept {
    try {
        std::string what;
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an unknown exception";
        }
        // Counted before the line is built, so a failure while formatting it still leaves the
        // fault in the total.
        ++gFaults;
        const std::string line = "Script fault in " + Describe(owner) + ", " + std::string(call) + ": " + what;
        Log::Error(line);
        if (gObserver) gObserver(line);
    } catch (...) {
        // Out of memory while reporting: the fault is dropped, the run goes on.
    }
}

uint64_t ScriptGuard::FaultCount() { return gFaults; }

void ScriptGuard::SetObserver(Observer observer) { gObserver = std::move(observer); }

} // namespace engine
