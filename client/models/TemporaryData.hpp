#pragma once
// Run-time state that survives scene changes but is never saved: the match
// hand-over record, loading-scene destination, match timings, flags, content
// version, effect switches, the request cooldowns and Unix-time conversions.
#include <cstdint>
#include <string>
#include <string_view>

#include "client/models/EventPropertyOnScore.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/TimeSpan.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class TemporaryData {
public:
    TemporaryData() = delete;

    static inline int AdsIntersitialCounter = 0;
    static inline bool IsOnGameplay = false;
    static inline bool IsNewUser = false;
    static inline bool IsFirstLoadedEventData = false;
    static inline int CloudScriptVersion = 0;
    static inline bool useEffectJackpot = false;
    static inline bool useEffectGameScore = false;
    static inline std::string bundleVersion;
    static inline std::string bundleURL;
    static inline std::string destinationScene;
    static inline int urlIndex = 0;
    static inline engine::DateTime timeGameDurationServer;
    static inline engine::DateTime timeGameDurationLocal;
    static inline float timeLocalGameCalculation = 0.0f;
    static inline float durationPauseGame = 0.0f;
    static inline float adsGameTimer = 0.0f;
    static inline float durationGameOnly = 0.0f;
    static constexpr engine::Vector2 vector2Zero{0.0f, 0.0f};
    static constexpr engine::Vector2 vector2One{1.0f, 1.0f};
    static constexpr engine::Vector3 vector3Zero{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 vector3One{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 vector3Forward{0.0f, 0.0f, 1.0f};
    /// The identity rotation, as Euler angles (the world is 2D).
    static constexpr engine::Vector3 idenQuater{0.0f, 0.0f, 0.0f};
    static constexpr engine::TimeSpan time1Second = engine::TimeSpan::FromMilliseconds(1000);
    static constexpr engine::TimeSpan timeZero = engine::TimeSpan::Zero();
    static inline EventPropertyOnScore eventPropertyOnScore;
    static inline bool redNotifPrize = false;
    static inline float delayLoadingScene = 0.0f;

    // Request cooldowns in seconds; lowered once a second without a floor.
    static inline int delay_GetChallengeLimit = 0;
    static inline int delay_SaveNewbieQuest = 0;
    static inline int delay_GetFriendList = 0;
    static inline int delay_GetFriendChallenge = 0;
    static inline int delay_GetMatchHistory = 0;
    static inline int delay_GetPrizeInventory = 0;
    static inline int delay_CheckPrizeOfferwall = 0;

    /// One step of the server clock: lowers each of the seven counters by one.
    static void LowerCooldownCounters();
    /// A throttled request may run while its counter is 0 or less; then the
    /// counter is armed with `seconds` and true returned. Else false, unchanged.
    static bool TryArmCooldown(int& counter, int seconds);

    /// Whole seconds since 1970-01-01, cut toward zero; the kind is ignored.
    static int64_t Date2Timestamp(const engine::DateTime& date);
    /// 1970-01-01 plus the seconds, kind unspecified. Beyond the date-time
    /// range it gives the minimum or maximum date-time, with a warning.
    static engine::DateTime Timestamp2Date(int64_t seconds);
    /// The text as decimal seconds (fractions allowed), to the nearest
    /// millisecond; a text that is not a number gives the minimum, with a warning.
    static engine::DateTime Timestamp2Date(std::string_view seconds);
};
