#pragma once
// Incoming deep links to the app's own address ("zelto.auth:/oauth2callback"),
// from whichever door they come in by: the desktop's hand-over socket, a
// second `zelto --deep-link` start, or the local sign-in stand-in.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

/// The run-wide source of deep links. A link handed in is checked first: only
/// links to the app's callback address, of at most `kMaxLinkLength` bytes and
/// without control characters, go on; any other is dropped with a warning
/// that does not print it (links carry sign-in codes). Accepted links reach
/// every subscriber on the main thread, through the main-thread queue, on a
/// later frame, in the order they came in. Main thread only.
class DeepLinkSource {
public:
    using Handler = std::function<void(const std::string& link)>;
    /// Names one subscription; zero is none.
    using SubscriptionId = uint64_t;

    /// The address every accepted link starts with, followed by the end, "?" or "#".
    static constexpr std::string_view kCallbackAddress = "zelto.auth:/oauth2callback";
    static constexpr size_t kMaxLinkLength = 8192;

    /// The source of the running application (one per process).
    static DeepLinkSource& Main();

    /// True when `link` is one this source accepts.
    static bool IsAppLink(std::string_view link);

    /// Adds `handler`; it gets links delivered from the next frame on.
    SubscriptionId Subscribe(Handler handler);
    /// Removes a subscription; unknown or zero ids are ignored. A link already
    /// queued does not reach a handler removed before its delivery.
    void Unsubscribe(SubscriptionId id);
    size_t SubscriberCount() const { return handlers_.size(); }

    /// Hands a link in; false when it is refused.
    bool Deliver(std::string link);

    /// Drops every subscription (tests; the ids handed out stay harmless).
    void ResetForTests();

private:
    void Dispatch(const std::string& link);

    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    SubscriptionId nextId_ = 1;
};

} // namespace net
