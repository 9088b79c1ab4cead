/*
 * Fills one challenge row from a MatchChallenge and carries out its buttons. SetAttributChallenge
 * copies the challenge into the row, and the icon, the status texts and the requests all read that
 * copy. Accepting or refusing asks first, then goes through Answer, which changes the copy or
 * destroys the row once the server agrees. Playing creates the battle panel on the first press and
 * reuses it later. `_flag` blocks these actions while an answer is pending, and callbacks hold the
 * row by handle because it can be destroyed before they run.
 */
#include "client/menu/friends/FriendChallengeUnit.hpp"

#include <algorithm>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/EventPropertyChallengeDisplayer.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendChallengeList.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

const engine::Color kAcceptedGreen = engine::Color::FromBytes(2, 172, 14);

// The title is taken by value so that it can be edited in place: std::remove moves the kept
// characters forward and erase cuts off the rest. Only the space character goes, so "Word Quiz"
// gives "iconGame_WordQuiz"; case and other characters must match the asset key.
std::string IconKey(std::string title) {
    title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
    return "iconGame_" + title;
}

} // namespace

void FriendChallengeUnit::SetAttributChallenge(const MatchChallenge& challenge) {
    _challenge = challenge;
    // The timestamp is divided by 1000 before the conversion, so 5000 goes in as 5. The date is
    // marked as UTC before ToLocal turns it into the device's time.
    const engine::DateTime end = engine::DeviceClock::ToLocal(
        TemporaryData::Timestamp2Date(challenge.timestamp / 1000).WithKind(engine::DateTimeKind::Utc));
    if (txtTimer) txtTimer->SetText("Berakhir pada :\n" + end.ToString("dd MMM yyyy - HH:mm:ss"));
    if (profileFriend) profileFriend->SetAvatarAndFrame(challenge.profile, 0, challenge.host ? "Kamu Menantang " : "Kamu Ditantang ");
    if (txtPrizeValue) txtPrizeValue->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, std::to_string(challenge.reward), 40));
    // The title passes through friends::Outside for display only; LoadIcon builds its key from the
    // unchanged title.
    if (txtGameName) txtGameName->SetText(friends::Outside(challenge.title));
    LoadIcon();
    RefreshChallenge();
}

void FriendChallengeUnit::LoadIcon() {
    const std::string key = IconKey(_challenge.title);
    auto& icons = FriendChallengeList::assetGameHistory;
    // The icon cache is static and shared by the rows, so a game's icon is loaded once and then
    // reused. An entry without a result leaves the sprite as it is and starts no second load.
    if (auto it = icons.find(key); it != icons.end()) {
        if (iconGame && it->second && it->second->Result()) iconGame->sprite = it->second->Result()->key;
        return;
    }
    auto load = content::ContentCatalog::Main().LoadAssetAsync<content::SpriteRef>(key);
    // The row may be gone when the load ends. The handle then tests false, but the loaded icon
    // still enters the cache for other rows.
    engine::Handle<FriendChallengeUnit> self(this);
    load->OnCompleted([self, key](engine::AsyncOperation& op) {
        // A failed load is not cached, so the next row with this title tries again.
        if (op.Status() != engine::AsyncStatus::Succeeded) return;
        auto handle = std::static_pointer_cast<content::AssetHandle<content::SpriteRef>::element_type>(op.shared_from_this());
        auto& cache = FriendChallengeList::assetGameHistory;
        // Another row of the same game got there first: its load is kept.
        if (!cache.emplace(key, handle).second) content::ContentCatalog::Main().Release(handle);
        // The sprite comes from the cached handle, not from this load's own, which may just have
        // been released as a duplicate.
        const auto& kept = cache.at(key);
        if (self && self->iconGame && kept->Result()) self->iconGame->sprite = kept->Result()->key;
    });
}

// Works from the stored copy alone, so it can run again after the status changes. A status other
// than "ready" or "waiting" leaves the row untouched.
void FriendChallengeUnit::RefreshChallenge() {
    if (_challenge.status == "ready") {
        // A row that was just accepted still shows its accept and refuse buttons, so they are
        // hidden here before the battle button appears.
        if (objNavConfirm) objNavConfirm->SetActive(false);
        if (objNavBattle) objNavBattle->SetActive(true);
        // A player who has finished his game keeps the button in view but cannot press it; the
        // text tells him to wait for the other player.
        if (btnPlayBattle) btnPlayBattle->interactable = !_challenge.played;
        if (txtStatus) {
            txtStatus->SetText(_challenge.played ? "Tunggu lawanmu selesai bermain." : "Tantangan diterima, ayo kalahkan lawanmu!");
            txtStatus->color = kAcceptedGreen;
        }
    } else if (_challenge.status == "waiting") {
        if (_challenge.host) {
            if (txtStatus) txtStatus->SetText("Menunggu konfirmasi lawan ...");
        } else {
            // Only the challenged player gets the choice; the host just sees that the answer is
            // awaited.
            if (objNavConfirm) objNavConfirm->SetActive(true);
            if (txtStatus) txtStatus->SetText("Tentukan pilihanmu ...");
        }
    }
}

void FriendChallengeUnit::BtnAction_AcceptChallenge() {
    menu::Click();
    if (!_flag) return;
    engine::Handle<FriendChallengeUnit> self(this);
    // The row can disappear while the question is open. The answer is then dropped, and
    // Wait(false) is called because Answer, which otherwise ends the wait, never runs.
    friends::Ask("Terima tantangan ini ?", [self] {
        if (FriendChallengeUnit* live = self.Get()) live->Answer(true);
        else friends::Wait(false);
    });
}

void FriendChallengeUnit::BtnAction_DenyChallenge() {
    menu::Click();
    if (!_flag) return;
    engine::Handle<FriendChallengeUnit> self(this);
    friends::Ask("Tolak tantangan ini ?", [self] {
        if (FriendChallengeUnit* live = self.Get()) live->Answer(false);
        else friends::Wait(false);
    });
}

void FriendChallengeUnit::Answer(bool accept) {
    // Cleared before the call so that a second press cannot send another answer. Both callbacks
    // set it again; a path that missed this would leave the row's buttons dead.
    _flag = false;
    friends::Wait(true);
    Json parameter{{"lobbyId", _challenge.lobbyId}};
    engine::Handle<FriendChallengeUnit> self(this);
    friends::Call(
        accept ? CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_CHALLENGE_ACCEPT : CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_CHALLENGE_DENY,
        &parameter,
        [self, accept](const AzureFunctionResponModel& respon) {
            FriendChallengeUnit* live = self.Get();
            if (live) live->_flag = true;
            // The wait is ended before the checks on the reply and the row, since it must end even
            // when the request was refused or the row no longer exists.
            friends::Wait(false);
            if (!respon.IsSuccess()) {
                friends::Popup("Error = " + friends::Outside(respon.message));
                return;
            }
            if (!live) return;
            if (accept) {
                // Only the local copy is changed, from "waiting" to "ready"; the redraw then
                // offers the battle without loading the challenges again.
                live->_challenge.status = "ready";
                live->RefreshChallenge();
            } else {
                engine::GameObject::Destroy(live->gameObject());
            }
        },
        [self](const backend::BackendError& error) {
            if (FriendChallengeUnit* live = self.Get()) live->_flag = true;
            friends::Wait(false);
            friends::Popup(friends::ServerErrorText(error));
        });
}

void FriendChallengeUnit::BtnAction_BeginChallenge() {
    if (!_flag) return;
    menu::Click();
    // The event must be in the title data before a panel is opened for it. Otherwise the press
    // ends with a log entry and no message to the player.
    if (!DataCenter::eventDataList.contains(_challenge.titleId)) {
        engine::Log::Warning("Challenge " + _challenge.lobbyId + ": its event " + _challenge.titleId + " is not in the title data");
        return;
    }
    // Shared by the reuse path and the creation callback. It takes the row as a parameter instead
    // of capturing `this`, so the later call works on the row handed to it. Without a panel
    // component it does nothing.
    auto setUp = [](FriendChallengeUnit& row) {
        if (!row._battlePanel) return;
        row._battlePanel->SetupBattleChallenge(row._challenge.titleId, row._challenge.propertyId, row._challenge.lobbyId,
                                               row._challenge.title, row._challenge.profile.PlayerId);
    };
    if (_battlePanel) {
        setUp(*this);
        return;
    }
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // The loader is given the same flag that guards the answers, as a member pointer together with
    // the row. Without a connector the parent is null.
    MenuTemplateLoader::CreateGuarded(refBattleChallenge, connector ? connector->canvasRootParent.Get() : nullptr, this,
                                      &FriendChallengeUnit::_flag,
                                      [setUp](FriendChallengeUnit& row, engine::GameObject* panel) {
                                          row._battlePanel = panel->GetComponent<EventPropertyChallengeDisplayer>();
                                          setUp(row);
                                      });
}

EventPropertyChallengeDisplayer* FriendChallengeUnit::BattlePanel() const { return _battlePanel.Get(); }
