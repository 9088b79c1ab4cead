// The settings panel from the home tab: volumes applied at once and stored
// on save, the effect switches, leaving without saving, and the tester panel.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/setting/AddressableVersionTester.hpp"
#include "client/menu/setting/SettingManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"

namespace {

using CV = CONSTANT_VARIABLE;
// The panel stays at this path when it is closed, so tests ask whether it is shown, not whether it
// exists.
constexpr const char* kPanel = "CanvasMenuRoot/CanvasRootParent/PanelSetting";

// The tests read the device's settings store directly and count on finding it without stored
// settings at the start.
class SettingPanelTest : public menu_test::MenuSceneFixture {
protected:
    bool OpenSetting() {
        // Both steps must succeed before the wait: without the menu there is no button to click.
        if (!OpenMenuAndWait() || !Click("CanvasMainMenuEvent/MainScroll/Content/BtnSetting")) return false;
        return RunUntil([] { return Shown(kPanel); }, 100);
    }
    // Has no null check, so it may be called once OpenSetting has succeeded.
    static SettingManager* Panel() { return Find(kPanel)->GetComponent<SettingManager>(); }
    static storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
};

TEST_F(SettingPanelTest, AFreshDeviceShowsBothVolumesFullAndTheEffectsAsLoaded) {
    // Set before the panel opens, since that is when it reads them. The two values differ, so
    // mixed-up switches would be noticed.
    TemporaryData::useEffectGameScore = true;
    TemporaryData::useEffectJackpot = false;
    ASSERT_TRUE(OpenSetting());
    SettingManager* panel = Panel();
    // With no volume stored, both sliders start at the full value of 1.
    EXPECT_FLOAT_EQ(panel->sliderSFX->value(), 1.0f);
    EXPECT_FLOAT_EQ(panel->sliderMusic->value(), 1.0f);
    EXPECT_TRUE(panel->iconSFXOn->activeSelf());
    EXPECT_FALSE(panel->iconSFXOff->activeSelf());
    EXPECT_TRUE(panel->iconMusicOn->activeSelf());
    EXPECT_TRUE(panel->toggleEffectScore->isOn());
    EXPECT_FALSE(panel->imgEffectScoreOff->activeSelf());
    EXPECT_FALSE(panel->toggleEffectJackpot->isOn());
    EXPECT_TRUE(panel->imgEffectJackpotOff->activeSelf());
}

TEST_F(SettingPanelTest, SavingStoresTheVolumesAndTheEffectSwitches) {
    // Both effects start on, so the single click below turns one off and leaves the other as proof
    // that the switches are saved separately.
    TemporaryData::useEffectGameScore = true;
    TemporaryData::useEffectJackpot = true;
    ASSERT_TRUE(OpenSetting());
    SettingManager* panel = Panel();
    // Setting the slider is enough to change the icon and the audio source; saving matters for the
    // store.
    panel->sliderSFX->SetValue(0.0f);
    EXPECT_TRUE(panel->iconSFXOff->activeSelf()) << "at once";
    EXPECT_FALSE(panel->iconSFXOn->activeSelf());
    EXPECT_FLOAT_EQ(global()->audioSFX1->volume(), 0.0f);
    panel->sliderMusic->SetValue(0.4f);
    ASSERT_TRUE(Click(std::string(kPanel) + "/ToggleEffectScore"));
    EXPECT_TRUE(panel->imgEffectScoreOff->activeSelf());
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnSimpan"));
    EXPECT_EQ(PopUpText(), "Pengaturan berhasil disimpan.");
    EXPECT_FLOAT_EQ(Settings().GetFloat(CV::pref_volSFX), 0.0f);
    EXPECT_NEAR(Settings().GetFloat(CV::pref_volMusic), 0.4f, 1e-6);
    // The switches are stored as whole numbers, 1 for on and 0 for off.
    EXPECT_EQ(Settings().GetInt(CV::pref_confEffGameScore), 0);
    EXPECT_EQ(Settings().GetInt(CV::pref_confEffJackpot), 1);
    // Saving also carries the switches over to the running game's values.
    EXPECT_FALSE(TemporaryData::useEffectGameScore);
    EXPECT_TRUE(TemporaryData::useEffectJackpot);
}

TEST_F(SettingPanelTest, LeavingWithoutSavingKeepsTheVolumeForTheRunButStoresNothing) {
    TemporaryData::useEffectGameScore = true;
    ASSERT_TRUE(OpenSetting());
    SettingManager* panel = Panel();
    // Nothing confirms this value, yet the music source takes it over at once and keeps it after
    // the panel is left.
    panel->sliderMusic->SetValue(0.25f);
    ASSERT_TRUE(Click(std::string(kPanel) + "/ToggleEffectScore"));
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnKembali"));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FLOAT_EQ(global()->audioBGM->volume(), 0.25f);
    // The keys are missing altogether, which is stricter than comparing values that a default
    // could match.
    EXPECT_FALSE(Settings().HasKey(CV::pref_volMusic));
    EXPECT_FALSE(Settings().HasKey(CV::pref_confEffGameScore));
    // The click changed the toggle on the panel; without a save it does not reach the running
    // value.
    EXPECT_TRUE(TemporaryData::useEffectGameScore);
    // Shown again, the panel reads the stored values.
    ASSERT_TRUE(Click("CanvasMainMenuEvent/MainScroll/Content/BtnSetting"));
    // The same panel object is used, as leaving just hid it. The slider is back at 1 because
    // nothing was stored, even though the music was last set to 0.25.
    EXPECT_FLOAT_EQ(panel->sliderMusic->value(), 1.0f);
    EXPECT_TRUE(panel->toggleEffectScore->isOn());
}

TEST_F(SettingPanelTest, TheTesterPanelShowsFromTheTwentiethTapAndStoresOrRemovesTheVersion) {
    ASSERT_TRUE(OpenSetting());
    const std::string tester = std::string(kPanel) + "/AddressableVersionTester";
    // Stops one tap short of the threshold, so that the next tap is the twentieth.
    for (int tap = 1; tap <= 19; ++tap) ASSERT_TRUE(Click(tester + "/BtnTap"));
    EXPECT_FALSE(Shown(tester + "/VersionPanel"));
    ASSERT_TRUE(Click(tester + "/BtnTap"));
    EXPECT_TRUE(Shown(tester + "/VersionPanel"));

    // An empty field stores an empty version.
    ASSERT_TRUE(Click(tester + "/VersionPanel/BtnConfirm"));
    EXPECT_FALSE(Shown(tester + "/VersionPanel"));
    // An empty version counts as a stored one: the key exists. The reset button, in contrast,
    // removes the key.
    ASSERT_TRUE(Settings().HasKey(CV::pref_customAddrerssableVerion));
    EXPECT_EQ(Settings().GetString(CV::pref_customAddrerssableVerion), "");

    // The count is kept when the panel closes, so a single tap is now enough.
    ASSERT_TRUE(Click(tester + "/BtnTap"));
    EXPECT_TRUE(Shown(tester + "/VersionPanel")) << "every later tap shows it too";
    ASSERT_TRUE(Type(tester + "/VersionPanel/InputVersion", "1.0.1"));
    ASSERT_TRUE(Click(tester + "/VersionPanel/BtnConfirm"));
    EXPECT_EQ(Settings().GetString(CV::pref_customAddrerssableVerion), "1.0.1");
    ASSERT_TRUE(Click(tester + "/BtnTap"));
    // The stored 1.0.1 goes away together with its key.
    ASSERT_TRUE(Click(tester + "/VersionPanel/BtnReset"));
    EXPECT_FALSE(Settings().HasKey(CV::pref_customAddrerssableVerion));
}

} // namespace
