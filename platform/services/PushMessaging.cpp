/*
 * Keeps two listener lists and delivers tokens and messages to them from closures posted to the
 * main-thread queue. The listeners are read at delivery, so one added after the publish but before
 * the delivery is still called.
 */
#include "platform/services/PushMessaging.hpp"

#include "platform/engine/MainThreadQueue.hpp"

namespace services {

PushMessaging::PushMessaging() : alive_(std::make_shared<int>(0)) {}
PushMessaging::~PushMessaging() = default;

PushMessaging& PushMessaging::DefaultInstance() {
    static PushMessaging instance;
    return instance;
}

int PushMessaging::AddTokenReceived(TokenHandler handler) {
    // Both lists draw from one counter, so an id belongs to one list only.
    const int id = nextId_++;
    tokenListeners_.push_back({id, std::move(handler)});
    return id;
}

void PushMessaging::RemoveTokenReceived(int id) {
    std::erase_if(tokenListeners_, [id](const auto& l) { return l.id == id; });
}

int PushMessaging::AddMessageReceived(MessageHandler handler) {
    const int id = nextId_++;
    messageListeners_.push_back({id, std::move(handler)});
    return id;
}

void PushMessaging::RemoveMessageReceived(int id) {
    std::erase_if(messageListeners_, [id](const auto& l) { return l.id == id; });
}

void PushMessaging::PublishToken(std::string token) {
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, token = std::move(token)]() {
        if (alive.expired()) return;
        // Handlers may add or remove listeners while this runs, which would invalidate a loop over
        // the live list. One removed by an earlier handler still gets this token.
        const auto snapshot = tokenListeners_;
        for (const auto& l : snapshot)
            if (l.handler) l.handler(token);
    });
}

void PushMessaging::PublishMessage(PushMessage message) {
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, message = std::move(message)]() {
        if (alive.expired()) return;
        const auto snapshot = messageListeners_;
        for (const auto& l : snapshot)
            if (l.handler) l.handler(message);
    });
}

void PushMessaging::ResetForTests() {
    tokenListeners_.clear();
    messageListeners_.clear();
    nextId_ = 1;
    // Expires the token held by queued deliveries, so listeners added after the reset get nothing
    // published before it.
    alive_ = std::make_shared<int>(0);
}

} // namespace services
