// The enter button of the login scene: the voucher catalogue, a new player's
// initialisation, and the way to the menu.
#include "client/global/GlobalScriptScene.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/PlayerInitAnswer.hpp"
#include "client/login/RebalanceDataManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* kGotoMenuScene = "GotoMenuScene";
constexpr const char* kVoucherCatalog = "voucher";
} // namespace

// Invoke finds the menu step by this name, so the definition has to be in place before
// PF_GetCatalogData or PFInitializeNewPlayer schedules it.
void AssetDownloader::DefineEnterInvokables() { DefineInvokable(kGotoMenuScene, [this] { GotoMenuScene(); }); }

void AssetDownloader::SetEnterInteractable(bool interactable) {
    if (btnMasuk) btnMasuk->interactable = interactable;
}

void AssetDownloader::FailEnter(const std::string& message) {
    SetEnterInteractable(true);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

void AssetDownloader::BtnAction_masukMenu() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->PlayDefaultClickButton();
    // The tier comes with the rebalance: nobody reaches the menu without one.
    if (engine::GameObject::FindObjectOfType<RebalanceDataManager>()) {
        engine::Log::Info("AssetDownloader: the rebalance is still pending");
        return;
    }
    if (global) global->SetPopupWait(true, false);
    // The button stays off while a request runs, so a second press cannot start another. The
    // success paths leave it off because the scene is about to change; FailEnter turns it on
    // again.
    SetEnterInteractable(false);
    if (DataCenter::catalogVoucher) PFInitializeNewPlayer();
    else PF_GetCatalogData();
}

void AssetDownloader::PF_GetCatalogData() {
    // The answer may arrive after the scene has gone, so the callbacks hold a handle and test it
    // instead of capturing `this`.
    engine::Handle<AssetDownloader> self(this);
    backend::Client().GetCatalogItems(
        backend::GetCatalogItemsRequest{.catalogVersion = std::string(kVoucherCatalog)},
        [self](const backend::GetCatalogItemsResult& result) {
            // The catalogue is filled locally and then moved into DataCenter before the handle is
            // tested, so it is kept even when this component no longer exists.
            DataCenter::Catalog catalog;
            for (const auto& item : result.catalog) catalog.Set(item.itemId, item);
            DataCenter::catalogVoucher = std::move(catalog);
            if (!self) return;
            // A player without data is initialised first, and that answer schedules the menu;
            // anyone else goes there after `loginEnterDelay` seconds.
            if (LoginSceneManager::IsNullPlayerData) self->PFInitializeNewPlayer();
            else self->Invoke(kGotoMenuScene, DataCenter::Config().loginEnterDelay);
        },
        [self](const backend::BackendError&) {
            if (self) self->FailEnter("Terjadi kesalahan saat mengambil data, silahkan coba lagi.");
        });
}

void AssetDownloader::PFInitializeNewPlayer() {
    engine::Handle<AssetDownloader> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::NewPlayerInitialization,
        [self](const Json& detail) {
            std::string why;
            const auto answer = PlayerInitAnswer::Read(detail, why);
            if (!answer) {
                engine::Log::Error("NewPlayerInitialization: unusable answer, " + why);
                // Nothing has been applied at this point and IsNullPlayerData is unchanged, so
                // another press can ask for the initialisation again.
                if (self) self->FailEnter(LoginSceneManager::kDataFailureText);
                return;
            }
            // The shared player state is updated whether or not the component is still alive; only
            // the move to the menu depends on the handle.
            TemporaryData::IsNewUser = true;
            answer->Apply();
            LoginSceneManager::IsNullPlayerData = false;
            // The item goes straight into the inventory in memory, with only its id filled in
            // here.
            backend::ItemInstance pasport;
            pasport.itemId = CONSTANT_VARIABLE::ITEM_NEWBIE_PASPORT;
            DataCenter::playerInfo.playerInventory.push_back(std::move(pasport));
            if (self) self->Invoke(kGotoMenuScene, DataCenter::Config().loginEnterDelay);
        },
        [self](const std::string& message) {
            if (self) self->FailEnter(message);
        });
}

void AssetDownloader::GotoMenuScene() {
    if (HistoryBackupManager* journal = HistoryBackupManager::Instance.Get()) journal->LoadHistoryIAP();
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    // Without the global object there is no loading screen to open, so the method ends here and
    // the login background stays loaded.
    if (!global) return;
    global->SetPopupWait(false);
    global->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
    // The login background goes while the curtain closes.
    if (loginBackgroundBundle()) {
        // This runs only when a bundle was loaded. The built-in background is hidden after the
        // unload, so neither is left showing; without a bundle it is not touched.
        UnloadLoginBackground();
        if (loginBGDefault) loginBGDefault->SetActive(false);
    }
}
