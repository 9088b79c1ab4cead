#pragma once
// The bridge to the ad vendor's thumbnail-ad library on the Android side. All
// state is static and lives for the run: the handler class (bound once it is
// found; while the library is missing every operation is a logged no-op, tried
// again on the next call) and the listener that callbacks go to. Errors of the
// library never reach the callers: each operation catches and logs them.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace services {
class ThumbnailAdLibrary;
}

class AnyManagerMaxAdSdk : public engine::Component {
public:
    /// The registered object; else the first one in the open scenes; else a
    /// new object "AnyManagerMaxAdSdk" carrying one.
    static AnyManagerMaxAdSdk* Instance();

    /// `listener`: a component implementing IAnyManagerThumbnailAdListener.
    static void SetThumbnailAdListener(engine::Handle<engine::Component> listener);
    /// Binds the handler class if needed and initialises it with the app's activity.
    static void Initialize();
    static void SetDebugMode(bool enabled);
    /// Loads a thumbnail ad for `screenName`; callbacks go to the listener.
    static void LoadThumbnailAd(const std::string& screenName);
    static void DestroyThumbnailAd();
    /// Whether the handler class is bound.
    static bool IsBound() { return _thumbnailClass != nullptr; }
    /// Forgets the handler class and the listener (the test reset).
    static void ResetForTests();

    void Awake() override;
    void Start() override { BindHandlerClass(); }
    void OnDestroy() override;

private:
    /// Finds the handler class once; false (logged) while the library is missing.
    static bool BindHandlerClass();

    static engine::Handle<AnyManagerMaxAdSdk> _instance;
    static services::ThumbnailAdLibrary* _thumbnailClass;
    static engine::Handle<engine::Component> _thumbnailAdListener;
};
