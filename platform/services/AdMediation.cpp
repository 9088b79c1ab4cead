/*
 * Simulates an ad SDK in memory: public calls are recorded, their outcome is taken from a scripted
 * queue or a default, and the answer is delivered later through the main-thread queue. Load and
 * Show carry the logic for the formats, After supplies the delay and Emit fans the event out to
 * subscribers. Loads asked for during a start are parked and replayed when it settles. Each
 * delayed answer holds a weak reference to alive_, so destroying or resetting the object cancels
 * what is in flight.
 */
#include "platform/services/AdMediation.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/AdPlaceholderView.hpp"

namespace services {

std::string_view ToString(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    case AdErrorCode::NotInitialized: return "NotInitialized";
    case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    // Reached only by a value outside the enum; leaving out a default case lets the compiler warn
    // when a new code is not handled.
    return "Unspecified";
}

// The integer is never read: only the pointer's lifetime matters, as the token that delayed work
// checks.
AdMediation::AdMediation() : alive_(std::make_shared<int>(0)) {}
AdMediation::~AdMediation() = default;

AdMediation& AdMediation::DefaultInstance() {
    static AdMediation instance;
    return instance;
}

void AdMediation::After(double seconds, std::function<void()> fn) {
    std::weak_ptr<int> alive = alive_;
    const double due = engine::Time::realtimeSinceStartup() + seconds;
    // Re-posted each frame until due: the queue counts frames, the SDK real time.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [alive, due, fn = std::move(fn), weakPoll = std::weak_ptr<std::function<void()>>(poll)]() {
        // Tested before fn, because fn usually captures this and must not run once the object is
        // gone or reset.
        if (alive.expired()) return;
        // The small tolerance lets a frame that lands on the due time count despite floating-point
        // rounding.
        if (engine::Time::realtimeSinceStartup() + 1e-9 < due) {
            // The function refers to itself weakly, since a strong capture would be a cycle that
            // never frees. The queued closure holds the owning reference, so the poll lives
            // exactly as long as it is waiting or running.
            if (auto self = weakPoll.lock()) engine::MainThreadQueue::Main().Post([self] { (*self)(); });
            return;
        }
        fn();
    };
    // Even a delay of zero goes through the queue, so fn never runs inside the call that asked for
    // it.
    engine::MainThreadQueue::Main().Post([poll] { (*poll)(); });
}

void AdMediation::Emit(const std::function<void(const AdEventHandlers&)>& pick) {
    // Handlers may subscribe or unsubscribe while an event is delivered. The copy keeps the loop
    // valid and keeps a running handler alive if it removes itself; a subscriber added meanwhile
    // first hears the next event.
    const std::vector<Subscriber> snapshot = subscribers_;
    for (const Subscriber& s : snapshot) {
        // A subscriber removed by an earlier handler of this same event is skipped, although the
        // snapshot still holds it.
        const bool stillSubscribed = std::any_of(subscribers_.begin(), subscribers_.end(),
                                                 [&](const Subscriber& live) { return live.id == s.id; });
        if (stillSubscribed) pick(s.handlers);
    }
}

void AdMediation::Initialize(std::function<void(bool)> onStarted) {
    Record(AdCallKind::Initialize, {});
    // The outcome is taken when the start is asked for, so overlapping starts consume scripted
    // results in call order.
    bool success = true;
    if (!scriptedStarts_.empty()) {
        success = scriptedStarts_.front();
        scriptedStarts_.pop_front();
    }
    ++startsUnderWay_;
    After(startDelay_, [this, success, onStarted = std::move(onStarted)] {
        // A failed start never undoes an earlier success.
        initialized_ = initialized_ || success;
        // Counted down before the callback, so a load made inside it sees the settled state: after
        // the last start fails, it fails as not initialized instead of being parked.
        --startsUnderWay_;
        if (onStarted) onStarted(success);
        // Loads asked for while the start ran go ahead now, or fail as unstarted.
        if (initialized_ || startsUnderWay_ == 0) {
            std::vector<std::pair<AdFormat, std::string>> waiting;
            // The swap empties the member, so each parked load is replayed once. Its own delay
            // begins here: with the defaults, a load asked for at the start answers after about
            // 0.2 + 0.5 = 0.7 seconds.
            waiting.swap(loadsAwaitingStart_);
            for (const auto& [format, adUnitId] : waiting) Load(format, adUnitId);
        }
    });
}

int AdMediation::Subscribe(AdEventHandlers handlers) {
    const int id = nextSubscription_++;
    subscribers_.push_back({id, std::move(handlers)});
    return id;
}

void AdMediation::Unsubscribe(int subscription) {
    std::erase_if(subscribers_, [subscription](const Subscriber& s) { return s.id == subscription; });
}

// Returns the error the next load must report, or nothing for success, and uses up one scripted
// failure. A load refused because the SDK has not started leaves the script for a later one.
std::optional<AdError> AdMediation::NextLoadFailure(const std::string& adUnitId) {
    if (!initialized_) return AdError{AdErrorCode::NotInitialized, "The SDK has not started"};
    auto it = scriptedLoadFailures_.find(adUnitId);
    if (it == scriptedLoadFailures_.end() || it->second.empty()) return std::nullopt;
    AdError error = it->second.front();
    it->second.pop_front();
    return error;
}

void AdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& name, const std::string& value) {
    // Kept even after the banner is destroyed, so every later creation of this id gets the setting
    // again; a banner that already exists gets it at once below.
    pendingBannerParameters_[adUnitId][name] = value;
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.extraParameters[name] = value;
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record(AdCallKind::CreateBanner, adUnitId);
    // Creating an id that already exists reuses its entry: it is hidden and moved, and createCount
    // goes on rising. After DestroyBanner the count starts again from 1.
    AdBannerState& banner = banners_[adUnitId];
    banner.position = position;
    banner.visible = false;
    ++banner.createCount;
    for (const auto& [name, value] : pendingBannerParameters_[adUnitId]) banner.extraParameters[name] = value;
    Load(AdFormat::Banner, adUnitId);
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    Record(AdCallKind::ShowBanner, adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    // Visibility does not wait for the load; a banner may be marked visible while its answer is
    // still due.
    it->second.visible = true;
    if (placeholderPanels_) AdPlaceholderView::SetBannerVisible(adUnitId, true);
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    Record(AdCallKind::HideBanner, adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.visible = false;
    if (placeholderPanels_) AdPlaceholderView::SetBannerVisible(adUnitId, false);
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
    Record(AdCallKind::DestroyBanner, adUnitId);
    if (banners_.erase(adUnitId) > 0 && placeholderPanels_) AdPlaceholderView::SetBannerVisible(adUnitId, false);
}

const AdBannerState* AdMediation::Banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    // The pointer goes straight into the map, so it stays valid while other banners come and go,
    // but not past this one's destruction or a reset.
    return it == banners_.end() ? nullptr : &it->second;
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
    Record(AdCallKind::LoadInterstitial, adUnitId);
    Load(AdFormat::Interstitial, adUnitId);
}

void AdMediation::ShowInterstitial(const std::string& adUnitId) {
    Record(AdCallKind::ShowInterstitial, adUnitId);
    Show(AdFormat::Interstitial, adUnitId);
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Record(AdCallKind::LoadRewarded, adUnitId);
    Load(AdFormat::Rewarded, adUnitId);
}

void AdMediation::ShowRewardedAd(const std::string& adUnitId) {
    Record(AdCallKind::ShowRewarded, adUnitId);
    Show(AdFormat::Rewarded, adUnitId);
}

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // Parked only while a start is running; with none under way the load goes on and fails as not
    // initialized. The public methods do the recording, so a replayed load is not counted twice.
    if (!initialized_ && startsUnderWay_ > 0) {
        loadsAwaitingStart_.emplace_back(format, adUnitId);
        return;
    }
    // Decided now rather than when the delay ends, so scripted failures match loads in the order
    // they were made.
    std::optional<AdError> failure = NextLoadFailure(adUnitId);
    After(loadDelay_, [this, format, adUnitId, failure] {
        const AdInfo info{.adUnitId = adUnitId};
        if (failure) {
            // The count check matters: indexing alone would bring a destroyed banner back as a new
            // entry.
            if (format == AdFormat::Banner && banners_.count(adUnitId)) banners_[adUnitId].visible = false;
            Emit([&](const AdEventHandlers& h) {
                if (format == AdFormat::Banner && h.onBannerLoadFailed) h.onBannerLoadFailed(adUnitId, *failure);
                if (format == AdFormat::Interstitial && h.onInterstitialLoadFailed) h.onInterstitialLoadFailed(adUnitId, *failure);
                if (format == AdFormat::Rewarded && h.onRewardedLoadFailed) h.onRewardedLoadFailed(adUnitId, *failure);
            });
            return;
        }
        // Interstitial and rewarded ads share this map, keyed by id alone; banners are tracked in
        // banners_ instead.
        if (format != AdFormat::Banner) loaded_[adUnitId] = true;
        else if (!banners_.count(adUnitId)) return;  // destroyed while it loaded
        Emit([&](const AdEventHandlers& h) {
            if (format == AdFormat::Banner && h.onBannerLoaded) h.onBannerLoaded(adUnitId, info);
            if (format == AdFormat::Interstitial && h.onInterstitialLoaded) h.onInterstitialLoaded(adUnitId, info);
            if (format == AdFormat::Rewarded && h.onRewardedLoaded) h.onRewardedLoaded(adUnitId, info);
        });
    });
}

bool AdMediation::IsLoaded(const std::string& adUnitId) const {
    auto it = loaded_.find(adUnitId);
    return it != loaded_.end() && it->second;
}

void AdMediation::Show(AdFormat format, const std::string& adUnitId) {
    AdShowScript script;
    const bool wasLoaded = IsLoaded(adUnitId);
    // One load pays for one showing, whatever its outcome: a second show without another load
    // reports a display failure.
    loaded_[adUnitId] = false;
    auto scripted = scriptedShows_.find(adUnitId);
    const bool isScripted = scripted != scriptedShows_.end() && !scripted->second.empty();
    if (isScripted) {
        script = scripted->second.front();
        scripted->second.pop_front();
    } else {
        script.endAfterSeconds = placeholderSeconds_;
        // With the default of 1 second the reward comes at 0.5 and the close at 1.
        if (format == AdFormat::Rewarded) script.rewardAfterSeconds = placeholderSeconds_ * 0.5;
    }
    // Overrides even a scripted showing, which has already been used up: no reward, and the
    // failure is reported on a later frame.
    if (!wasLoaded) {
        script.displayError = AdError{AdErrorCode::DisplayFailed, "No ad is loaded for this id"};
        script.rewardAfterSeconds.reset();
        script.endAfterSeconds = 0;
    }
    // A reward time scripted for an interstitial is ignored.
    if (script.rewardAfterSeconds && format == AdFormat::Rewarded) {
        After(*script.rewardAfterSeconds, [this, adUnitId] {
            const AdInfo info{.adUnitId = adUnitId};
            Emit([&](const AdEventHandlers& h) {
                if (h.onRewardedReceivedReward) h.onRewardedReceivedReward(adUnitId, AdReward{}, info);
            });
        });
    }
    if (!isScripted && wasLoaded && placeholderPanels_) {
        // The player closes the panel; an unscripted rewarded video has rewarded by then.
        std::weak_ptr<int> alive = alive_;
        AdPlaceholderView::ShowFullscreen(format, adUnitId, [this, alive, format, adUnitId] {
            // The panel keeps this callback until it is closed, by which time the object may have
            // been destroyed or reset.
            if (alive.expired()) return;
            // The zero delay moves the hidden event out of the panel's own callback. The default
            // script has no display error, so the showing ends as a normal close.
            After(0, [this, format, adUnitId] { EndShowing(format, adUnitId, AdShowScript{}); });
        });
        return;
    }
    // The reward and the end run on separate timers, so a script with its end at 1 and its reward
    // at 2 reports the reward after the ad is hidden.
    After(script.endAfterSeconds, [this, format, adUnitId, script] { EndShowing(format, adUnitId, script); });
}

void AdMediation::EndShowing(AdFormat format, const std::string& adUnitId, const AdShowScript& script) {
    const AdInfo info{.adUnitId = adUnitId};
    Emit([&](const AdEventHandlers& h) {
        if (script.displayError) {
            if (format == AdFormat::Interstitial && h.onInterstitialDisplayFailed)
                h.onInterstitialDisplayFailed(adUnitId, *script.displayError, info);
            if (format == AdFormat::Rewarded && h.onRewardedDisplayFailed)
                h.onRewardedDisplayFailed(adUnitId, *script.displayError, info);
            // Leaves only this subscriber's turn; the others still get the failure. A showing thus
            // ends in either a display failure or a hidden event, not both.
            return;
        }
        if (format == AdFormat::Interstitial && h.onInterstitialHidden) h.onInterstitialHidden(adUnitId, info);
        if (format == AdFormat::Rewarded && h.onRewardedHidden) h.onRewardedHidden(adUnitId, info);
    });
}

void AdMediation::ScriptStart(bool success) { scriptedStarts_.push_back(success); }

void AdMediation::ScriptLoadFailure(const std::string& adUnitId, AdError error) {
    // Failures queue up per id: two calls make the next two loads fail and the third succeed.
    scriptedLoadFailures_[adUnitId].push_back(std::move(error));
}

void AdMediation::ScriptShow(const std::string& adUnitId, AdShowScript script) {
    scriptedShows_[adUnitId].push_back(std::move(script));
}

int AdMediation::CallCount(AdCallKind kind, std::string_view adUnitId) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) {
        // An empty id matches every call of the kind, which is also how Initialize calls, recorded
        // without an id, are counted.
        return c.kind == kind && (adUnitId.empty() || c.adUnitId == adUnitId);
    }));
}

void AdMediation::ResetForTests() {
    // Replacing the token expires the weak references held by pending work, so each queued answer
    // drops itself at its next poll.
    alive_ = std::make_shared<int>(0);
    initialized_ = false;
    startsUnderWay_ = 0;
    loadsAwaitingStart_.clear();
    creativeDebugger_ = verboseLogging_ = true;
    placeholderPanels_ = false;
    // These values repeat the member initialisers in the class and must change together with them,
    // or a reset object would differ from a new one.
    startDelay_ = 0.2;
    loadDelay_ = 0.5;
    placeholderSeconds_ = 1.0;
    nextSubscription_ = 1;
    subscribers_.clear();
    scriptedStarts_.clear();
    scriptedLoadFailures_.clear();
    scriptedShows_.clear();
    banners_.clear();
    pendingBannerParameters_.clear();
    loaded_.clear();
    calls_.clear();
}

} // namespace services
