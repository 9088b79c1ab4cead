/*
 * Keeps the process-wide slot table behind the handles. Constructing an object claims a slot,
 * destroying it empties the slot and advances its generation, and a lookup succeeds only while
 * index and generation both match. Nothing here locks the table, so objects must be created,
 * destroyed and resolved by one thread at a time.
 */
#include "platform/engine/Object.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty so that {0,0} is the empty handle
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

Object::Object() {
    auto& r = TheRegistry();
    if (r.freeList.empty()) {
        index_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    } else {
        index_ = r.freeList.back();
        r.freeList.pop_back();
    }
    // Taken only after the push_back above, which may move the slots.
    Slot& slot = r.slots[index_];
    slot.object = this;
    generation_ = slot.generation;
    ++r.live;
}

Object::~Object() {
    auto& r = TheRegistry();
    Slot& slot = r.slots[index_];
    slot.object = nullptr;
    // Older handles stop matching even once the slot is reused: after an object of generation 1,
    // the next one here gets 2.
    ++slot.generation;
    // Zero is skipped on wraparound because empty handles carry it.
    if (slot.generation == 0) slot.generation = 1;
    r.freeList.push_back(index_);
    --r.live;
}

Object* Object::Resolve(uint32_t index, uint32_t generation) {
    if (index == 0) return nullptr;
    auto& r = TheRegistry();
    if (index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return TheRegistry().live; }

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc'd memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

MissingReferenceError::MissingReferenceError(const std::type_info& type)
    : std::runtime_error("MissingReferenceError: the " + TypeName(type) + " this handle referred to is gone (or was never set)") {}

} // namespace engine
