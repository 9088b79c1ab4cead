#pragma once
// The login scene's content step and its enter button. The content check
// itself comes with the remote content; until then StartCheckAssetBundle
// only shows the enter and switch-account buttons after the configured delay.
// The enter button loads the voucher catalogue, initialises a new player with
// the server and leaves for the menu; it does nothing while a rebalance is
// pending, so no player reaches the menu without a tier.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
}

class AssetDownloader : public engine::Component {
public:
    engine::Handle<ui::Button> btnMasuk;
    engine::Handle<engine::GameObject> btnLogout;

    AssetDownloader();

    /// Stand-in for the content check: the buttons appear `loginEnterDelay` seconds later.
    void StartCheckAssetBundle();
    /// The enter button.
    void BtnAction_masukMenu();
    void PF_GetCatalogData();
    void PFInitializeNewPlayer();
    void GotoMenuScene();

private:
    void ShowEnterButtons();
    void SetEnterInteractable(bool interactable);
    /// After a failure: the button again, the pop-up in the wait overlay's place.
    void FailEnter(const std::string& message);
};
