// The authentication service, the realtime database and push messages that
// the run-wide object holds for the whole run.
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

void GlobalScriptScene::InitFirebaseAuth() {
    auto& messaging = services::PushMessaging::DefaultInstance();
    // An id of 0 stands for no subscription. A repeated call swaps the listener, so a message is
    // not delivered twice.
    if (messageListener_) messaging.RemoveMessageReceived(messageListener_);
    messageListener_ = messaging.AddMessageReceived([this](const services::PushMessage& m) { OnMessageReceived(m); });

    StartServerClock();

    // The old listener is taken off through the old fbAuth, so this must come before the pointer
    // is set again.
    if (fbAuth && authStateListener_) fbAuth->RemoveStateChanged(authStateListener_);
    fbAuth = &services::AuthService::DefaultInstance();
    authStateListener_ = fbAuth->AddStateChanged([this]() { AuthStateChanged(); });
    // Called by hand once, so that a user who is already signed in reaches fbUser without waiting
    // for a change.
    AuthStateChanged();
}

void GlobalScriptScene::AuthStateChanged() {
    if (!fbAuth) return;
    const auto& current = fbAuth->CurrentUser();
    if (current != fbUser) fbUser = current;
}

void GlobalScriptScene::OnMessageReceived(const services::PushMessage&) {}

void GlobalScriptScene::InitRealtimeDatabase() {
    const std::string& url = DataCenter::urlDefinition.URL_FIREBASE_RTDB;
    fbData = url.empty() ? &services::RealtimeDatabase::DefaultInstance() : &services::RealtimeDatabase::GetInstance(url);
    fbData->SetPersistenceEnabled(false);
    zeltoRTDBRef = fbData->RootReference();
    if (DataCenter::Config().useFirebaseAuth) LoginFirebaseAuth();
}

void GlobalScriptScene::LoginFirebaseAuth() { StartCoroutine(EnumLoginFirebaseAuth()); }

engine::Routine GlobalScriptScene::EnumLoginFirebaseAuth() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        // The count drops before the test: from 6, attempts run at 5, 4, 3, 2 and 1, and the sixth
        // pass ends at 0. Routines started by separate calls draw on the same counter.
        if (--_firebaseRepeatCounter <= 0) co_return;
        if (!fbAuth) {
            engine::Log::Warning("Authentication sign-in skipped: the service is not initialised");
            co_return;
        }
        // Derived afresh for each attempt and never kept in a field.
        const AuthCredentials credentials = credentialProvider_->CredentialsFor(DataCenter::playerInfo.playfabID);
        auto signIn = fbAuth->SignInWithEmailAndPasswordAsync(credentials.email, credentials.password);
        co_await engine::WaitForAsync(signIn);
        if (!signIn->IsFaulted()) {
            fbUser = signIn->Result();
            co_return;
        }
        // Only an unknown account leads to creation. Any other error, or a failed creation, falls
        // through to the next pass and its 1 s wait.
        if (signIn->Exception().Is(services::AuthErrorCode::UserNotFound)) {
            auto create = fbAuth->CreateUserWithEmailAndPasswordAsync(credentials.email, credentials.password);
            co_await engine::WaitForAsync(create);
            if (!create->IsFaulted()) {
                fbUser = create->Result();
                co_return;
            }
        }
        engine::Log::Debug("Authentication sign-in failed, retrying");
    }
}

void GlobalScriptScene::SetCredentialProvider(std::shared_ptr<const IAuthCredentialProvider> provider) {
    // An empty provider is ignored, which keeps credentialProvider_ set; the sign-in routine uses
    // it without a check.
    if (provider) credentialProvider_ = std::move(provider);
}
