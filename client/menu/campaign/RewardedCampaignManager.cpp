/*
 * Runs a sponsor campaign from the button press to the reward pop-up. A press opens the partner's
 * link, reports the player's name to the campaign endpoint and starts a one-second timer, after
 * which the claim goes to the cloud script. A granted claim is noted in the player's local records
 * and leads to ShowPanelComplete. The busy flag and the wait overlay go up with the press and must
 * come down on every path that ends the flow.
 */
#include "client/menu/campaign/RewardedCampaignManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/campaign/CampaignRewardDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/LegacyCloudScript.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/HttpClient.hpp"

namespace {

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

void Message(const std::string& text) {
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(text);
}

} // namespace

void RewardedCampaignManager::Start() {
    // The campaign is copied. An unknown id leaves _campaign with an empty campaignId, which
    // ButtonActionCampaign tests before it opens anything.
    if (const RewardedCampaignBase* found = DataCenter::rewardedCampaignData.FindCampaign(campaignId)) _campaign = *found;
    else engine::Log::Warning("RewardedCampaignManager: no campaign " + campaignId + " in the title data");
}

void RewardedCampaignManager::ButtonActionCampaign() {
    if (_flag) return;
    if (DataCenter::playerInfo.playerRewardedCampaign.IsContainCampaignId(campaignId)) {
        Message(MSG_CLAIMED);
        return;
    }
    if (_campaign.campaignId.empty()) {
        engine::Log::Warning("RewardedCampaignManager: campaign " + campaignId + " is unknown; nothing to open");
        return;
    }
    // Raised after the checks above, so their early returns leave the button usable.
    _flag = true;
    SetWait(true);
    engine::Application::OpenURL(_campaign.urlLink);
    // The claim depends on the timer alone: neither a missing URL nor a failed post in
    // SendUsername holds it back.
    StartCoroutine(EnumClaimLater());
    SendUsername();
}

engine::Routine RewardedCampaignManager::EnumClaimLater() {
    co_await engine::WaitForSeconds(1.0f);
    PF_ClaimCampaign();
}

void RewardedCampaignManager::SendUsername() {
    const std::string url = DataCenter::urlDefinition.URL_RewardedCampaign;
    if (url.empty()) {
        engine::Log::Warning("RewardedCampaignManager: no URL_RewardedCampaign");
        return;
    }
    // The body carries the campaign's token: it is not logged.
    const Json body{{"zeltoId", DataCenter::playerInfo.playerDisplayName}, {"token", _campaign.token}};
    // The callback captures nothing of the component, so the answer may arrive after the button is
    // gone.
    net::HttpClient::Main().PostJson(url, body.dump(), [](const net::HttpResponse& response) {
        if (response.IsTransportError()) {
            engine::Log::Warning("RewardedCampaignManager: the visit was not reported: " + response.transportError);
            Message(MSG_POST_FAILED);
            return;
        }
        const Json answer = jsonrecord::ParseJson(response.body);
        const bool readable = answer.is_object();
        engine::Log::Debug("code = " + (readable && answer.contains("code") ? answer["code"].dump() : std::to_string(response.statusCode)));
        engine::Log::Debug("mess = " + (readable && answer.contains("message") ? answer["message"].dump() : std::string()));
    });
}

void RewardedCampaignManager::PF_ClaimCampaign() {
    SetWait(true);
    engine::Handle<RewardedCampaignManager> self(this);
    // Copied out of the component so that the callback can record the claim even when the
    // component no longer exists.
    const std::string id = campaignId;
    LegacyCloudScript::Execute(
        Json{{"rewardedCampaignId", id}},
        [self, id](const CloudScriptResponModel&) {
            // From here on ButtonActionCampaign finds the id and answers MSG_CLAIMED instead of
            // starting again.
            DataCenter::playerInfo.playerRewardedCampaign.listCampaignId.push_back(id);
            if (self) self->ShowPanelComplete();
            else SetWait(false);
        },
        [self](const CloudScriptFailure& failure) {
            SetWait(false);
            if (self) self->_flag = false;
            // Refused and unreadable answers are shown without a code; script and API errors put
            // theirs in brackets.
            switch (failure.kind) {
            case CloudScriptFailure::Kind::Refused:
            case CloudScriptFailure::Kind::Unreadable:
                Message("Error : " + failure.message);
                break;
            case CloudScriptFailure::Kind::ScriptError:
            case CloudScriptFailure::Kind::Api:
                Message("Error[" + failure.code + "] : " + failure.message);
                break;
            }
        });
}

// The overlay stays up until the pop-up is created or its creation fails, and both outcomes clear
// the busy flag. The claim is already recorded by now, so a failure here costs the pop-up but does
// not reopen the campaign.
void RewardedCampaignManager::ShowPanelComplete() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    engine::Handle<RewardedCampaignManager> self(this);
    MenuTemplateLoader::Create(
        kCompleteKey, connector ? connector->canvasRootParent.Get() : nullptr,
        [self](engine::GameObject* popup) {
            SetWait(false);
            if (!self) return;
            self->_flag = false;
            if (auto* rewards = popup->GetComponent<CampaignRewardDisplayer>()) rewards->SetRewardInfo(self->_campaign.rewardId);
        },
        [self] {
            SetWait(false);
            if (self) self->_flag = false;
        });
}
