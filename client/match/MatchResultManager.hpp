#pragma once
// The base of the competitive result screens (duel and rumble). From its
// start it fixes the final score, registers it with "RegisterMatch" and the
// match's gameplay token (retried), spends the ticket locally once the server
// has confirmed it, listens under "client/result/<player id>" of the realtime
// database for the outcome of this token, runs a countdown of 5 and then lets
// the subclass show the outcome (SetResultMatch). It also leads out: back to
// the menu, a replay of the same tier with a new token, the slot machine when
// the tickets are short, and the post-game interstitial.
//
// Until a registration has been answered, exit and replay only send it again;
// the player leaves before that only through the back key.
#include <string>

#include "client/match/MatchResultScreen.hpp"
#include "client/models/MatchResult.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Color.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/RealtimeDatabase.hpp"

class LotteryKeyDisplayer;
class ProfileAvatarFrameSelfLoader;
namespace render {
class Animation;
}
namespace ui {
class Canvas;
class CanvasGroup;
class Image;
class Text;
} // namespace ui

class MatchResultManager : public MatchResultScreen {
public:
    static constexpr const char* ANIM_FADE_IN = "fadingInCanvasScore";
    static constexpr const char* ONBOARDING_VERTI = "prfOnBoard_gameVerti";
    static constexpr const char* ONBOARDING_HORI = "prfOnBoard_gameHori";
    static constexpr const char* MSG_EXIT_APP = "Yakin ingin keluar dari aplikasi ?";
    static constexpr const char* MSG_BACK_TO_MENU = "Kembali ke menu sekarang ?";
    static constexpr const char* MSG_SERVER_ERROR = "Terjadi kesalahan pada server : ";
    static constexpr const char* MSG_SERVER_RETRY = "Terjadi kesalahan pada server [{0}] , silahkan coba lagi.";
    static constexpr int COUNTDOWN_START = 5;
    static constexpr int REGISTER_ATTEMPTS = 6;
    static const engine::Color kDarkText;  ///< #21343D, the outcome's own side
    static const engine::Color kPaleText;  ///< #C5CBCE, a prize not won

    // View references, set in the template.
    engine::Handle<ui::CanvasGroup> _thisCanvasGroup;
    engine::Handle<render::Animation> _thisAnimation;
    std::string refSwordParticle;  ///< template key of the sword-clash effect
    engine::Handle<engine::Transform> swordParent;
    audio::AudioClipPtr clipWin, cliplLose, cliplDraw;
    engine::Handle<ui::Image> gameIcon;
    engine::Handle<ui::Text> txtGameName, txtModeName;
    engine::Handle<ui::Text> txtPrizeValuePending, txtPrizeValueResult, txtPrizeResultInfo;
    engine::Handle<engine::GameObject> panelinfoPending, panelStatePending, panelStateResult;
    engine::Handle<engine::GameObject> panelWinTitle, panelLoseTitle, panelDrawTitle;
    engine::Handle<LotteryKeyDisplayer> lotteryKey;
    engine::Handle<engine::GameObject> objWinPanelPlayer;
    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    engine::Handle<engine::GameObject> panelPopupWin;
    engine::Handle<ui::Text> txtPrizeWin;
    engine::Handle<engine::GameObject> objWaitPanel, downPanel, matchmakingWaitPanel;
    engine::Handle<ui::Text> txtCounterWait;
    engine::Handle<engine::GameObject> objBGDefault, objBGWin, objBGLose;
    engine::Handle<engine::GameObject> panelButtonPlay, btnClose, btnTP;
    engine::Handle<ui::Text> txtTicketTG, txtTicketTP;
    engine::Handle<engine::Transform> parentBrandPlacement;  ///< the template's brand slot; no logic uses it
    engine::Handle<engine::GameObject> objectDefaultBanner;

    MatchResult theResult;
    std::string matchResultData;
    bool IsDoneRegisterMatch = false;
    bool OnProgressRegisterMatch = false;
    bool breakAllResultMatch = false;
    int scoreTemp = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The end sequence's call once the screen exists: fade in, canvas on.
    void ShowUIScore() override;
    /// Shows the outcome (subclasses); the base fires the currency refresh.
    virtual void SetResultMatch();
    /// Leaves for `nextScene` through the loading screen, listening no more.
    virtual void ExitSceneGame(const std::string& nextScene);

    /// Sends the registration unless it is done or in flight.
    void PF_RegisterMatch();
    /// Saves the on-boarding checkpoint; a failure is repeated 2 s later, 6 attempts in all.
    void PF_UpdateOnBoarding();
    /// The realtime-database listener: takes the first outcome of this match's token.
    void FB_ValueChange(const services::ValueChangedEventArgs& args);
    /// The on-boarding guide after a first win.
    void SpawnOnBoardingGame();
    /// "resource_change" of a prize in Zelto Coin for `playerId`.
    void SendAnalyticResource(const std::string& playerId, int amount);

    void BtnAction_Exit();
    /// Replays the tier with "TG" or "TP" tickets.
    void BtnAction_PlayTicket(const std::string& ticketCode);
    void GenerateGameplayTicket();
    /// The post-game interstitial, every adsIntersitialThreshold results (-1: every one; 0: none).
    void LoadInterstitialAds();

    bool isShowUIResult() const { return _isShowUIResult; }
    bool isDoneMatchmaking() const { return _isDoneMatchmaking; }
    bool isListening() const { return _listenerId != 0; }
    int counter() const { return _counter; }
    int retryCountRegis() const { return _retryCountRegis; }

protected:
    engine::Routine EnumActivateButtonNavigation();
    engine::Routine EnumSwordClip();
    engine::Routine EnumRetryRegis();
    /// `eventID`_`propertyName`_`gameName`, spaces removed: the analytics source of this match.
    static std::string AnalyticSource();

    // What both outcome screens share.
    /// The own and opponent rows (-1 where absent); false while the outcome
    /// is pending for the player: not matched yet, an empty list, or no row of his.
    bool OutcomeRows(int& selfIndex, int& opponentIndex) const;
    /// "match_result" with status "pending" for the own id and scoreTemp.
    void SendPendingResult() const;
    /// The prize won in place of the pending panels.
    void ShowResultPanels(int reward);
    void ShowWin(int reward);
    void ShowLose();
    void ShowDraw();
    /// Credits the prize in Zelto Coin locally, then the base broadcast.
    void CreditPrize(int reward);

private:
    void OnRegisterAnswer(const std::string& functionResult);
    void OnRegisterFailure(const std::string& errorName);
    void OnTokenAnswer(const std::string& functionResult);
    void OpenInsufficientTicket(const std::string& ticketCode);
    void StopListening();
    void ReleaseGameIcon();

    engine::Handle<ui::Canvas> _thisCanvas;
    services::DatabaseReference _fbRef;
    int _listenerId = 0;
    bool _isShowUIResult = false;
    bool _flag = false;
    bool _isDoneInstantiate = true;
    bool _isDoneMatchmaking = false;
    int _retryCount = REGISTER_ATTEMPTS;
    int _retryCountRegis = REGISTER_ATTEMPTS;
    int _counter = 0;
    content::AssetHandle<content::SpriteRef> _gameIcon;
};
