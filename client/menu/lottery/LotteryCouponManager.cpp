/*
 * Compares the digits of a player's coupon with those of the running draw and hands out the prize.
 * SetupNumber is the hub: Start, the countdown and the schedule's answer call it to rebuild both
 * rows, and it starts the countdown or, without a running draw, fetches the schedule. Opening a
 * coupon goes from the button through the backend request to EnumReveal. From request to end of
 * reveal _onAnimation holds the countdown back, so the cells and the draw stay the same; _flag
 * keeps requests and the loading of the info panel from overlapping.
 */
#include "client/menu/lottery/LotteryCouponManager.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/lottery/LotteryNumberDisplayer.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr float kEffectSeconds = 0.6f;

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

engine::Transform* CanvasRoot() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    return connector ? connector->canvasRootParent.Get() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Handle<ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The digits 4, 7 and 1 become "4-7-1".
std::string Joined(const std::vector<int>& digits) {
    return fmt::format("{}", fmt::join(digits, "-"));
}

std::string PrizeName(const std::string& itemId) {
    // An unknown item id gives an empty name, which leaves the reward text blank.
    const backend::CatalogItem* item = prize::FindItem(DataCenter::catalogVoucher, itemId);
    return item ? item->displayName : std::string();
}

// The digits of the player's coupon.
const std::vector<int>& Coupon() { return DataCenter::playerInfo.lotteryData.lotto; }

} // namespace

void LotteryCouponManager::Awake() {
    if (btnOpen) menu::Bind(btnOpen->onClick, this, &LotteryCouponManager::BtnAction_RollLottery);
    if (btnInfo) menu::Bind(btnInfo->onClick, this, &LotteryCouponManager::BtnAction_DetailInfo);
    if (btnExit) menu::Bind(btnExit->onClick, this, &LotteryCouponManager::ButtonActionExit);
}

void LotteryCouponManager::Start() {
    _numberLength = DataCenter::lotteryServerKey.GetNumberLength();
    _onCloseTime = false;
    _onAnimation = false;
    // Paired with OnDisable, which shows the main canvases again.
    menu::ShowMainCanvases(false);
    SetText(txtKeyRequire, fmt::format("Buka Kupon Undianku {0}", DataCenter::lotteryData.rollCost));
    RefreshKeyAmount();
    SetupNumber();
}

void LotteryCouponManager::OnDisable() {
    // With the handle dropped, a later SetupNumber finds no running countdown and starts a new
    // one.
    _countdown = {};
    menu::ShowMainCanvases(true);
}

void LotteryCouponManager::ButtonActionExit() {
    menu::Click();
    menu::ReleaseInstance(gameObject());
}

void LotteryCouponManager::RefreshKeyAmount() { SetText(txtKeyAmount, DataCenter::playerInfo.GetLotteryKeyAmount()); }

void LotteryCouponManager::SetupNumber() {
    // Every child goes, not just the cells in the two lists, so the next draw's cells start in
    // empty rows.
    for (engine::Transform* row : {parentNumberServer.Get(), parentNumberPlayer.Get()}) {
        if (!row) continue;
        for (int i = 0; i < row->childCount(); ++i) engine::GameObject::Destroy(row->GetChild(i)->gameObject());
    }
    _serverNumber.clear();
    _playerNumber.clear();

    _lotteryServer = DataCenter::lotteryServerKey.GetCurrentLottery();
    // A timestamp of zero or less means that no draw is running. The fetch started here comes back
    // to SetupNumber once the new schedule has one.
    if (_lotteryServer.timestamp <= 0) {
        // From inside the countdown's own step the countdown just ends there.
        if (_countdown.IsRunning() && !_countdownStepping) StopCoroutine(_countdown);
        // EnumCountdown looks at this handle after calling SetupNumber; finding it empty is what
        // ends the routine.
        _countdown = {};
        _timeDuration = engine::TimeSpan::Zero();
        PF_GetLotteryKey();
        return;
    }
    // Sized from the running draw: a schedule whose draws differ in length
    // never indexes past one of them.
    _numberLength = static_cast<int>(_lotteryServer.lotto.size());
    for (int j = 0; j < _numberLength; ++j) {
        const auto make = [&](engine::Transform* row) -> LotteryNumberDisplayer* {
            // Without a row in the template the cell is placed under this component's own
            // transform.
            engine::GameObject* created = numberTemplate.Instantiate(row ? row : transform());
            return created ? created->GetComponent<LotteryNumberDisplayer>() : nullptr;
        };
        if (LotteryNumberDisplayer* cell = make(parentNumberServer.Get())) {
            cell->SetNumber(_lotteryServer.lotto[static_cast<size_t>(j)]);
            _serverNumber.emplace_back(cell);
        }
        // The player's cells get no digit yet: MatchAllNumber fills them for a coupon already
        // opened, EnumReveal for a new one.
        if (LotteryNumberDisplayer* cell = make(parentNumberPlayer.Get())) {
            cell->InitNumber();
            _playerNumber.emplace_back(cell);
        }
    }

    // A coupon belongs to the draw whose timestamp was stored with it when it was opened. One from
    // an earlier draw therefore counts as unopened.
    const bool opened = DataCenter::playerInfo.lotteryData.serverTimestamp == _lotteryServer.timestamp;
    SetShown(panelOpenCoupon, !opened);
    SetShown(panelResultRaffle, opened);
    if (opened) {
        const int count = MatchAllNumber();
        // The prize is found by the number of matches: three matches look up the item whose id is
        // the prefix followed by "3".
        SetText(txtRewardName, PrizeName(DataCenter::lotteryData.rewardPrefix + std::to_string(count)));
    }
    UpdateTimeLeft();
    // When the countdown itself called this, it is still running and goes on with the new draw, so
    // no second one is started.
    if (!_countdown.IsRunning()) _countdown = StartCoroutine(EnumCountdown());
}

// The smaller of the two sizes keeps both lists in range: six cells and a coupon of four digits
// give 4.
size_t LotteryCouponManager::ShownPlayerDigits() const { return std::min(_playerNumber.size(), Coupon().size()); }

// Fills in the coupon's digits first, since the comparison reads the numbers back from the cells.
// Digits match by value, whatever their position: draw 4-7-1 against coupon 1-4-9 finds the 4 and
// the 1 and returns 2.
int LotteryCouponManager::MatchAllNumber() {
    const size_t shown = ShownPlayerDigits();
    for (size_t j = 0; j < shown; ++j)
        if (LotteryNumberDisplayer* cell = _playerNumber[j].Get()) cell->SetNumber(Coupon()[j]);
    int count = 0;
    for (const auto& drawCell : _serverNumber) {
        if (!drawCell) continue;
        for (size_t k = 0; k < shown; ++k) {
            LotteryNumberDisplayer* own = _playerNumber[k].Get();
            if (!own || own->number() != drawCell->number()) continue;
            ++count;
            own->SetMatchNumber();
            drawCell->SetMatchNumber();
            break;
        }
    }
    SetText(txtMatchCount, std::to_string(count));
    return count;
}

void LotteryCouponManager::BtnAction_RollLottery() {
    menu::Click();
    if (_onCloseTime) {
        prize::Popup(MSG_CLOSING);
        return;
    }
    // This check only reads the local key count; the keys are taken off after the backend has
    // accepted the opening.
    if (DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY) >= DataCenter::lotteryData.rollCost) {
        PF_RollLoterry();
        return;
    }
    BtnAction_DetailInfo();
    prize::Popup(MSG_NO_KEYS);
}

void LotteryCouponManager::BtnAction_DetailInfo() {
    menu::Click();
    // The same flag guards the roll request, so neither starts while the other is under way.
    if (_flag) return;
    _flag = true;
    engine::Handle<LotteryCouponManager> self(this);
    // Used for success and failure alike, so a template that fails to load doesn't leave the
    // buttons blocked.
    const auto done = [self] {
        if (self) self->_flag = false;
    };
    MenuTemplateLoader::Create(refDetailInfo, CanvasRoot(), [done](engine::GameObject*) { done(); }, done);
}

void LotteryCouponManager::PF_RollLoterry() {
    if (_flag) return;
    prize::Wait(true);
    // Raised before the request, not just for the reveal: the answer is stored with the current
    // draw's timestamp, so the countdown must not change the draw in between. It stays raised
    // through the retries.
    _onAnimation = true;
    _flag = true;
    engine::Handle<LotteryCouponManager> self(this);
    // Straight to the backend for the signed-in player, without parameters:
    // the answer is the function's own record, not the gateway's envelope.
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(CONSTANT_VARIABLE::FUNC_AZURE_ROLLLOTTERY, nullptr),
        [self](const backend::ExecuteFunctionResult& result) {
            // The wait display outlives this screen, so it is taken down even when the screen is
            // gone.
            if (!self) {
                prize::Wait(false);
                return;
            }
            self->_flag = false;
            self->_retryCount = kRetryCount;
            ResponLotteryRollout answer;
            std::string why;
            if (!result.functionResult || !jsonrecord::ParseRecord(*result.functionResult, answer, &why)) {
                if (result.functionResult) engine::Log::Warning("LotteryRollout answered an unreadable record: " + why);
                // Starts from a fresh record again, so that no field of a failed parse is used
                // below.
                answer = ResponLotteryRollout{};
            }
            prize::Wait(false);
            // A refusal by the function isn't retried, and it leaves coupon and keys as they were.
            if (answer.code != 200) {
                self->_onAnimation = false;
                prize::Popup("Terjadi kesalahan pada server : " + prize::Outside(answer.message));
                return;
            }
            // The coupon is stored before the reveal starts, because EnumReveal reads its digits
            // from here. The timestamp marks it as opened for this draw when the screen is set up
            // again.
            LotteryPlayerData& coupon = DataCenter::playerInfo.lotteryData;
            coupon.lotto = answer.detail.lotto;
            coupon.serverTimestamp = self->_lotteryServer.timestamp;
            DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY, DataCenter::lotteryData.rollCost,
                                                       CHANGE_TYPE::DEC);
            self->RefreshKeyAmount();
            self->StartCoroutine(self->EnumReveal(answer.detail.itemId));
        },
        [self](const backend::BackendError& error) {
            if (!self) {
                prize::Wait(false);
                return;
            }
            // Has to be lowered before the retry, or PF_RollLoterry would return at its first
            // check.
            self->_flag = false;
            // Counted down before the test: from 5, the first four failures leave 4, 3, 2 and 1
            // and each starts a retry, while the fifth leaves 0 and gives up.
            if (--self->_retryCount > 0) {
                self->StartCoroutine(self->EnumRetry());
                return;
            }
            prize::Wait(false);
            self->_onAnimation = false;
            // The next press of the button gets the full number of attempts again.
            self->_retryCount = kRetryCount;
            prize::Popup(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}

engine::Routine LotteryCouponManager::EnumRetry() {
    co_await engine::WaitForSeconds(kRetryDelaySeconds);
    PF_RollLoterry();
}

// Shows the digits one at a time and counts matches as they appear, then settles the prize. It
// relies on _onAnimation being raised already, since it is suspended between digits while the
// countdown keeps stepping.
engine::Routine LotteryCouponManager::EnumReveal(std::string itemId) {
    // The prize is granted only after the last digit, so leaving is disabled until then.
    if (btnExit) btnExit->interactable = false;
    SetText(txtMatchCount, "");
    SetText(txtRewardName, "");
    SetShown(panelOpenCoupon, false);
    SetShown(panelResultRaffle, true);
    int count = 0;
    const size_t shown = ShownPlayerDigits();
    for (size_t i = 0; i < shown; ++i) {
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(clipOpen);
        LotteryNumberDisplayer* own = _playerNumber[i].Get();
        if (own) {
            own->SetNumber(Coupon()[i]);
            if (engine::GameObject* effect = effectExplode.Instantiate(own->transform()))
                engine::GameObject::Destroy(effect, kEffectSeconds);
            // Looks through the whole draw for an equal digit and stops at the first, so one digit
            // of the coupon adds at most one match.
            for (const auto& drawCell : _serverNumber) {
                if (!drawCell || drawCell->number() != own->number()) continue;
                ++count;
                own->SetMatchNumber();
                drawCell->SetMatchNumber();
                break;
            }
        }
        // Also waits after the last digit: five digits take 5 × 0.4 = 2 seconds before the result
        // appears.
        co_await engine::WaitForSeconds(kRevealStepSeconds);
    }
    if (btnExit) btnExit->interactable = true;
    SetText(txtMatchCount, std::to_string(count));
    // For a draw of five digits only a count of 5 is the jackpot; each lower count, zero included,
    // goes to the bundle named in the answer.
    if (count == _numberLength) {
        // The jackpot is handed over outside the game: nothing is credited here.
        MenuTemplateLoader::Create(refJackpotReward, CanvasRoot(), nullptr);
    } else {
        prize::GrantBundle(DataCenter::catalogVoucher, itemId, "LotteryReward");
    }
    if (count == 0) {
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(global->clipBonusScore);
    } else {
        MenuTemplateLoader::Create(refConfetti, nullptr, nullptr);
    }
    SetText(txtRewardName, PrizeName(itemId));
    // Lets the countdown move on to the next draw. Nothing suspends after this point, so the
    // analytics call still reports the draw that was revealed.
    _onAnimation = false;
    AnalyticEventModel::SendLotteryData(count, Joined(Coupon()), Joined(_lotteryServer.lotto));
}

bool LotteryCouponManager::UpdateTimeLeft() {
    _timeDuration = TemporaryData::Timestamp2Date(_lotteryServer.EndUnixSeconds()) - DataCenter::serverTime;
    // A draw whose end equals the server time has already ended.
    return _timeDuration <= engine::TimeSpan::Zero();
}

engine::Routine LotteryCouponManager::EnumCountdown() {
    _onCloseTime = false;
    // The first pass doesn't wait, so the closing state is right as soon as the countdown starts;
    // the timer text follows from the second pass on.
    for (bool first = true;; first = false) {
        if (!first) co_await engine::WaitForSecondsRealtime(kStepSeconds);
        // A reveal finishes against the draw it was opened for.
        if (_onAnimation) continue;
        if (UpdateTimeLeft()) {
            _onCloseTime = false;
            SetText(txtTimer, "");
            // Tells SetupNumber that the call comes from inside this routine, which it must then
            // not stop from outside.
            _countdownStepping = true;
            SetupNumber();
            _countdownStepping = false;
            // No draw runs: the schedule is being fetched and the countdown ends here.
            if (!_countdown.IsRunning()) co_return;
            continue;
        }
        // Openings are refused from exactly 5 seconds left; at 6 they are still accepted.
        _onCloseTime = _timeDuration <= engine::TimeSpan::FromSeconds(kClosingSeconds);
        // The parts aren't padded: one hour, five minutes and nine seconds read 1:5:9.
        if (!first)
            SetText(txtTimer, fmt::format("Undian berikutnya dalam - {0}:{1}:{2}", _timeDuration.Hours(),
                                          _timeDuration.Minutes(), _timeDuration.Seconds()));
    }
}

void LotteryCouponManager::PF_GetLotteryKey() {
    prize::Wait(true);
    engine::Handle<LotteryCouponManager> self(this);
    backend::Client().GetTitleData(
        backend::GetTitleDataRequest{.keys = std::vector<std::string>{CONSTANT_VARIABLE::KEY_TITLE_LOTTERY_SERVER}},
        [self](const backend::GetTitleDataResult& result) {
            // Comes before the check of the screen, so the wait display goes away even if the
            // screen was closed meanwhile.
            prize::Wait(false);
            if (!self) return;
            const std::string* text = result.data.Find(CONSTANT_VARIABLE::KEY_TITLE_LOTTERY_SERVER);
            // Parsed into a local first, so an unreadable text leaves the stored schedule
            // untouched.
            LotterySereverKey schedule;
            std::string why;
            if (!text || !schedule.ParseTitleData(*text, &why)) {
                engine::Log::Warning("lotteryServerDetails could not be read: " + (text ? why : std::string("missing")));
                prize::Popup(MSG_FETCH_FAILED);
                return;
            }
            DataCenter::lotteryServerKey = std::move(schedule);
            // Ends with a message here, because SetupNumber would answer a schedule without a
            // running draw by fetching it again.
            if (DataCenter::lotteryServerKey.GetCurrentLottery().timestamp <= 0) {
                SetShown(self->panelOpenCoupon, false);
                SetShown(self->panelResultRaffle, false);
                prize::Popup(MSG_NO_DRAW);
                return;
            }
            self->SetupNumber();
        },
        [](const backend::BackendError& error) {
            prize::Wait(false);
            engine::Log::Warning("lotteryServerDetails could not be fetched: " + error.errorMessage);
            prize::Popup(MSG_FETCH_FAILED);
        });
}
