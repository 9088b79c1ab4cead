/*
 * Answers status queries and catalogue displays through callbacks posted to the main-thread queue.
 * Each request takes its scripted error, if any, at the moment of the call, so one scripted error
 * reaches one request. The posted closures hold a weak copy of a shared token and do nothing once
 * that token has gone.
 */
#include "platform/services/OfferWall.hpp"

#include <utility>

#include "platform/engine/MainThreadQueue.hpp"

namespace services {

namespace {

OfferWallStatus Ready() { return {.isInitialized = true, .details = OfferWallStatusDetails{true, {"Ready"}}}; }

} // namespace

OfferWall::OfferWall() : alive_(std::make_shared<int>(0)), status_(Ready()) {}
OfferWall::~OfferWall() = default;

OfferWall& OfferWall::DefaultInstance() {
    static OfferWall instance;
    return instance;
}

void OfferWall::GetStatus(StatusCallback onSuccess, ErrorCallback onError) {
    std::optional<std::string> error = std::exchange(statusError_, std::nullopt);
    std::weak_ptr<int> alive = alive_;
    // The status is copied at the call, so a SetStatus made before the answer arrives does not
    // change it.
    engine::MainThreadQueue::Main().Post([alive, status = status_, error, onSuccess = std::move(onSuccess),
                                          onError = std::move(onError)] {
        if (alive.expired()) return;
        if (error) {
            if (onError) onError({*error});
        } else if (onSuccess) {
            onSuccess(status);
        }
    });
}

void OfferWall::ShowCatalogWithOptions(const OfferWallOptions& options, DoneCallback onSuccess, ErrorCallback onError) {
    std::optional<std::string> error = std::exchange(showError_, std::nullopt);
    lastOptions_ = options;
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, error, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (alive.expired()) return;
        if (error) {
            if (onError) onError({*error});
            return;
        }
        shown_ = true;
        if (onSuccess) onSuccess();
    });
}

bool OfferWall::CompleteOffer(int amount) {
    if (!lastOptions_ || !crediting_ || amount <= 0) return false;
    crediting_(lastOptions_->userId, amount);
    return true;
}

void OfferWall::ResetForTests() {
    // Dropping the old token expires the weak copies in answers still queued, so neither of their
    // callbacks runs after the reset.
    alive_ = std::make_shared<int>(0);
    status_ = Ready();
    statusError_.reset();
    showError_.reset();
    lastOptions_.reset();
    shown_ = false;
    crediting_ = nullptr;
}

} // namespace services
