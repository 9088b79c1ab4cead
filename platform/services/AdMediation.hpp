#pragma once
// The ad-mediation SDK, held locally: a start with a completion, the creative
// debugger and verbose-logging switches, banners by ad-unit id, interstitial and
// rewarded-video load and show, and the events of the three formats. Every event
// arrives on a later frame (MainThreadQueue), never inside the call.
//
// By default a start succeeds, a load succeeds `loadDelaySeconds` of real time
// later, and a shown ad is a placeholder that rewards (rewarded videos) and
// closes `placeholderSeconds` later; with placeholder panels on (the desktop) it
// is a panel that the player closes. Tests script, per ad-unit id, a failed
// load, a display failure, or a close with or without a reward and its timing.
// A load made while a start is under way waits for it; a load made before any
// start, or whose start failed, fails. Main-thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Why a load or a display failed.
enum class AdErrorCode { Unspecified, NoFill, NetworkError, NetworkTimeout, NotInitialized, DisplayFailed };
/// The code's name ("NoFill", ...).
std::string_view ToString(AdErrorCode code);

/// A failed load or display: the code and the SDK's text.
struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// What the SDK tells of a served ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName = "Local";
};

/// The reward of a rewarded video.
struct AdReward {
    std::string label = "coin";
    int amount = 1;
};

/// The three ad formats.
enum class AdFormat { Banner, Interstitial, Rewarded };
/// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter, TopCenter };

/// One subscriber's handlers; empty ones are skipped.
struct AdEventHandlers {
    std::function<void(const std::string& adUnitId, const AdInfo&)> onBannerLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onBannerLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onInterstitialLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onInterstitialLoadFailed;
    std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> onInterstitialDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onInterstitialHidden;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onRewardedLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onRewardedLoadFailed;
    std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> onRewardedDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)> onRewardedReceivedReward;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onRewardedHidden;
};

/// How the next showing of an ad-unit id goes. Times are real seconds after
/// the show call.
struct AdShowScript {
    /// Set: the ad fails to display at `endAfterSeconds` instead of closing.
    std::optional<AdError> displayError{};
    /// When the ad closes (or fails to display).
    double endAfterSeconds = 1.0;
    /// When the reward is reported; none for no reward. It may come after the close.
    std::optional<double> rewardAfterSeconds{};
};

/// A banner as the SDK holds it.
struct AdBannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    bool visible = false;
    int createCount = 0;
    std::map<std::string, std::string> extraParameters;
};

/// What was asked of the SDK, in order.
enum class AdCallKind {
    Initialize, CreateBanner, ShowBanner, HideBanner, DestroyBanner,
    LoadInterstitial, ShowInterstitial, LoadRewarded, ShowRewarded
};
/// One call made to the SDK, for tests and the debug view.
struct AdCall {
    AdCallKind kind = AdCallKind::Initialize;
    std::string adUnitId;
};

/// The SDK itself; one per process in the app (DefaultInstance), tests may make their own.
class AdMediation {
public:
    AdMediation();
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    /// The SDK of the running application.
    static AdMediation& DefaultInstance();

    /// Starts the SDK; `onStarted` gets whether it worked on a later frame.
    /// A start after a successful one answers true again.
    void Initialize(std::function<void(bool success)> onStarted);
    /// A start has succeeded.
    bool IsInitialized() const { return initialized_; }
    /// The SDK's own debug switches; both on until switched off.
    void SetCreativeDebuggerEnabled(bool enabled) { creativeDebugger_ = enabled; }
    void SetVerboseLogging(bool enabled) { verboseLogging_ = enabled; }
    bool IsCreativeDebuggerEnabled() const { return creativeDebugger_; }
    bool IsVerboseLogging() const { return verboseLogging_; }

    /// Adds a subscriber; the id removes it again.
    int Subscribe(AdEventHandlers handlers);
    void Unsubscribe(int subscription);
    /// How many subscribers are attached.
    int SubscriberCount() const { return static_cast<int>(subscribers_.size()); }

    /// A banner setting, applied to the id's next creation.
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& name, const std::string& value);
    /// Creates (loads) the id's banner, hidden; loaded or load failed follows.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    /// Shows, hides or removes the id's banner; nothing for an id without one.
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    /// The id's banner; null when none was created or it was destroyed.
    const AdBannerState* Banner(const std::string& adUnitId) const;

    /// Loads an ad for the id; loaded or load failed follows.
    void LoadInterstitial(const std::string& adUnitId);
    /// Shows the loaded ad of the id; a display failure when none is loaded.
    void ShowInterstitial(const std::string& adUnitId);
    /// The same for rewarded videos; a shown video may also report its reward.
    void LoadRewardedAd(const std::string& adUnitId);
    void ShowRewardedAd(const std::string& adUnitId);

    // The local side.
    /// The next start answers `success`; later ones succeed.
    void ScriptStart(bool success);
    /// The id's next load (banner, interstitial or rewarded) fails with `error`.
    void ScriptLoadFailure(const std::string& adUnitId, AdError error);
    /// The id's next showing goes as `script`.
    void ScriptShow(const std::string& adUnitId, AdShowScript script);
    /// Real seconds from a start or a load call to its answer (default 0.2 and 0.5).
    void SetStartDelaySeconds(double seconds) { startDelay_ = seconds; }
    void SetLoadDelaySeconds(double seconds) { loadDelay_ = seconds; }
    /// How long an unscripted placeholder ad stays up before it closes (default 1 s).
    void SetPlaceholderSeconds(double seconds) { placeholderSeconds_ = seconds; }
    /// On: an unscripted shown ad is a panel that stays until its close button
    /// is pressed, and visible banners are drawn (the desktop).
    void UsePlaceholderPanels(bool on) { placeholderPanels_ = on; }
    /// The id's ad (interstitial or rewarded) is loaded and not yet shown.
    bool IsLoaded(const std::string& adUnitId) const;
    /// Every call since the last reset, oldest first, and their count of a kind (for one id, or all).
    const std::vector<AdCall>& Calls() const { return calls_; }
    int CallCount(AdCallKind kind, std::string_view adUnitId = {}) const;

    /// Back to a fresh, unstarted SDK; answers in flight are dropped.
    void ResetForTests();

private:
    struct Subscriber {
        int id;
        AdEventHandlers handlers;
    };
    /// Runs `fn` on the first frame at least `seconds` of real time from now.
    void After(double seconds, std::function<void()> fn);
    /// Calls `pick` on a snapshot of the subscribers.
    void Emit(const std::function<void(const AdEventHandlers&)>& pick);
    std::optional<AdError> NextLoadFailure(const std::string& adUnitId);
    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId);
    void EndShowing(AdFormat format, const std::string& adUnitId, const AdShowScript& script);
    void Record(AdCallKind kind, const std::string& adUnitId) { calls_.push_back({kind, adUnitId}); }

    bool initialized_ = false;
    int startsUnderWay_ = 0;
    std::vector<std::pair<AdFormat, std::string>> loadsAwaitingStart_;
    bool creativeDebugger_ = true;
    bool verboseLogging_ = true;
    bool placeholderPanels_ = false;
    double startDelay_ = 0.2;
    double loadDelay_ = 0.5;
    double placeholderSeconds_ = 1.0;
    int nextSubscription_ = 1;
    std::vector<Subscriber> subscribers_;
    std::deque<bool> scriptedStarts_;
    std::map<std::string, std::deque<AdError>> scriptedLoadFailures_;
    std::map<std::string, std::deque<AdShowScript>> scriptedShows_;
    std::map<std::string, AdBannerState> banners_;
    std::map<std::string, std::map<std::string, std::string>> pendingBannerParameters_;
    std::map<std::string, bool> loaded_;
    std::vector<AdCall> calls_;
    std::shared_ptr<int> alive_;
};

} // namespace services
