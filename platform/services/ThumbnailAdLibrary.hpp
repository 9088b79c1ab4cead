#pragma once
// The ad vendor's thumbnail-ad library, held locally: the static handler class
// the bridge calls (initialize with the current activity, debug mode, load and
// destroy a thumbnail ad for a screen name) and the listener it calls back. It
// records every call; by default a load answers "loaded" on a later frame, and
// tests script an error answer or make the library missing from the device,
// in which case finding the handler class throws as the Android side does.
// Main-thread only.
#include <memory>
#include <string>
#include <vector>

namespace services {

/// The library's listener interface; the bridge implements it.
class ThumbnailAdListener {
public:
    virtual ~ThumbnailAdListener() = default;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdError(const std::string& error) = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdRevenuePaid() = 0;
};

/// The handler class; one per process (DefaultInstance).
class ThumbnailAdLibrary {
public:
    ThumbnailAdLibrary();
    ~ThumbnailAdLibrary();
    ThumbnailAdLibrary(const ThumbnailAdLibrary&) = delete;
    ThumbnailAdLibrary& operator=(const ThumbnailAdLibrary&) = delete;

    /// The library of the running application.
    static ThumbnailAdLibrary& DefaultInstance();
    /// The handler class; throws std::runtime_error when the library is missing.
    static ThumbnailAdLibrary& FindHandlerClass();

    /// Sets the library up for the app's activity (recorded).
    void Initialize(const std::string& activity);
    /// The library's own debug logging (recorded).
    void SetDebugMode(bool enabled);
    /// Loads an ad for `screenName`; `listener` hears "loaded" (or the scripted error) on a later frame.
    void LoadThumbnailAd(const std::string& screenName, std::shared_ptr<ThumbnailAdListener> listener);
    /// Removes the shown thumbnail ad (recorded).
    void DestroyThumbnailAd();

    // The local side.
    /// Whether the library is on the device (default yes).
    void SetPresent(bool present) { present_ = present; }
    bool IsPresent() const { return present_; }
    /// The next load answers this error.
    void ScriptLoadError(std::string error) { scriptedErrors_.push_back(std::move(error)); }
    /// The calls made, in order: "initialize:<activity>", "setDebugMode:true",
    /// "loadThumbnailAd:<screen>", "destroyThumbnailAd".
    const std::vector<std::string>& Calls() const { return calls_; }
    /// Present again, no calls, no scripted errors; answers in flight are dropped.
    void ResetForTests();

private:
    bool present_ = true;
    std::vector<std::string> scriptedErrors_;
    std::vector<std::string> calls_;
    std::shared_ptr<int> alive_;
};

} // namespace services
