#pragma once
// The settings panel: the sound-effect and music volumes, applied at once and
// stored on save, and the score and jackpot effects of the matches. Volumes
// moved without saving stay for the run; the stored ones come back at the
// next start. The profile canvas creates it (by key) and shows it again.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Slider;
class Toggle;
} // namespace ui

class SettingManager : public engine::Component {
public:
    engine::Handle<ui::Slider> sliderSFX, sliderMusic;
    engine::Handle<engine::GameObject> iconSFXOn, iconSFXOff, iconMusicOn, iconMusicOff;
    engine::Handle<ui::Toggle> toggleEffectScore, toggleEffectJackpot;
    engine::Handle<engine::GameObject> imgEffectScoreOff, imgEffectJackpotOff;

    void OnEnable() override;

    void onChangeSFX(float value);
    void onChangeMusic(float value);
    void OnChangeToggleEffectScore(bool value);
    void OnChangeToggleEffectJackpot(bool value);
    void BtnAction_PlaySFX();
    void BtnAction_Simpan();
    void BtnAction_Kembali();
};
