// The pool behind Routine::promise_type's operator new: a free list per size
// class of 64 bytes up to 2 KiB, filled from the heap on a miss and never
// given back, so a run's peak of live routines is all it ever holds. Routines
// live on the main thread, as the engine does.
#include <array>
#include <new>

#include "platform/engine/Routine.hpp"

#if defined(__SANITIZE_ADDRESS__) || defined(ZELTO_PLAIN_ROUTINE_FRAMES)
#define ZELTO_POOL_ROUTINE_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELTO_POOL_ROUTINE_FRAMES 0
#endif
#endif
#ifndef ZELTO_POOL_ROUTINE_FRAMES
#define ZELTO_POOL_ROUTINE_FRAMES 1
#endif

namespace engine {
namespace {
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32; // up to 2 KiB

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kClasses> gFree{};

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

// At the first routine, a few frames of each common size are made at once, so
// that a routine of a size not met before (a power-up's first end in a match)
// finds one waiting rather than allocating mid-frame.
constexpr std::size_t kSeededClasses = 16; // up to 1 KiB
constexpr int kSeededFrames = 4;
bool gSeeded = false;

void Seed() {
    gSeeded = true;
    for (std::size_t c = 0; c < kSeededClasses; ++c)
        for (int i = 0; i < kSeededFrames; ++i) {
            auto* block = static_cast<FreeBlock*>(::operator new((c + 1) * kClassBytes));
            block->next = gFree[c];
            gFree[c] = block;
        }
}
} // namespace

bool Routine::FramesArePooled() { return ZELTO_POOL_ROUTINE_FRAMES; }

void* Routine::promise_type::operator new(std::size_t size) {
    if (!ZELTO_POOL_ROUTINE_FRAMES || size == 0 || ClassOf(size) >= kClasses) return ::operator new(size);
    if (!gSeeded) Seed();
    const std::size_t c = ClassOf(size);
    if (FreeBlock* block = gFree[c]) {
        gFree[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kClassBytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (!ZELTO_POOL_ROUTINE_FRAMES || size == 0 || ClassOf(size) >= kClasses) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(size);
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = gFree[c];
    gFree[c] = block;
}

} // namespace engine
