/*
 * Passes thumbnail-ad calls from static methods on to the vendor library and turns its exceptions
 * into log warnings. Each library operation first goes through BindHandlerClass, which keeps the
 * handler it found in a static pointer, so these calls need no component in the scene. The
 * component side only binds the handler at Start and keeps one registered object across scene
 * changes through Awake and OnDestroy.
 */
#include "client/ads/AnyManagerMaxAdSdk.hpp"

#include <exception>
#include <memory>

#include "client/ads/AnyManagerThumbnailAdListener.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/ThumbnailAdLibrary.hpp"

engine::Handle<AnyManagerMaxAdSdk> AnyManagerMaxAdSdk::_instance;
services::ThumbnailAdLibrary* AnyManagerMaxAdSdk::_thumbnailClass = nullptr;
engine::Handle<engine::Component> AnyManagerMaxAdSdk::_thumbnailAdListener;

namespace {

void LogFailure(const char* operation, const std::exception& e) {
    engine::Log::Warning(std::string("[AnyManagerMaxAdSdk] ") + operation + ": " + e.what());
}

} // namespace

AnyManagerMaxAdSdk* AnyManagerMaxAdSdk::Instance() {
    // The handle may still resolve to a component that is already marked for destruction, so that
    // case is passed over and the search goes on.
    if (AnyManagerMaxAdSdk* registered = _instance.Get(); registered && !registered->isDestroyPending()) return registered;
    if (auto* found = engine::GameObject::FindObjectOfType<AnyManagerMaxAdSdk>()) {
        _instance = found;
        return found;
    }
    // Registration in _instance is left to Awake of the new component, which also makes its object
    // survive scene loads.
    return engine::GameObject::Create("AnyManagerMaxAdSdk")->AddComponent<AnyManagerMaxAdSdk>();
}

void AnyManagerMaxAdSdk::Awake() {
    AnyManagerMaxAdSdk* registered = _instance.Get();
    // A second live component removes its whole game object, not just itself. When the registered
    // one is already pending destruction, the newcomer takes its place instead.
    if (registered && registered != this && !registered->isDestroyPending()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AnyManagerMaxAdSdk::OnDestroy() {
    // A duplicate that Awake rejected also ends up here, and it must not clear the registration of
    // the component that stays.
    if (_instance.Get() == this) _instance.Reset();
}

bool AnyManagerMaxAdSdk::BindHandlerClass() {
    if (_thumbnailClass) return true;
    try {
        _thumbnailClass = &services::ThumbnailAdLibrary::FindHandlerClass();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[AnyManagerMaxAdSdk] Failed to initialize Android Java class: ") + e.what());
        return false;
    }
    return true;
}

void AnyManagerMaxAdSdk::SetThumbnailAdListener(engine::Handle<engine::Component> listener) {
    _thumbnailAdListener = listener;
}

void AnyManagerMaxAdSdk::Initialize() {
    if (!BindHandlerClass()) return;
    try {
        _thumbnailClass->Initialize(engine::Application::identifier());
    } catch (const std::exception& e) {
        LogFailure("Initialize", e);
    }
}

void AnyManagerMaxAdSdk::SetDebugMode(bool enabled) {
    if (!BindHandlerClass()) return;
    try {
        _thumbnailClass->SetDebugMode(enabled);
    } catch (const std::exception& e) {
        LogFailure("SetDebugMode", e);
    }
}

void AnyManagerMaxAdSdk::LoadThumbnailAd(const std::string& screenName) {
    if (!BindHandlerClass()) return;
    try {
        // Each load gets its own proxy holding the listener handle of this moment, so a later
        // SetThumbnailAdListener affects only later loads.
        _thumbnailClass->LoadThumbnailAd(screenName, std::make_shared<AnyManagerThumbnailAdListener>(_thumbnailAdListener));
    } catch (const std::exception& e) {
        LogFailure("LoadThumbnailAd", e);
    }
}

void AnyManagerMaxAdSdk::DestroyThumbnailAd() {
    if (!BindHandlerClass()) return;
    try {
        _thumbnailClass->DestroyThumbnailAd();
    } catch (const std::exception& e) {
        LogFailure("DestroyThumbnailAd", e);
    }
}

void AnyManagerMaxAdSdk::ResetForTests() {
    // The registered component is left in place; only the binding and the listener go, so the next
    // operation looks the handler class up again.
    _thumbnailClass = nullptr;
    _thumbnailAdListener = nullptr;
}
