/*
 * Hands a request to the scene's service and voids earlier ones by changing the generation that
 * the service compares.
 */
#include "platform/services/PathRequester.hpp"

#include "platform/engine/Log.hpp"
#include "platform/services/PathService.hpp"

namespace services {

void PathRequester::StartPath(engine::Vector2 from, engine::Vector2 to, Callback onComplete) {
    // Comes before Enqueue, which copies the number, and before the service check, so an older
    // request lapses even without a service.
    ++generation_;
    pending_ = false;
    PathService* service = PathService::Instance.Get();
    if (!service) {
        engine::Log::Error("PathRequester on " + name() + ": the scene has no PathService");
        return;
    }
    from_ = from;
    to_ = to;
    onComplete_ = std::move(onComplete);
    pending_ = true;
    service->Enqueue(this);
}

void PathRequester::Cancel() {
    ++generation_;
    pending_ = false;
}

void PathRequester::OnDisable() { Cancel(); }

} // namespace services
