#pragma once
// The push-messaging service, held locally: token and message events. The
// "server" side is a test or the local backend publishing them; listeners
// hear each on the next frame (MainThreadQueue), by id in the order added.
// Main-thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// A received push message: sender, data pairs and the shown notification.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    std::string notificationTitle;
    std::string notificationBody;
};

class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    PushMessaging();
    ~PushMessaging();
    PushMessaging(const PushMessaging&) = delete;
    PushMessaging& operator=(const PushMessaging&) = delete;

    /// The service of the running application.
    static PushMessaging& DefaultInstance();

    /// Ids are never 0; removing an unknown id does nothing.
    int AddTokenReceived(TokenHandler handler);
    void RemoveTokenReceived(int id);
    int AddMessageReceived(MessageHandler handler);
    void RemoveMessageReceived(int id);
    size_t TokenListenerCount() const { return tokenListeners_.size(); }
    size_t MessageListenerCount() const { return messageListeners_.size(); }

    // The sending side.
    /// A registration token; a secret of the device, never logged.
    void PublishToken(std::string token);
    void PublishMessage(PushMessage message);

    /// Drops listeners; events in flight are dropped.
    void ResetForTests();

private:
    template <class H>
    struct Listener {
        int id;
        H handler;
    };
    std::vector<Listener<TokenHandler>> tokenListeners_;
    std::vector<Listener<MessageHandler>> messageListeners_;
    int nextId_ = 1;
    std::shared_ptr<int> alive_;
};

} // namespace services
