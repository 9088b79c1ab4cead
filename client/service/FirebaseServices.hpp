#pragma once
// The authentication service, realtime database and push messaging that the
// run-wide service object holds for the whole run. Add it to the service
// object's game object: its routines then run on that object.
//
// InitFirebaseAuth (once per run, from the login scene's start-up), in order:
// subscribe OnMessageReceived; start the clock routine (the caller's);
// take the authentication service; subscribe AuthStateChanged; call it once.
// InitRealtimeDatabase (after each backend sign-in): picks the database of
// URL_FIREBASE_RTDB (empty: the default), switches persistence off, keeps it
// and its root; then, when useFirebaseAuth is set, LoginFirebaseAuth.
// LoginFirebaseAuth: a background sign-in that retries after 1 s of game
// time within a budget of 6 (at most 5 attempts in the whole run); a missing
// account is created with the same credentials. Nothing is shown or logged
// of the credentials.
#include <functional>
#include <memory>
#include <optional>

#include "client/service/AuthCredentialProvider.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/RealtimeDatabase.hpp"

class FirebaseServices : public engine::Component {
public:
    services::AuthService* fbAuth = nullptr;
    std::optional<services::AuthUser> fbUser;
    services::RealtimeDatabase* fbData = nullptr;
    services::DatabaseReference zeltoRTDBRef;
    int _firebaseRepeatCounter = 6;

    /// `startClockRoutine` runs as the second step (the server clock lives on the service object).
    void InitFirebaseAuth(const std::function<void()>& startClockRoutine);
    /// Mirrors the service's current user into `fbUser`.
    void AuthStateChanged();
    void OnMessageReceived(const services::PushMessage& message);
    void InitRealtimeDatabase();
    void LoginFirebaseAuth();
    /// Logout and account switching: signs out when `fbAuth` is set.
    void SignOut();

    /// Replaces the account derivation (tests, a future secure provider).
    void SetCredentialProvider(std::shared_ptr<const IAuthCredentialProvider> provider);

protected:
    void OnDestroy() override;

private:
    engine::Routine EnumLoginFirebaseAuth();

    std::shared_ptr<const IAuthCredentialProvider> credentialProvider_ = std::make_shared<AccountIdCredentialProvider>();
    int authStateListener_ = 0;
    int messageListener_ = 0;
};
