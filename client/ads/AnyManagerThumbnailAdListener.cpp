/*
 * Forwards library callbacks to the listener component, which is looked up anew for each callback,
 * and drops them when there is none.
 */
#include "client/ads/AnyManagerThumbnailAdListener.hpp"

IAnyManagerThumbnailAdListener* AnyManagerThumbnailAdListener::Listener() const {
    // The handle is typed as a plain Component, so the interface is reached by a dynamic cast,
    // which gives null for a null pointer or a component without the interface.
    return dynamic_cast<IAnyManagerThumbnailAdListener*>(_listener.Get());
}

void AnyManagerThumbnailAdListener::OnAdLoaded() {
    if (auto* l = Listener()) l->OnAdLoaded();
}

void AnyManagerThumbnailAdListener::OnAdError(const std::string& error) {
    if (auto* l = Listener()) l->OnAdError(error);
}

void AnyManagerThumbnailAdListener::OnAdClosed() {
    if (auto* l = Listener()) l->OnAdClosed();
}

void AnyManagerThumbnailAdListener::OnAdClicked() {
    if (auto* l = Listener()) l->OnAdClicked();
}

void AnyManagerThumbnailAdListener::OnAdRevenuePaid() {
    if (auto* l = Listener()) l->OnAdRevenuePaid();
}
