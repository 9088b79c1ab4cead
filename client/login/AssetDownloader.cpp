// The content check, the content locations, the asset error log and the
// login background. The enter button is in AssetDownloaderEnter.cpp.
#include "client/login/AssetDownloader.hpp"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginBackgroundTemplate.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

using CV = CONSTANT_VARIABLE;

// These names link Invoke to the methods that the constructor registers with DefineInvokable. Both
// sides must use the same constant, or a delayed call has no method to run.
constexpr const char* kShowButtonEnterGame = "ShowButtonEnterGame";
constexpr const char* kOnCancelDownload = "OnCancelDownload";
constexpr const char* kOnFailCancel = "OnFailCancel";
constexpr const char* kGameLabel = "lb_globalGameAsset";
constexpr const char* kMenuLabel = "lb_globalMenuAsset";
constexpr const char* kUpDownLabel = "lb_upDownContent";
constexpr const char* kMainCanvasTag = "tag_mainCanvasGame";
constexpr const char* kDashes = "---------------------\n";
// 1024 * 1024, so 1572864 bytes become 1.5 and are shown as "1.50".
constexpr float kBytesPerMB = 1048576.0f;

storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
content::ContentCatalog& Catalog() { return content::ContentCatalog::Main(); }
// The default of 0 stands for a device that has stored no version yet; Start uses it to decide
// whether to load a background.
int StoredBundleVersion() { return Settings().GetInt(CV::pref_assetBundleVersion, 0); }
// Tests for a difference, not for a higher number, so going from 7 back to 6 also counts as a
// change. It turns false once EnumDownloadAsset has stored the server's number.
bool BundleVersionChanged() { return StoredBundleVersion() != DataCenter::Config().versiAssetBundle; }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetText(const engine::Handle<ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void PopUp(const std::string& message) {
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
}

// The locations of `label`, each stored in the member of its key; other keys are
// skipped and a later location of a key replaces an earlier one. Our locations
// are plain values, so the list is given back once read.
engine::Routine ResolveLabel(const char* label, const std::vector<AddressLocationGame::Slot>* gameSlots,
                             const std::vector<AddressLocationMenu::Slot>* menuSlots) {
    auto locations = Catalog().LoadResourceLocationsAsync(label);
    co_await engine::WaitForAsync(locations);
    // A failed lookup is logged and leaves the slots as they were, and the routine still ends
    // normally, so LoadLocationRes carries on with the next label.
    if (locations->Status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Warning(fmt::format("The locations of \"{}\" cannot be resolved: {}", label, locations->Error()));
    } else {
        for (const content::ResourceLocation& location : locations->Result()) {
            // Either list may be null and is then skipped; LoadLocationRes passes one list per
            // label. The assignment goes through slot.field, which writes straight into the member
            // the slot points to.
            if (gameSlots)
                for (const auto& slot : *gameSlots)
                    if (location.primaryKey == slot.key) *slot.field = location;
            if (menuSlots)
                for (const auto& slot : *menuSlots)
                    if (location.primaryKey == slot.key) *slot.field = location;
        }
    }
    Catalog().Release(locations);
}

} // namespace

AssetDownloader::AssetDownloader() {
    DefineInvokable(kShowButtonEnterGame, [this] { ShowButtonEnterGame(); });
    DefineInvokable(kOnCancelDownload, [this] { OnCancelDownload(); });
    DefineInvokable(kOnFailCancel, [this] { OnFailCancel(); });
    DefineEnterInvokables();
}

AssetDownloader::~AssetDownloader() = default;

void AssetDownloader::Start() {
    _strLogContent.clear();
    _strLogHeader.clear();
    _strLogError.clear();
    // With a stored version the background is loaded at once, before the content check. Without
    // one the built-in background stays until EnumDownloadAsset has stored a version.
    if (StoredBundleVersion() != 0) StartCoroutine(LoadLoginBackground());
}

// Formats through whole hundredths, with halves rounded away from zero: 2.125 gives 212.5, then
// 213, and prints "2.13".
std::string AssetDownloader::FormatSize(float megabytes) {
    // A float times 100 is exact in a double, so the tie test sees the true value.
    const double cents = std::round(static_cast<double>(megabytes) * 100.0);
    // The sign is printed separately because integer division loses it: -0.25 gives 25 hundredths,
    // and 25 / 100 is 0, so "-0.25" needs its own minus. A value that rounds to zero prints
    // without one.
    const long long whole = std::llabs(static_cast<long long>(cents));
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", whole / 100, whole % 100);
}

// Turns a fraction from 0 to 1 into a whole percentage between the two label parts, so 0.42 shows
// as 42.
std::string AssetDownloader::PercentText(float fraction) const {
    return _strDownloadDepan + std::to_string(engine::Mathf::RoundToInt(fraction * 100.0f)) + _strDownloadBelakang;
}

void AssetDownloader::SetStatus(const std::string& status) { SetText(txtInfoStatus, status); }

// Replaces the error log instead of adding to it. The new text opens with the download mode and
// the bundle address, so each report tells which setup its errors belong to.
void AssetDownloader::ResetErrorLog() {
    _strLogError = fmt::format("{} [{}]", DataCenter::Config().isPartialDownload ? "True" : "False", TemporaryData::bundleURL);
}

// Adds to the stored log and redraws all of it. Text that was appended to _strLogContent directly,
// as ApplyOutcome does, therefore appears with the next call.
void AssetDownloader::UpdateLogDownload(const std::string& text) {
    _strLogContent += text;
    SetText(txtInfoLogDownload, _strLogContent);
}

// ---- the check -----------------------------------------------------------------

void AssetDownloader::StartCheckAssetBundle() {
    // A version stored on the device replaces the one in TemporaryData. This must come before
    // InitializeAsync, which receives the version, and the log header later prints the same value.
    if (Settings().HasKey(CV::pref_customAddrerssableVerion))
        TemporaryData::bundleVersion = Settings().GetString(CV::pref_customAddrerssableVerion);
    engine::Log::Debug("Assetbundle Version = " + TemporaryData::bundleVersion);
    ResetErrorLog();
    _strLogHeader.clear();
    // The retry button is hidden and disabled while a check runs, so the player cannot start a
    // second one from it. OnCatalogInitialized brings it back on failure, and OnCancelDownload
    // when the player declines.
    if (btnCobaLagi) {
        btnCobaLagi->interactable = false;
        btnCobaLagi->gameObject()->SetActive(false);
    }
    auto init = Catalog().InitializeAsync(TemporaryData::bundleURL, TemporaryData::bundleVersion);
    SetStatus("Memeriksa aset permainan ...");
    engine::Handle<AssetDownloader> self(this);
    init->OnCompleted([self](engine::AsyncOperation& op) {
        // Status and error are copied out before the operation is released. The release stands
        // outside the handle test, so the operation is given back even if this component was
        // destroyed meanwhile.
        const bool succeeded = op.Status() == engine::AsyncStatus::Succeeded;
        const std::string error = op.Error();
        Catalog().Release(op.shared_from_this());
        if (self) self->OnCatalogInitialized(succeeded, error);
    });
}

// The check forks here. A failure ends it and returns the retry button; a success writes the
// version lines and goes on to measure the download.
void AssetDownloader::OnCatalogInitialized(bool succeeded, const std::string& error) {
    if (!succeeded) {
        // The player sees the status; the reason goes to the log.
        engine::Log::Warning("The content catalogue cannot be initialised: " + error);
        PopUp("Inisialisasi asset gagal : Failed");
        if (btnCobaLagi) {
            btnCobaLagi->interactable = true;
            btnCobaLagi->gameObject()->SetActive(true);
        }
        return;
    }
    _strLogHeader += fmt::format("Versi Asset : {} - [{}]\n", TemporaryData::bundleVersion, TemporaryData::urlIndex);
    _strLogHeader += fmt::format("Versi Bundle Server : {}\n", DataCenter::Config().versiAssetBundle);
    // Read now, before EnumDownloadAsset overwrites the setting, so the header shows the version
    // the device had before the update.
    _strLogHeader += fmt::format("Versi Bundle Client : {}\n", StoredBundleVersion());
    StartCoroutine(EnumGetDownloadSizeResloc());
}

// Lists the content, measures it and then either asks the player or goes straight to
// LoadLocationRes. The list stays in _locDownload, because the download passes and a later retry
// work from it.
engine::Routine AssetDownloader::EnumGetDownloadSizeResloc() {
    auto locations = Catalog().LoadResourceLocationsAsync(kDownloadLabel);
    co_await engine::WaitForAsync(locations);
    _locDownload = locations->Status() == engine::AsyncStatus::Succeeded ? locations->Result()
                                                                          : std::vector<content::ResourceLocation>{};
    if (locations->Status() != engine::AsyncStatus::Succeeded)
        engine::Log::Warning("The content to download cannot be listed: " + locations->Error());
    Catalog().Release(locations);
    _downloadSize = 0.0f;

    auto size = Catalog().GetDownloadSizeAsync(_locDownload);
    co_await engine::WaitForAsync(size);
    const int64_t bytes = size->Status() == engine::AsyncStatus::Succeeded ? size->Result() : 0;
    Catalog().Release(size);
    _downloadSize = static_cast<float>(bytes) / kBytesPerMB;
    // The login background comes through AssetBundleLoader, not the catalogue, so the size query
    // does not include it. Its share is added by hand while the bundle version differs.
    if (BundleVersionChanged()) _downloadSize += kLoginBackgroundMB;

    if (_downloadSize > 0.0f) {
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
        _strLogHeader += "Total ukuran asset : " + FormatSize(_downloadSize) + " MB\n";
        _strLogHeader += kDashes;
        // Both answers arrive later, so they go through a handle. Yes starts the download passes;
        // no waits half a second before OnCancelDownload opens its own pop-up.
        if (GlobalScriptScene* global = Global()) {
            engine::Handle<AssetDownloader> self(this);
            global->ShowPopUpYesNo(
                "Ada pembaruan aset sebesar \n[" + FormatSize(_downloadSize) + " MB],\ningin mengunduh sekarang?",
                [self] {
                    if (self) self->StartCoroutine(self->EnumDownloadAsset());
                },
                [self] {
                    if (self) self->Invoke(kOnCancelDownload, 0.5f);
                });
        }
    } else {
        _strLogHeader += "Semua aset telah diperbarui.\n";
        _strLogHeader += kDashes;
        SetActive(panelDownload, false);
        StartCoroutine(LoadLocationRes());
    }
    // Set after the branches, since each of them appends its size or up-to-date line to the
    // header.
    SetText(txtInfoLogDownloadHeader, _strLogHeader);
    if (DataCenter::Config().showComic) SetActive(objKomikButton, true);
}

// Declining the first download stops the flow: no locations are loaded and no enter button is
// scheduled. The player gets the retry button instead.
void AssetDownloader::OnCancelDownload() {
    PopUp("Kamu tidak dapat masuk ke game jika aset belum diunduh.");
    if (btnCobaLagi) {
        btnCobaLagi->interactable = true;
        btnCobaLagi->gameObject()->SetActive(true);
    }
}

// Unlike OnCancelDownload, declining after failed passes still leads on to LoadLocationRes, with a
// warning that some assets have problems.
void AssetDownloader::OnFailCancel() {
    PopUp("Terdapat beberapa aset yang bermasalah,kemungkinan permainan tidak akan berjalan dengan baik.");
    SetActive(panelDownload, false);
    StartCoroutine(LoadLocationRes());
}

// ---- the passes ----------------------------------------------------------------

void AssetDownloader::ShowProgress(float fraction) {
    if (imgDownloadPercent) imgDownloadPercent->SetFillAmount(fraction);
    SetText(txtDownloadPercent, PercentText(fraction));
}

// Polls once per frame until the operation is done, whether it succeeded or failed. The shared
// pointer is taken by value, so the operation outlives each suspension. The last frame may show
// less than 100 percent, which is why ApplyOutcome fills the bar itself.
engine::Routine AssetDownloader::FollowDownload(std::shared_ptr<content::DownloadOperation> download) {
    while (!download->IsDone()) {
        ShowProgress(download->PercentComplete());
        co_await engine::WaitForNextFrame();
    }
}

// Records the result of one finished download and must run before the operation is released. An
// empty key stands for the combined download and is logged as "Asset All". One failure marks the
// whole pass as failed, since only the start of a pass clears the flag.
void AssetDownloader::ApplyOutcome(const content::DownloadOperation& download, const std::string& key) {
    if (download.Status() == engine::AsyncStatus::Succeeded) {
        if (imgDownloadPercent) imgDownloadPercent->SetFillAmount(1.0f);
        SetText(txtDownloadPercent, "(100%)");
        UpdateLogDownload(" : BERHASIL diunduh.\n");
        return;
    }
    _isAdaFailDownload = true;
    _strLogContent += " : GAGAL diunduh.\n";
    if (!download.Error().empty()) {
        _strLogError += (key.empty() ? std::string("Asset All") : key) + " : " + download.Error() + "\n";
        UpdateLogDownload("Exception catched.\n");
    } else {
        _strLogError += "Exception Null Reference\n";
        UpdateLogDownload("Exception Null Reference\n");
    }
}

// Updates the login background if its version changed, then downloads the content in up to
// downloadRetry passes. A pass without failures moves on to LoadLocationRes; running out of passes
// asks the player and sends the error log.
engine::Routine AssetDownloader::EnumDownloadAsset() {
    const bool partial = DataCenter::Config().isPartialDownload;
    const size_t n = _locDownload.size();
    if (BundleVersionChanged()) {
        // Stored first: a download cut short does not announce the background again.
        Settings().SetInt(CV::pref_assetBundleVersion, DataCenter::Config().versiAssetBundle);
        Settings().Save();
        SetText(txtAssetSize, _strDlSizeDepan + "1.1 " + _strDlSizeBelakang);
        // In full mode the background is step 1 of 2 and the combined download below is "2/2". In
        // partial mode the counter runs over the listed locations.
        SetText(txtAssetCounter, partial ? fmt::format("1/{}", n) : std::string("1/2"));
        SetActive(panelInfoStatus, false);
        SetActive(panelDownload, true);
        UpdateLogDownload("Memperbarui versi bundle\n");
        co_await engine::WaitForSeconds(0.3f);
        // The loader is asked for the stored version, so the new number has to be in the settings
        // before this call.
        co_await LoadLoginBackground();
    }
    for (int pass = 1;; ++pass) {
        // With downloadRetry = 2, passes 1 and 2 download and pass 3 ends here. A clean pass
        // returns further down, so the branch without a failure is taken only when the limit is
        // below 1 and no pass ran.
        if (pass > DataCenter::Config().downloadRetry) {
            if (_isAdaFailDownload) {
                AskRetry();
                FB_UpdateHistoryLog();
            } else {
                SetActive(panelDownload, false);
                StartCoroutine(LoadLocationRes());
            }
            co_return;
        }
        // Cleared for each pass, so a repair pass that succeeds wipes out the failure of the one
        // before.
        _isAdaFailDownload = false;
        if (partial) {
            for (size_t i = 0; i < n; ++i) {
                const std::string key = _locDownload[i].primaryKey;
                // The size is asked again in each pass, so content that an earlier pass fetched
                // reports 0 bytes and is not downloaded again.
                auto size = Catalog().GetDownloadSizeAsync(key);
                co_await engine::WaitForAsync(size);
                const int64_t bytes = size->Status() == engine::AsyncStatus::Succeeded ? size->Result() : 0;
                if (bytes == 0) {
                    UpdateLogDownload(fmt::format("{}. {} : TELAH diunduh.\n", i + 1, key));
                } else {
                    UpdateLogDownload(fmt::format("{}. {}", i + 1, key));
                    // The panel opens at the first key that has bytes to fetch, so this loop does
                    // not open it when there is nothing to download.
                    if (!IsActive(panelDownload)) {
                        SetActive(panelDownload, true);
                        SetActive(panelInfoStatus, false);
                    }
                    SetText(txtAssetSize, _strDlSizeDepan + FormatSize(static_cast<float>(bytes) / kBytesPerMB) + _strDlSizeBelakang);
                    SetText(txtAssetCounter, fmt::format("{}/{}", i + 1, n));
                    auto download = Catalog().DownloadDependenciesAsync(key);
                    co_await FollowDownload(download);
                    co_await _wait01f;
                    ApplyOutcome(*download, key);
                    Catalog().Release(download);
                    co_await _wait01f;
                }
                Catalog().Release(size);
            }
            co_await _wait01f;
        } else {
            UpdateLogDownload("1. Full resource asset");
            if (!IsActive(panelDownload)) SetActive(panelDownload, true);
            SetText(txtAssetSize, _strDlSizeDepan + FormatSize(_downloadSize) + _strDlSizeBelakang);
            SetText(txtAssetCounter, "2/2");
            // One operation covers the whole list, so progress and outcome are for everything
            // together, and a failure repeats the whole request in the next pass.
            auto download = Catalog().DownloadDependenciesAsync(_locDownload);
            co_await FollowDownload(download);
            co_await _wait01f;
            ApplyOutcome(*download, {});
            Catalog().Release(download);
            co_await _wait01f;
            co_await _wait01f;
        }
        if (!_isAdaFailDownload) {
            SetActive(panelDownload, false);
            StartCoroutine(LoadLocationRes());
            co_return;
        }
        // The content log starts over for the next pass, while the error log keeps the reasons of
        // earlier passes, parted by "***".
        _strLogContent = "Memperbaiki asset yang gagal diunduh.\n";
        _strLogError += "\n***";
    }
}

// Asks whether to run the passes again. Yes starts EnumDownloadAsset anew with the pass count back
// at 1, a fresh error log and the same location list; the background step is skipped, as its
// version is already stored. Without the run-wide object nothing is asked.
void AssetDownloader::AskRetry() {
    GlobalScriptScene* global = Global();
    if (!global) return;
    engine::Handle<AssetDownloader> self(this);
    global->ShowPopUpYesNo(
        "Terdapat beberapa aset gagal diunduh,silahkan coba kembali,pastikan koneksi internet kamu stabil.",
        [self] {
            if (!self) return;
            self->_strLogContent = "Memperbaiki asset yang gagal diunduh.\n";
            self->ResetErrorLog();
            self->StartCoroutine(self->EnumDownloadAsset());
        },
        [self] {
            if (self) self->Invoke(kOnFailCancel, 0.5f);
        });
}

// ---- content locations and the enter buttons -------------------------------------

engine::Routine AssetDownloader::LoadLocationRes() {
    // The up-to-date check, a finished download and a declined retry all lead here. The three
    // labels are resolved one after another, and a failure along the way is logged without holding
    // back the enter buttons.
    SetStatus("Memuat aset permainan ...");
    SetActive(panelInfoStatus, true);
    co_await ResolveLabel(kGameLabel, &AddressLocationGame::Slots(), nullptr);
    co_await ResolveLabel(kMenuLabel, nullptr, &AddressLocationMenu::Slots());
    co_await ResolveLabel(kUpDownLabel, nullptr, &AddressLocationMenu::UpDownSlots());

    // The run-wide icon lookup; without it the reward cells show empty icons.
    if (const auto& location = AddressLocationMenu::locPrefabItemIconReference) {
        auto lookup = content::TemplateCatalog::Main().InstantiateAsync(*location, nullptr);
        co_await engine::WaitForAsync(lookup);
        if (lookup->Status() != engine::AsyncStatus::Succeeded)
            engine::Log::Warning("The icon lookup cannot be created: " + lookup->Error());
    } else {
        engine::Log::Warning("The icon lookup has no content location");
    }

    const float delay = DataCenter::Config().loginEnterDelay;
    engine::GameObject* mainCanvas = engine::GameObject::FindWithTag(kMainCanvasTag);
    // The prompt needs both an empty display name and a canvas with the tag. The wait covers only
    // the creation of the prompt, not the player's answer.
    if (DataCenter::playerInfo.playerDisplayName.empty() && mainCanvas) {
        auto prompt = content::TemplateCatalog::Main().InstantiateAsync(UpdateDisplayName::kLoginTemplateKey,
                                                                        mainCanvas->transform());
        co_await engine::WaitForAsync(prompt);
        if (prompt->Status() != engine::AsyncStatus::Succeeded)
            engine::Log::Warning("The display-name prompt cannot be created: " + prompt->Error());
    }
    Invoke(kShowButtonEnterGame, delay);
}

// Runs by name after loginEnterDelay and replaces the status panel with the enter and
// change-account buttons.
void AssetDownloader::ShowButtonEnterGame() {
    SetActive(panelInfoStatus, false);
    if (btnMasuk) btnMasuk->gameObject()->SetActive(true);
    SetActive(btnGantiAkun, true);
}

// ---- the error log -------------------------------------------------------------

void AssetDownloader::FB_UpdateHistoryLog() {
    const std::string& url = DataCenter::urlDefinition.URL_LogAssetError;
    if (url.empty()) {
        engine::Log::Warning("The asset error log has no address (URL_LogAssetError)");
        return;
    }
    // Designated initialisers must keep the order in which ErrorAssetLog declares its fields, or
    // this does not compile.
    const ErrorAssetLog log{.playerID = DataCenter::playerInfo.playfabID,
                            .logHeader = _strLogHeader,
                            .logContent = _strLogContent,
                            .logError = _strLogError,
                            .updateTime = engine::DeviceClock::Now().ToString("MM/dd/yyyy HH:mm:ss")};
    // The answer and any failure are of no use to the player.
    net::HttpClient::Main().PostJson(url, jsonrecord::ToJsonText(log));
}

// ---- the login background --------------------------------------------------------

void AssetDownloader::UnloadLoginBackground() {
    // The bundle marks whether a background is loaded, so a second call returns here. The instance
    // is held by a handle and may already be gone, hence the separate test.
    if (!_bundle) return;
    _bundle->Unload(true);
    _bundle.reset();
    if (_bundleTemp) engine::GameObject::Destroy(_bundleTemp.Get());
    _bundleTemp.Reset();
}

// Downloads the bundle, then its prefab, and hides the built-in background only once both have
// succeeded, so any failure leaves that one visible and adds a log line. Progress uses the same
// bar as the content download.
engine::Routine AssetDownloader::LoadLoginBackground() {
    if (_bundle) {
        UnloadLoginBackground();
        SetActive(loginBGDefault, true);
    }
    auto& loader = content::AssetBundleLoader::Main();
    std::shared_ptr<content::AssetBundleRequest> request = loader.Request(loader.LoginBackgroundUrl(), StoredBundleVersion());
    while (!request->IsDone()) {
        ShowProgress(request->PercentComplete());
        co_await engine::WaitForNextFrame();
    }
    co_await _wait01f;
    if (request->Status() == engine::AsyncStatus::Succeeded) {
        _bundle = request->Result();
        auto prefab = _bundle->LoadAssetAsync(kLoginBackgroundKey);
        co_await engine::WaitForAsync(prefab);
        // The bundle is tested again because UnloadLoginBackground may have cleared the member
        // while this routine was suspended.
        if (prefab->Status() == engine::AsyncStatus::Succeeded && _bundle) {
            // In the built-in background's place, under the scene's buttons.
            engine::Transform* parent = loginBGDefault ? loginBGDefault->transform()->parent() : nullptr;
            engine::GameObject* shown = prefab->Result().Instantiate(parent);
            // Placed directly after the built-in background: if that has index 0, the new one gets
            // 1 and the siblings behind it move up by one.
            if (shown && loginBGDefault) shown->transform()->SetSiblingIndex(loginBGDefault->transform()->GetSiblingIndex() + 1);
            _bundleTemp = shown;
            SetActive(loginBGDefault, false);
            UpdateLogDownload("Bundle berhasil dimuat.\n");
        } else {
            UpdateLogDownload("Bundle gagal diperbarui : " + prefab->Error());
        }
    } else {
        UpdateLogDownload("Bundle gagal diperbarui : " + request->Error());
    }
    request.reset();
}
