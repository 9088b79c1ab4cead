#pragma once
// The offer-wall SDK, held locally: a status query (initialised, campaigns
// available, campaign states) and the catalogue display with its options
// record, both answering on a later frame through their callbacks. The local
// SDK starts initialised with campaigns; tests and the desktop set its state,
// script an error answer, and complete an offer, which credits the player's
// golden tickets through the crediting hook the app installs (the partner's
// server pays the backend wallet, never the client). Main-thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// Details of the SDK's status.
struct OfferWallStatusDetails {
    bool campaignsAvailable = false;
    std::vector<std::string> campaignStates{};
};

struct OfferWallStatus {
    bool isInitialized = false;
    std::optional<OfferWallStatusDetails> details{};
};

struct OfferWallError {
    std::string message{};
};

/// The player's profile the catalogue may use.
struct OfferWallUserProfile {
    enum class Gender { Unknown, Male, Female };
    Gender gender = Gender::Unknown;
};

/// The options record of a catalogue display. It carries the app's SDK hash:
/// it is handed to the SDK and never logged.
struct OfferWallOptions {
    std::string userId{};
    std::string sdkHash{};
    std::string uaNetwork{};
    std::string uaChannel{};
    std::string subPublisherCleartext{};
    std::string subPublisherEncrypted{};
    std::string placement{};
    std::string promotionTag{};
    std::string extensionSubId1{}, extensionSubId2{}, extensionSubId3{};
    OfferWallUserProfile userProfile{};
};

class OfferWall {
public:
    using StatusCallback = std::function<void(const OfferWallStatus&)>;
    using ErrorCallback = std::function<void(const OfferWallError&)>;
    using DoneCallback = std::function<void()>;
    /// Credits `amount` golden tickets to the player `userId` on the backend.
    using Crediting = std::function<void(const std::string& userId, int amount)>;

    OfferWall();
    ~OfferWall();
    OfferWall(const OfferWall&) = delete;
    OfferWall& operator=(const OfferWall&) = delete;

    /// The SDK of the running application.
    static OfferWall& DefaultInstance();

    /// The SDK's status, on a later frame (or the scripted error).
    void GetStatus(StatusCallback onSuccess, ErrorCallback onError);
    /// Shows the catalogue with `options`, on a later frame (or the scripted error).
    void ShowCatalogWithOptions(const OfferWallOptions& options, DoneCallback onSuccess, ErrorCallback onError);

    // The local side.
    void SetStatus(OfferWallStatus status) { status_ = std::move(status); }
    /// The next status query answers this error.
    void FailNextStatus(std::string message) { statusError_ = std::move(message); }
    /// The next catalogue display answers this error.
    void FailNextShow(std::string message) { showError_ = std::move(message); }
    /// Whether the catalogue is up (shown and not yet closed).
    bool IsCatalogShown() const { return shown_; }
    void CloseCatalog() { shown_ = false; }
    /// The options of the last catalogue display.
    const std::optional<OfferWallOptions>& LastOptions() const { return lastOptions_; }
    void SetCrediting(Crediting crediting) { crediting_ = std::move(crediting); }
    /// The player of the shown catalogue completes an offer worth `amount`
    /// golden tickets; false when no catalogue was shown or nothing credits.
    bool CompleteOffer(int amount);

    void ResetForTests();

private:
    std::shared_ptr<int> alive_;
    OfferWallStatus status_;
    std::optional<std::string> statusError_, showError_;
    std::optional<OfferWallOptions> lastOptions_;
    bool shown_ = false;
    Crediting crediting_;
};

} // namespace services
