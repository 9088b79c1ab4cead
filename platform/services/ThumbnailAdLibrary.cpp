/*
 * Records the calls made to a thumbnail-ad handler and answers each load through the main-thread
 * queue. FindHandlerClass honours the presence flag, while DefaultInstance hands out the same
 * object without looking at it. Scripted errors are used up one per load, in the order they were
 * added.
 */
#include "platform/services/ThumbnailAdLibrary.hpp"

#include <stdexcept>

#include "platform/engine/MainThreadQueue.hpp"

namespace services {

ThumbnailAdLibrary::ThumbnailAdLibrary() : alive_(std::make_shared<int>(0)) {}
ThumbnailAdLibrary::~ThumbnailAdLibrary() = default;

ThumbnailAdLibrary& ThumbnailAdLibrary::DefaultInstance() {
    static ThumbnailAdLibrary instance;
    return instance;
}

ThumbnailAdLibrary& ThumbnailAdLibrary::FindHandlerClass() {
    ThumbnailAdLibrary& library = DefaultInstance();
    if (!library.present_) throw std::runtime_error("ClassNotFoundException: the thumbnail-ad handler is not on this device");
    return library;
}

void ThumbnailAdLibrary::Initialize(const std::string& activity) { calls_.push_back("initialize:" + activity); }

void ThumbnailAdLibrary::SetDebugMode(bool enabled) {
    calls_.push_back(std::string("setDebugMode:") + (enabled ? "true" : "false"));
}

void ThumbnailAdLibrary::LoadThumbnailAd(const std::string& screenName, std::shared_ptr<ThumbnailAdListener> listener) {
    calls_.push_back("loadThumbnailAd:" + screenName);
    std::string error;
    // The error is taken at the call, not at the answer: with one scripted error, two loads in a
    // row give OnAdError and then OnAdLoaded.
    if (!scriptedErrors_.empty()) {
        error = scriptedErrors_.front();
        scriptedErrors_.erase(scriptedErrors_.begin());
    }
    // The task holds only a weak link to alive_. ResetForTests swaps that token and destruction
    // drops it; either way the answer is discarded.
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([alive, listener = std::move(listener), error] {
        if (alive.expired() || !listener) return;
        if (error.empty()) listener->OnAdLoaded();
        else listener->OnAdError(error);
    });
}

void ThumbnailAdLibrary::DestroyThumbnailAd() { calls_.push_back("destroyThumbnailAd"); }

void ThumbnailAdLibrary::ResetForTests() {
    alive_ = std::make_shared<int>(0);
    present_ = true;
    scriptedErrors_.clear();
    calls_.clear();
}

} // namespace services
