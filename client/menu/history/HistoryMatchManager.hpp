#pragma once
// The match history of the RESULT tab: ten entries a page, fifty pages at
// most, each page loaded once and then shown from the cache until a refresh;
// a duel row or a rumble row per entry. It also compares the Zelto Coin
// balance on the server with the wallet and offers a difference it finds.
#include <functional>
#include <map>
#include <string>

#include "client/menu/event/GeneralEventContent.hpp"
#include "client/models/MatchHistory.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class PopupRewardCurrency;
namespace ui {
class Button;
class Text;
} // namespace ui

class HistoryMatchManager : public engine::Component {
public:
    /// Artwork key ("history_" + the game's name without spaces) -> the loaded
    /// artwork; shared by the rows and the rumble detail, freed by the release.
    static inline std::map<std::string, content::AssetHandle<GeneralEventContent>, std::less<>> assetGameHistory;

    std::string refCanvasMCReward;  // the coin reward pop-up's template key
    engine::Prefab prefabResultDuel, prefabResultRumble;
    engine::Handle<engine::Transform> historyParent;
    engine::Handle<engine::GameObject> objLoading;
    engine::Handle<ui::Text> txtPage;
    engine::Handle<ui::Button> btnNext, btnPrev;

    int MaxPage = 50;
    int HistoryCount1Page = 10;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BtnAction_MovePage(bool next);
    void BtnAction_Refresh();
    /// Frees the artwork and leaves the release broadcast.
    void ReleaseAsset();

    int CurrentPage() const { return _currentPage; }
    bool IsLoading() const { return _onLoadHistory; }
    int RetryCount() const { return _retryCount; }
    /// The artwork of an entry's game, at once when loaded; else it is loaded
    /// and `onLoaded` runs once it is there (the caller checks it still lives).
    static void WithArtwork(const std::string& title, std::function<void(const GeneralEventContent&)> onLoaded);
    static std::string ArtworkKey(std::string title);

private:
    void CheckHistory();
    void PF_LoadHistory();
    void OnPageFailed(const char* code);
    void SetHistory(const MatchHistory& page);
    void PF_GetCurrency();
    void ClearRows();
    void ShowPageText();

    engine::Handle<engine::GameObject> _temp;
    std::map<int, MatchHistory> _matchHistoryTemp;
    int _currentPage = 1;
    bool _onLoadHistory = false;
    int _retryCount = 3;
    int _generation = 0;  // raised by each refresh: older answers are dropped
    bool _isOfferingReward = false;  // a coin pop-up is being created or open
    engine::Handle<PopupRewardCurrency> _rewardPopup;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
