/*
 * Checks incoming links and passes the accepted ones to the subscribers. `Deliver` tests a link
 * with `IsAppLink` and queues it, so its result tells only that the link was accepted. `Dispatch`
 * runs later from the main-thread queue and calls the handlers subscribed by then; with none, the
 * link is dropped.
 */
#include "platform/net/DeepLinkSource.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace net {

DeepLinkSource& DeepLinkSource::Main() {
    static DeepLinkSource source;
    return source;
}

bool DeepLinkSource::IsAppLink(std::string_view link) {
    if (link.size() > kMaxLinkLength || !link.starts_with(kCallbackAddress)) return false;
    if (link.size() > kCallbackAddress.size()) {
        // The address must end here: "zelto.auth:/oauth2callback?code=1" passes,
        // "zelto.auth:/oauth2callbackX" does not.
        const char next = link[kCallbackAddress.size()];
        if (next != '?' && next != '#') return false;
    }
    return std::none_of(link.begin(), link.end(), [](char c) {
        // Without the cast a signed char of 0x80 or above would be negative and count as a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

DeepLinkSource::SubscriptionId DeepLinkSource::Subscribe(Handler handler) {
    const SubscriptionId id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
}

void DeepLinkSource::Unsubscribe(SubscriptionId id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

bool DeepLinkSource::Deliver(std::string link) {
    if (!IsAppLink(link)) {
        engine::Log::Warning("Deep link refused: not an address of this app (" + std::to_string(link.size()) +
                             " bytes)");
        return false;
    }
    engine::MainThreadQueue::Main().Post([this, link = std::move(link)] { Dispatch(link); });
    return true;
}

void DeepLinkSource::Dispatch(const std::string& link) {
    if (handlers_.empty()) {
        engine::Log::Warning("Deep link dropped: nothing in the client takes it now");
        return;
    }
    // A handler may subscribe or unsubscribe: walk a snapshot of the ids, and
    // skip those removed meanwhile.
    std::vector<SubscriptionId> ids;
    ids.reserve(handlers_.size());
    for (const Entry& e : handlers_) ids.push_back(e.id);
    // A handler added during this walk is not in the snapshot and gets later links only.
    for (SubscriptionId id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers_.end()) continue;
        Handler handler = it->handler;  // the handler may remove itself while running
        handler(link);
    }
}

// `nextId_` keeps counting, so an old id can never remove a newer handler.
void DeepLinkSource::ResetForTests() { handlers_.clear(); }

} // namespace net
