/*
 * Loads the stored volumes and the two effect flags into the panel's controls whenever it is
 * enabled, and writes them to the device settings on save. Slider changes reach GlobalScriptScene
 * at once, while a toggle change only switches an overlay image until BtnAction_Simpan copies it
 * into TemporaryData. OnEnable hides the profile canvas, and BtnAction_Kembali shows it again as
 * it hides this panel.
 */
#include "client/menu/setting/SettingManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using CV = CONSTANT_VARIABLE;

// The pair is exclusive, with the border at zero: 0.0 shows the off icon, 0.01 already shows the
// on icon.
void ShowIcons(engine::Handle<engine::GameObject>& on, engine::Handle<engine::GameObject>& off, float value) {
    if (on) on->SetActive(value > 0.0f);
    if (off) off->SetActive(value <= 0.0f);
}

// A missing key means full volume, 1.0. The test is on the key and not on the value, so a stored 0
// stays mute.
float StoredVolume(const char* key) {
    auto& settings = storage::SettingsStore::Device();
    return settings.HasKey(key) ? settings.GetFloat(key) : 1.0f;
}

engine::GameObject* ProfileCanvas() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    return connector ? connector->CanvasProfile.Get() : nullptr;
}

} // namespace

void SettingManager::OnEnable() {
    if (engine::GameObject* profile = ProfileCanvas()) profile->SetActive(false);
    const float sfx = StoredVolume(CV::pref_volSFX), music = StoredVolume(CV::pref_volMusic);
    // The controls are filled without notifying, so loading does not run the change handlers; the
    // icons and overlays are therefore refreshed by hand below.
    if (sliderSFX) sliderSFX->SetValueWithoutNotify(sfx);
    if (sliderMusic) sliderMusic->SetValueWithoutNotify(music);
    // The slider's own value decides the icon, so the two agree; the stored value stands in when
    // there is no slider.
    ShowIcons(iconSFXOn, iconSFXOff, sliderSFX ? sliderSFX->value() : sfx);
    ShowIcons(iconMusicOn, iconMusicOff, sliderMusic ? sliderMusic->value() : music);
    if (toggleEffectScore) toggleEffectScore->SetIsOnWithoutNotify(TemporaryData::useEffectGameScore);
    if (toggleEffectJackpot) toggleEffectJackpot->SetIsOnWithoutNotify(TemporaryData::useEffectJackpot);
    OnChangeToggleEffectScore(TemporaryData::useEffectGameScore);
    OnChangeToggleEffectJackpot(TemporaryData::useEffectJackpot);
}

void SettingManager::onChangeSFX(float value) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetVolumeSFX(value);
    ShowIcons(iconSFXOn, iconSFXOff, value);
}

void SettingManager::onChangeMusic(float value) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetVolumeMusic(value);
    ShowIcons(iconMusicOn, iconMusicOff, value);
}

void SettingManager::OnChangeToggleEffectScore(bool value) {
    if (imgEffectScoreOff) imgEffectScoreOff->SetActive(!value);
}

void SettingManager::OnChangeToggleEffectJackpot(bool value) {
    if (imgEffectJackpotOff) imgEffectJackpotOff->SetActive(!value);
}

// Plays the click as a sample of the current effect volume, which onChangeSFX has already applied
// while the slider moved.
void SettingManager::BtnAction_PlaySFX() { menu::Click(); }

void SettingManager::BtnAction_Simpan() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) {
        global->ShowPopUpClose("Pengaturan berhasil disimpan.");
        global->SaveVolumeConfig();
    }
    auto& settings = storage::SettingsStore::Device();
    // Without a toggle the current flag is kept and stored again, as 1 or 0.
    TemporaryData::useEffectGameScore = toggleEffectScore ? toggleEffectScore->isOn() : TemporaryData::useEffectGameScore;
    settings.SetInt(CV::pref_confEffGameScore, TemporaryData::useEffectGameScore ? 1 : 0);
    TemporaryData::useEffectJackpot = toggleEffectJackpot ? toggleEffectJackpot->isOn() : TemporaryData::useEffectJackpot;
    settings.SetInt(CV::pref_confEffJackpot, TemporaryData::useEffectJackpot ? 1 : 0);
    settings.Save();
}

void SettingManager::BtnAction_Kembali() {
    menu::Click();
    if (engine::GameObject* profile = ProfileCanvas()) profile->SetActive(true);
    gameObject()->SetActive(false);
}
