#pragma once
// The proxy the bridge hands to the vendor library with each load: it takes
// the library's callbacks and passes each to the bridge's listener, when that
// is still alive.
#include "client/ads/IAnyManagerThumbnailAdListener.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/services/ThumbnailAdLibrary.hpp"

class AnyManagerThumbnailAdListener : public services::ThumbnailAdListener {
public:
    /// `listener` is a component that implements IAnyManagerThumbnailAdListener, or none.
    explicit AnyManagerThumbnailAdListener(engine::Handle<engine::Component> listener) : _listener(listener) {}

    void OnAdLoaded() override;
    void OnAdError(const std::string& error) override;
    void OnAdClosed() override;
    void OnAdClicked() override;
    void OnAdRevenuePaid() override;

private:
    IAnyManagerThumbnailAdListener* Listener() const;
    engine::Handle<engine::Component> _listener;
};
