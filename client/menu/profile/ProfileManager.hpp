#pragma once
// The profile screen: the own id (copyable), name, avatar and frame, the tier
// pop-up, and the avatar-and-frame editor and the settings panel (each
// created on first use, then kept), the FAQ
// panel (a new one each press) and the privacy policy. One busy flag keeps a
// second creation from starting while one runs.
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class RawImage;
class ScrollRect;
class Text;
} // namespace ui

class ProfileManager : public engine::Component {
public:
    engine::Handle<ui::Text> txtNama, txtID;
    engine::Handle<ui::ScrollRect> scrolRect;
    engine::Handle<engine::Transform> parentContent;  // where the tier pop-up goes
    engine::Handle<ui::RawImage> rawImage;
    engine::Handle<ui::Image> frameProfile;
    std::string refPanelFAQ, refSetting, refCostumeProfile;  // template keys
    engine::Handle<engine::GameObject> redNotifPersonalize;   // red dot on the editor's button

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Redraws the own avatar and frame.
    void RefreshProfileUI();
    void BtnAction_SimpanKode();
    void BtnAction_CustomProfile();
    void BtnAction_OpenSetting();
    void BtnAction_FAQ();
    void BtnAction_Privacy();
    void BtnAction_Kembali();

private:
    /// Shows the panel kept in `slot`, or creates it from `key` first.
    void OpenKeptPanel(const std::string& key, engine::Handle<engine::GameObject> ProfileManager::*slot);

    engine::Handle<engine::GameObject> _panelSetting, _panelCustomProfile;
    bool _flag = true;  // no panel creation under way
    VoidDelegateNoparam::Handle _refreshHandle = 0;
};
