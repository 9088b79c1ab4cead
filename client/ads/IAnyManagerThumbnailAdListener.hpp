#pragma once
// What the thumbnail-ad bridge tells its listener about the vendor's ad.
#include <string>

class IAnyManagerThumbnailAdListener {
public:
    virtual ~IAnyManagerThumbnailAdListener() = default;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdError(const std::string& error) = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdRevenuePaid() = 0;
};
