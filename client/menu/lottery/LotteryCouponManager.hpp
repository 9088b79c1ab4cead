#pragma once
// The lottery coupon screen: the running draw's digits, the player's coupon
// for it, the countdown to the next draw and the opening of a coupon.
//
// Opening costs the lottery's roll cost in keys and asks "LotteryRollout" for
// the player's digits and the prize (up to five attempts, 2 s apart, on
// transport failures); the digits are then revealed one by one against the
// draw's, the matches counted and the prize paid (a full match shows the
// jackpot and pays nothing here). A coupon opened earlier for the running
// draw is shown again with its matches when the screen opens.
//
// The countdown takes the time left from the draw's end and the server clock
// at each step, 1.05 s of real time apart; it stands still during a reveal,
// refuses openings in the last 5 seconds and sets up the next draw when the
// draw has ended (fetching the schedule again when none runs). Rows are sized
// from the running draw, and digits are compared only at positions both the
// draw and the coupon have.
#include <string>
#include <vector>

#include "client/models/LotterySereverKey.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

class LotteryNumberDisplayer;
namespace ui {
class Button;
class Text;
} // namespace ui

class LotteryCouponManager : public engine::Component {
public:
    static constexpr const char* MSG_CLOSING = "Memuat data, silahkan tunggu undian berikutnya.";
    static constexpr const char* MSG_NO_KEYS = "Kunci kamu tidak cukup untuk membuka kupon.";
    static constexpr const char* MSG_NO_DRAW = "Sedang memuat data, silahkan tunggu beberapa saat lagi.";
    static constexpr const char* MSG_FETCH_FAILED = "Gagal mengambil data, silahkan coba kembali.";
    static constexpr int kRetryCount = 5;
    static constexpr float kRetryDelaySeconds = 2.0f;
    static constexpr float kRevealStepSeconds = 0.4f;
    static constexpr float kStepSeconds = 1.05f;
    static constexpr int kClosingSeconds = 5;

    // Set in the template.
    engine::Handle<ui::Text> txtKeyAmount, txtKeyRequire, txtTimer, txtMatchCount, txtRewardName;
    engine::Handle<ui::Button> btnExit, btnOpen, btnInfo;
    std::string refDetailInfo, refJackpotReward, refConfetti;  ///< content keys
    engine::Prefab numberTemplate;                             ///< carries a LotteryNumberDisplayer
    engine::Prefab effectExplode;
    engine::Handle<engine::Transform> parentNumberServer, parentNumberPlayer;
    engine::Handle<engine::GameObject> panelOpenCoupon, panelResultRaffle;
    audio::AudioClipPtr clipOpen;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void BtnAction_RollLottery();
    void BtnAction_DetailInfo();
    void ButtonActionExit();

    void SetupNumber();
    /// Matches of the coupon opened earlier, marked in both rows and shown; returns the count.
    int MatchAllNumber();
    void PF_RollLoterry();
    void PF_GetLotteryKey();

    bool onCloseTime() const { return _onCloseTime; }
    bool onAnimation() const { return _onAnimation; }
    const LotterySereverKeyUnit& currentDraw() const { return _lotteryServer; }
    engine::TimeSpan timeLeft() const { return _timeDuration; }
    const std::vector<engine::Handle<LotteryNumberDisplayer>>& serverCells() const { return _serverNumber; }
    const std::vector<engine::Handle<LotteryNumberDisplayer>>& playerCells() const { return _playerNumber; }

private:
    engine::Routine EnumReveal(std::string itemId);
    engine::Routine EnumCountdown();
    engine::Routine EnumRetry();
    /// The time left of the current draw by the server clock; true when it has ended.
    bool UpdateTimeLeft();
    void RefreshKeyAmount();
    /// Digits of the coupon that have a cell.
    size_t ShownPlayerDigits() const;

    bool _onCloseTime = false;
    bool _onAnimation = false;
    int _retryCount = kRetryCount;
    int _numberLength = 0;
    bool _flag = false;
    LotterySereverKeyUnit _lotteryServer;
    std::vector<engine::Handle<LotteryNumberDisplayer>> _serverNumber, _playerNumber;
    engine::TimeSpan _timeDuration;
    engine::RoutineHandle _countdown;
    bool _countdownStepping = false;
};
