/*
 * Requests the player's challenges and rebuilds the rows from the answer. Start and the refresh
 * button share PF_GetChallengeList, where _flag allows one request at a time and the cooldown is
 * started. The icon dictionary is static and so outlives a list object; it is emptied when a list
 * awakes, on the release broadcast and on destruction.
 */
#include "client/menu/friends/FriendChallengeList.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendChallengeUnit.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/MatchChallengeRespon.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

// Clears icons that an earlier list may have left in the static dictionary, before any row of this
// one is created.
void FriendChallengeList::Awake() { ReleaseAsset(); }

void FriendChallengeList::OnEnable() {
    if (txtChallengeLimit) txtChallengeLimit->SetText(DataCenter::playerInfo.GetChallengeLimitInfo());
}

void FriendChallengeList::Start() {
    engine::Handle<FriendChallengeList> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
    PF_GetChallengeList();
}

void FriendChallengeList::OnDestroy() { ReleaseAsset(); }

void FriendChallengeList::ReleaseAsset() {
    // An icon is released only while the catalog still counts a live load under its key; the
    // dictionary is then emptied in either case.
    for (auto& [key, handle] : assetGameHistory)
        if (handle && content::ContentCatalog::Main().LiveLoadCount(key) > 0) content::ContentCatalog::Main().Release(handle);
    assetGameHistory.clear();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void FriendChallengeList::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}

void FriendChallengeList::BtnAction_Refresh() {
    menu::Click();
    // With 12 left, the pop-up reads "Tunggu 12 detik lagi untuk refresh." and no request is sent.
    // The load made by Start does not pass this check.
    if (TemporaryData::delay_GetFriendChallenge > 0) {
        friends::Popup(fmt::format(friends::kCooldownText, TemporaryData::delay_GetFriendChallenge));
        return;
    }
    PF_GetChallengeList();
}

void FriendChallengeList::PF_GetChallengeList() {
    if (!_flag) return;
    _flag = false;
    if (panelLoading) panelLoading->SetActive(true);
    if (objZonk) objZonk->SetActive(false);
    // The cooldown starts with the request, not with its answer, so a failed load has to wait as
    // well.
    TemporaryData::delay_GetFriendChallenge = DataCenter::Config().delayVariable.delayGetFriendChallenge;
    // The old rows go before the request, so after a failure the list stays empty.
    if (listParent)
        for (int i = 0; i < listParent->childCount(); ++i) engine::GameObject::Destroy(listParent->GetChild(i)->gameObject());
    engine::Handle<FriendChallengeList> self(this);
    friends::Call(
        CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_CHALLENGE_GETLIST, nullptr,
        [self](const AzureFunctionResponModel& respon) {
            FriendChallengeList* live = self.Get();
            if (!live) return;
            if (live->panelLoading) live->panelLoading->SetActive(false);
            // Raised before the outcome is examined, so a refused answer does not block the next
            // refresh.
            live->_flag = true;
            if (!respon.IsSuccess()) {
                friends::Popup("Error = " + friends::Outside(respon.message));
                return;
            }
            std::vector<MatchChallenge> challenges;
            std::string why;
            // A null detail counts as no challenges and gives no warning. An unreadable one is
            // logged and emptied, so a partly read list makes no rows.
            if (!respon.detail.is_null() && !jsonrecord::FromJson(respon.detail, challenges, &why)) {
                engine::Log::Warning("GetChallengeList: unreadable challenges (" + why + ")");
                challenges.clear();
            }
            for (const MatchChallenge& challenge : challenges) {
                if (!live->listParent) break;
                engine::GameObject* row = live->prefabChallengeUnit.Instantiate(live->listParent.Get());
                if (auto* unit = row->GetComponent<FriendChallengeUnit>()) unit->SetAttributChallenge(challenge);
            }
            // Shown for an empty list only after a successful answer; the failure paths leave it
            // hidden, as set before the request.
            if (live->objZonk) live->objZonk->SetActive(challenges.empty());
        },
        [self](const backend::BackendError& error) {
            // The list may be gone by now, but the error pop-up below appears regardless.
            if (FriendChallengeList* live = self.Get()) {
                if (live->panelLoading) live->panelLoading->SetActive(false);
                live->_flag = true;
            }
            friends::Popup(friends::ServerErrorText(error));
        });
}
