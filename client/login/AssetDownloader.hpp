#pragma once
// The login scene's content step and its enter button.
//
// After a sign-in the content check brings the content catalogue up to date:
// it reads the manifest of the content version chosen at sign-in, measures
// what the label "lb_downloadContent" still needs (plus the estimated size of
// the login background when the server's asset-bundle version changed), asks
// the player, and downloads key by key or all at once in up to
// `downloadRetry` passes. Failures that remain after the last pass are posted
// as the asset error log and offered for another run. Then the shared game
// and menu template locations are stored, the icon lookup is created, a
// player without a display name gets the name prompt, and the enter and
// switch-account buttons appear `loginEnterDelay` seconds later.
//
// The login background is a versioned bundle outside the catalogue, cached by
// the version stored in "P_asbVersion"; its template replaces the built-in one.
//
// The enter button loads the voucher catalogue, initialises a new player with
// the server and leaves for the menu; it does nothing while a rebalance is
// pending, so no player reaches the menu without a tier.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace content {
class AssetBundle;
class DownloadOperation;
} // namespace content
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class AssetDownloader : public engine::Component {
public:
    /// The label whose content the check downloads.
    static constexpr const char* kDownloadLabel = "lb_downloadContent";
    /// The estimated size of the login background, in MB.
    static constexpr float kLoginBackgroundMB = 1.12f;

    // Set by the scene.
    engine::Handle<ui::Button> btnMasuk;
    engine::Handle<ui::Button> btnCobaLagi;
    engine::Handle<engine::GameObject> btnGantiAkun;
    engine::Handle<engine::GameObject> loginBGDefault;
    engine::Handle<engine::GameObject> panelInfoStatus;
    engine::Handle<engine::GameObject> objKomikButton;
    engine::Handle<ui::Text> txtDownloadPercent;
    engine::Handle<ui::Text> txtAssetCounter;
    engine::Handle<ui::Text> txtAssetSize;
    engine::Handle<ui::Image> imgDownloadPercent;
    engine::Handle<engine::GameObject> panelDownload;
    engine::Handle<ui::Text> txtInfoStatus;
    engine::Handle<ui::Text> txtInfoLogDownload;
    engine::Handle<ui::Text> txtInfoLogDownloadHeader;
    std::string _strDownloadDepan = "(";
    std::string _strDownloadBelakang = "%)";
    std::string _strDlSizeDepan = "Mengunduh aset [";
    std::string _strDlSizeBelakang = "MB] - ";

    AssetDownloader();
    ~AssetDownloader() override;
    /// Clears the logs; with a stored asset-bundle version, loads the login background.
    void Start() override;

    // The content check.
    /// Runs the whole check; also the retry button's action.
    void StartCheckAssetBundle();
    /// Measures what is left to download and asks the player.
    engine::Routine EnumGetDownloadSizeResloc();
    /// The download passes.
    engine::Routine EnumDownloadAsset();
    void OnCancelDownload();
    void OnFailCancel();
    /// Appends to the content log and shows it.
    void UpdateLogDownload(const std::string& text);

    // Content locations, the error log and the login background.
    engine::Routine LoadLocationRes();
    void ShowButtonEnterGame();
    /// Posts the three logs to URL_LogAssetError; the answer is not awaited.
    void FB_UpdateHistoryLog();
    engine::Routine LoadLoginBackground();

    // The enter button.
    void BtnAction_masukMenu();
    void PF_GetCatalogData();
    void PFInitializeNewPlayer();
    void GotoMenuScene();

    // What the check has done, for the screens and tests.
    bool isAdaFailDownload() const { return _isAdaFailDownload; }
    float downloadSize() const { return _downloadSize; }
    const std::string& logContent() const { return _strLogContent; }
    const std::string& logHeader() const { return _strLogHeader; }
    const std::string& logError() const { return _strLogError; }
    const std::shared_ptr<content::AssetBundle>& loginBackgroundBundle() const { return _bundle; }
    engine::GameObject* loginBackground() const { return _bundleTemp.Get(); }

    /// Two decimals, a tie rounded away from zero (the original number format).
    static std::string FormatSize(float megabytes);
    /// The percentage text of a completed fraction: halves go to the even neighbour.
    std::string PercentText(float fraction) const;

private:
    void OnCatalogInitialized(bool succeeded, const std::string& error);
    void ResetErrorLog();
    void SetStatus(const std::string& status);
    void ShowProgress(float fraction);
    /// Reads a finished download into the flag and the logs; `key` empty for the full pass.
    void ApplyOutcome(const content::DownloadOperation& download, const std::string& key);
    engine::Routine FollowDownload(std::shared_ptr<content::DownloadOperation> download);
    void AskRetry();
    void DefineEnterInvokables();
    void SetEnterInteractable(bool interactable);
    /// After a failure: the button again, the pop-up in the wait overlay's place.
    void FailEnter(const std::string& message);
    void UnloadLoginBackground();

    bool _isAdaFailDownload = false;
    float _downloadSize = 0.0f;
    std::string _strLogContent;
    std::string _strLogHeader;
    std::string _strLogError;
    std::shared_ptr<content::AssetBundle> _bundle;
    engine::Handle<engine::GameObject> _bundleTemp;
    engine::WaitForSeconds _wait01f{0.1f};
    std::vector<content::ResourceLocation> _locDownload;
};

/// The download panel, the retry and comic buttons and the built-in login
/// background of the login scene under `root`, wired to `downloader`.
void BuildAssetDownloaderView(AssetDownloader& downloader, engine::Transform* root);
