#include "client/menu/dailyreward/DailyRewardedVideo.hpp"

#include <optional>
#include <utility>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace {

struct State {
    bool ready = false;
    bool loading = false;
    DailyRewardedVideo::Listeners listeners;
    std::optional<std::pair<DailyRewardedVideo::Outcome, std::string>> scripted;
};

State& S() {
    static State state;
    return state;
}

std::pair<DailyRewardedVideo::Outcome, std::string> Next(DailyRewardedVideo::Outcome usual) {
    auto next = std::exchange(S().scripted, std::nullopt);
    return next ? *next : std::pair{usual, std::string()};
}

void Report(DailyRewardedVideo::Outcome outcome, const std::string& message) {
    const DailyRewardedVideo::Listeners& l = S().listeners;
    switch (outcome) {
    case DailyRewardedVideo::Outcome::Loaded:
        if (l.onLoaded) l.onLoaded();
        break;
    case DailyRewardedVideo::Outcome::Success:
        if (l.onSuccess) l.onSuccess();
        break;
    case DailyRewardedVideo::Outcome::Closed:
        if (l.onClosed) l.onClosed();
        break;
    case DailyRewardedVideo::Outcome::Failed:
        if (l.onFailed) l.onFailed(message);
        break;
    }
}

} // namespace

bool DailyRewardedVideo::IsReady() { return S().ready; }

void DailyRewardedVideo::Load() {
    if (S().ready || S().loading) return;
    S().loading = true;
    const auto [outcome, message] = Next(Outcome::Loaded);
    engine::MainThreadQueue::Main().Post([outcome, message] {
        S().loading = false;
        S().ready = outcome == Outcome::Loaded;
        Report(outcome, message);
    });
}

void DailyRewardedVideo::Show() {
    if (!S().ready) {
        engine::Log::Warning("AppLovinManager: rewarded video Daily is not ready");
        return;
    }
    S().ready = false;
    const auto [outcome, message] = Next(Outcome::Success);
    engine::MainThreadQueue::Main().Post([outcome, message] { Report(outcome, message); });
}

void DailyRewardedVideo::Subscribe(Listeners listeners) { S().listeners = std::move(listeners); }

void DailyRewardedVideo::RemoveAllListeners() { S().listeners = Listeners{}; }

void DailyRewardedVideo::ScriptNext(Outcome outcome, std::string message) { S().scripted = std::pair{outcome, std::move(message)}; }

void DailyRewardedVideo::ResetForTests() { S() = State{}; }
