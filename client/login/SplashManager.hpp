#pragma once
// The first scene's controller: checks the client services, starts the
// remote configuration (defaults, fetch, activate, update listener), then
// fixes the frame rate, seeds the server clock and opens the login scene.
// No remote value is read; the chain only has to finish (or fail) first.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace services {
struct ConfigUpdateEventArgs;
}

class SplashManager : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    /// The remote-configuration chain has finished, whether the fetch worked or not.
    bool IsDoneFirebase() const { return _isDoneFirebase; }

    /// The start-up sequence.
    engine::Routine EnumSplash();
    /// Asks the client services to check their dependencies.
    void InitializeFirebaseAndRemoteConfig();
    void SetupRemoteConfig();
    void FetchAndActivateRemoteConfig();
    /// At most one subscription: the old one is removed first.
    void SubscribeRemoteConfigUpdateListener();
    void ConfigUpdateListenerEventHandler(const services::ConfigUpdateEventArgs& args);

private:
    bool _isDoneFirebase = false;
    int _configUpdateListener = 0;
};
