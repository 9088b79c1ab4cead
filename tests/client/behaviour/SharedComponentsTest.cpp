// The shared UI components the screens carry: scroll hints, tabs, the input
// highlighter, self-removal, the sound on appearance, the orientation scale,
// the id and name with copy, and the common button actions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/behaviour/ArrowDetail.hpp"
#include "client/behaviour/ArrowDetailDouble.hpp"
#include "client/behaviour/DestroySelf.hpp"
#include "client/behaviour/FunctionalBehaviourButton.hpp"
#include "client/behaviour/InputFieldColorChanger.hpp"
#include "client/behaviour/PanelTabControler.hpp"
#include "client/behaviour/PlayAudioOnStart.hpp"
#include "client/behaviour/PlayerIdDisplayerAndCopy.hpp"
#include "client/behaviour/PlayerNameDisplayerAndCopy.hpp"
#include "client/behaviour/ScalerBaseOrientation.hpp"
#include "client/behaviour/TextUIValueInitializer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Application.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/client/behaviour/BehaviourFixture.hpp"

using audio::AudioOperation;
using audio::AudioRecorder;
using engine::GameObject;

namespace {

class SharedComponentsTest : public behaviour_test::BehaviourFixture {
protected:
    SharedComponentsTest() { canvas = ui::CreateCanvas("CanvasMenu"); }
    // Counts only the click started with Play on the first effects channel. The reward sound below
    // is recorded as PlayOneShot and is counted separately.
    static int Clicks() { return AudioRecorder::Count(AudioOperation::Play, "sfx_click", "AudioSFX1"); }
    GameObject* Panel(const std::string& name, bool active = true) {
        return ui::CreateUIObject(name, canvas->transform(), {.active = active});
    }
    // A component added to an inactive object, wired, then shown: as a template wakes it.
    template <class T, class Wire>
    T* Wired(GameObject* go, Wire wire) {
        // The object is switched off before the component is added, so the component's first
        // activation comes after `wire` has filled its fields. Added to an active object, it could
        // wake with empty references.
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        wire(*c);
        go->SetActive(true);
        return c;
    }

    ui::Canvas* canvas = nullptr;
};

TEST_F(SharedComponentsTest, ScrollArrowsFollowTheScrollPositionAgainstTheirLimits) {
    GameObject* down = Panel("ArrowDown");
    auto* arrow = GameObject::Create("Hint")->AddComponent<ArrowDetail>();
    arrow->objArrow = down;
    arrow->yPosLimit = 0.1f;
    // The vertical hint shows only while y is strictly above the limit: 0.1 against 0.1 hides it,
    // 0.5 shows it.
    arrow->OnChangeRect({0.9f, 0.1f});
    EXPECT_FALSE(down->activeSelf()) << "at the limit: hidden";
    arrow->OnChangeRect({0.0f, 0.5f});
    EXPECT_TRUE(down->activeSelf());
    // The same limit field serves both axes. Here x = 0.05 is under 0.1 and hides the arrow, while
    // y = 0.9 would have shown it.
    arrow->OnChangeRectX({0.05f, 0.9f});
    EXPECT_FALSE(down->activeSelf()) << "the x variant reads x";

    GameObject* left = Panel("ArrowLeft");
    GameObject* right = Panel("ArrowRight");
    auto* both = GameObject::Create("HintDouble")->AddComponent<ArrowDetailDouble>();
    both->objArrowLeft = left;
    both->leftLimit = 0.05f;
    both->objArrowRight = right;
    both->rightLimit = 0.95f;
    struct Case {
        float x;
        bool left, right;
    };
    // The two limits are not symmetrical. The left arrow needs x above 0.05, so it is hidden at
    // exactly 0.05; the right arrow stays up to and including 0.95 and is gone at 1.0.
    for (const Case& c : {Case{0.0f, false, true}, Case{0.05f, false, true}, Case{0.5f, true, true},
                          Case{0.95f, true, true}, Case{1.0f, true, false}}) {
        both->OnChangeRect({c.x, 0.0f});
        EXPECT_EQ(left->activeSelf(), c.left) << c.x;
        EXPECT_EQ(right->activeSelf(), c.right) << c.x;
    }
}

TEST_F(SharedComponentsTest, OpeningATabShowsItsPanelAndOnLookAndAHiddenBarReturnsToTheFirstTab) {
    GameObject* bar = Panel("TabBar");
    std::vector<engine::Handle<GameObject>> buttons, panels;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = ui::CreateUIObject("Tab" + std::to_string(i), bar->transform());
        ui::CreateUIObject("Off", tab->transform());
        ui::CreateUIObject("On", tab->transform());
        buttons.emplace_back(tab);
        // The panels are children of the bar, so hiding the bar hides them in the hierarchy too.
        // The checks below use activeSelf to read each panel's own state regardless of that.
        panels.emplace_back(ui::CreateUIObject("Panel" + std::to_string(i), bar->transform()));
    }
    auto* tabs = Wired<PanelTabControler>(bar, [&](PanelTabControler& t) {
        t.buttonTabs = buttons;
        t.panelTabs = panels;
    });
    Step();
    ASSERT_EQ(tabs->_tabSize, 3);
    // Checks all three tabs, not just the opened one: for open = 2, tabs 0 and 1 must show "Off"
    // with their panels hidden, and tab 2 must show "On" with its panel visible.
    auto expectOpen = [&](int open) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->transform()->Find("On")->gameObject()->activeSelf(), i == open) << i;
            EXPECT_EQ(buttons[i]->transform()->Find("Off")->gameObject()->activeSelf(), i != open) << i;
            EXPECT_EQ(panels[i]->activeSelf(), i == open) << i;
        }
    };
    tabs->BtnAction_OpenTab(2);
    expectOpen(2);
    EXPECT_EQ(Clicks(), 1);
    bar->SetActive(false);
    // The count is read before the bar is shown again, which pins the reset to the moment of
    // hiding. Code that relies on the tab position must expect one extra click sound from it.
    EXPECT_EQ(Clicks(), 2) << "hiding the bar opens the first tab, with the click";
    bar->SetActive(true);
    expectOpen(0);
}

TEST_F(SharedComponentsTest, TheInputHighlighterColoursByContentAndMovesTheFormOnSelection) {
    const engine::Color grey = engine::Color::FromBytes(150, 150, 150), blue = engine::Color::FromBytes(40, 110, 220);
    GameObject* form = Panel("FormPhone");
    ui::Image* background = ui::CreateImage("Background", form->transform(), {.anchoredPosition = {0, 100}, .sizeDelta = {400, 80}});
    ui::Text* title = ui::CreateText("TxtTitle", form->transform(), {.anchoredPosition = {0, 160}}, {.text = "Nomor HP"});
    ui::Image* box = ui::CreateImage("InputPhone", form->transform(), {.anchoredPosition = {0, 100}, .sizeDelta = {380, 70}});
    auto* input = box->gameObject()->AddComponent<ui::InputField>();
    input->textComponent = ui::CreateText("Text", box->transform(), ui::RectSpec::Stretch(), {});
    // The changer sits on the same object as the input field, and the field is not among the
    // values wired here; the check on `_inputField` after the first step shows that the component
    // finds it by itself.
    auto* changer = Wired<InputFieldColorChanger>(box->gameObject(), [&](InputFieldColorChanger& c) {
        c.panelTransform = ui::RectTransform::Of(form);
        c.imgBackground = background;
        c.txtTitle = title;
        c.defaultColor = grey;
        c.activeColor = blue;
    });
    // Bound in the form's template, with its y positions.
    input->onValueChanged.AddPersistentListener([changer](const std::string& t) { changer->OnChangeInput(t); });
    input->onEndEdit.AddPersistentListener([changer](const std::string& t) { changer->OnEndEdit(t); });
    // The two numbers are the y positions the form takes: 240 while the field is selected, 0 once
    // it is not. They come from the binding, so another form can use others without touching the
    // component.
    input->onSelect.AddPersistentListener([changer](const std::string&) { changer->OnSelectInput(240); });
    input->onDeselect.AddPersistentListener([changer](const std::string&) { changer->OnDeselectInput(0); });
    Step();
    EXPECT_EQ(changer->_inputField.Get(), input);
    EXPECT_EQ(background->color, grey) << "empty on start";
    EXPECT_EQ(title->color, grey);

    ASSERT_TRUE(Type("CanvasMenu/FormPhone/InputPhone", "0812"));
    EXPECT_EQ(background->color, blue);
    EXPECT_EQ(title->color, blue);
    // Typing selects the field as well as filling it, so the form has moved from y = 0 to y = 240
    // by now.
    EXPECT_EQ(ui::RectTransform::Of(form)->anchoredPosition, (engine::Vector2{0, 240}));
    // Clearing the selection fires the deselect binding, which puts the form back at y = 0
    // although the field still holds "0812"; position follows selection, not content.
    ui::EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_EQ(ui::RectTransform::Of(form)->anchoredPosition, (engine::Vector2{0, 0}));
    // Emptying the text runs the value binding with an empty string, and that alone returns the
    // colours to the default.
    input->SetText("");
    EXPECT_EQ(background->color, grey);

    // A press alone lights it up.
    ui::EventSystem::current()->PointerDown(5, ui::RectTransform::Of(box->gameObject())->ScreenRect().center());
    // The field is still empty at this point, so the blue can only come from the press. This keeps
    // the press apart from the content rule tested above.
    EXPECT_EQ(title->color, blue);
    // Releases the same pointer id, 5, so that no press is left open in the event system.
    ui::EventSystem::current()->PointerUp(5, ui::RectTransform::Of(box->gameObject())->ScreenRect().center());
}

TEST_F(SharedComponentsTest, SelfRemovalDestroysOrReleasesAfterItsDuration) {
    GameObject* toast = Panel("Toast", false);
    // The duration is set while the object is inactive, before the component's first activation,
    // so the countdown cannot start from another value.
    toast->AddComponent<DestroySelf>()->_duration = 0.5f;
    toast->SetActive(true);
    engine::Handle<GameObject> plain(toast);
    content::TemplateCatalog::Main().RegisterTemplate("prfTest_toast", engine::Prefab("Toast", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("ToastFromContent", parent);
        auto* self = go->AddComponent<DestroySelf>();
        self->_duration = 0.5f;
        // This flag chooses how the object goes away: with it the instance is released to the
        // catalogue, without it the object is simply destroyed. An instance destroyed without a
        // release would leave the catalogue's live count wrong.
        self->IsFromAddressable = true;
        return go;
    }));
    content::TemplateCatalog::Main().InstantiateAsync("prfTest_toast");
    Step();
    // 0.45 s falls short of the 0.5 s duration, so both objects must still exist; the further 0.1
    // s brings the total past 0.5 and ends both.
    RunFor(0.45);
    EXPECT_TRUE(plain);
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 0u);
    RunFor(0.1);
    // The handle does not keep the object alive; it turns false once its object is destroyed,
    // which makes it usable for this check where a raw pointer would dangle.
    EXPECT_FALSE(plain);
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 1u) << "the catalogue's instance is given back to it";
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), 0u);
}

TEST_F(SharedComponentsTest, TheSoundOnAppearancePlaysOnTheChannelOfItsSourceCode) {
    struct Case {
        int sourceCode;
        const char* channel;
    };
    // Codes 1, 2 and 3 name the channel of the same number. The values on either side, 0 and 4,
    // fall back to the first channel instead of staying silent.
    for (const Case& c : {Case{0, "AudioSFX1"}, Case{1, "AudioSFX1"}, Case{2, "AudioSFX2"}, Case{3, "AudioSFX3"},
                          Case{4, "AudioSFX1"}}) {
        // Objects of earlier rounds stay in the scene, so the record is cleared to let each case
        // count only its own sounds.
        AudioRecorder::Clear();
        GameObject* go = Panel("Reward", false);
        auto* sound = go->AddComponent<PlayAudioOnStart>();
        sound->clipSFX = audio::AudioClip::Create("sfx_reward", 0.5f);
        sound->sourceCode = c.sourceCode;
        // Shown, hidden and shown again gives two appearances and so two plays: the sound belongs
        // to each activation, not just to the first.
        go->SetActive(true);
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_reward", c.channel), 2) << c.sourceCode;
        // Counting without a channel must also give 2, which rules out a further copy of the sound
        // on some other channel.
        EXPECT_EQ(AudioRecorder::Count(AudioOperation::PlayOneShot, "sfx_reward"), 2) << c.sourceCode;
    }
}

TEST_F(SharedComponentsTest, TheOrientationScaleFollowsTheMatchOrientation) {
    for (bool portrait : {true, false}) {
        // The orientation is set before the scaler is created and stepped, because the scale is
        // settled by the end of that first step. Each round uses a new object for the same reason.
        TemporaryData::eventPropertyOnScore.isPortrait = portrait;
        auto* scaler = GameObject::Create("Board")->AddComponent<ScalerBaseOrientation>();
        scaler->portraitValue = 0.8f;
        scaler->landscapeValue = 1.25f;
        Step();
        const float v = portrait ? 0.8f : 1.25f;
        // One value goes to all three axes: 0.8 in portrait, 1.25 in landscape.
        EXPECT_EQ(scaler->transform()->localScale, engine::Vector3(v, v, v));
    }
}

TEST_F(SharedComponentsTest, TheIdAndNameShowAndCopyToTheClipboardWithANotice) {
    DataCenter::playerInfo.playfabID = "7F3A9C21B0";
    DataCenter::playerInfo.playerDisplayName = "Budi Santoso";
    ui::Text* idText = ui::CreateText("TxtId", canvas->transform(), {}, {});
    ui::Text* nameText = ui::CreateText("TxtName", canvas->transform(), {}, {});
    auto* id = GameObject::Create("IdCopy")->AddComponent<PlayerIdDisplayerAndCopy>();
    id->textId = idText;
    auto* name = GameObject::Create("NameCopy")->AddComponent<PlayerNameDisplayerAndCopy>();
    name->textId = nameText;
    // The player data is in place before this step, in which both components fill their labels.
    Step();
    EXPECT_EQ(idText->text, "ID : 7F3A9C21B0");
    EXPECT_EQ(nameText->text, "Budi Santoso");

    id->BtnActionCopyCode();
    // The label carries the prefix "ID : " but the clipboard gets the bare id. Copying the label's
    // text instead would put the prefix into whatever the player pastes it into.
    EXPECT_EQ(services::Clipboard::GetText(), "7F3A9C21B0");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(global->txtMessagePortraitClose->text, "ID berhasil disalin ke papan klip.");
    name->BtnActionCopyCode();
    EXPECT_EQ(services::Clipboard::GetText(), "Budi Santoso");
    // Both notices use the same message text, so the second copy replaces the first notice.
    EXPECT_EQ(global->txtMessagePortraitClose->text, "Nama berhasil disalin ke papan klip.");
    EXPECT_TRUE(global->popUpCanvas->activeSelf());

    // The raffle-key detail sets its label the same plain way.
    auto* value = GameObject::Create("KeyValue")->AddComponent<TextUIValueInitializer>();
    value->txtValue = nameText;
    value->SetText("x3");
    EXPECT_EQ(nameText->text, "x3");
}

TEST_F(SharedComponentsTest, TheCommonButtonActionsClickFirst) {
    GameObject* panel = Panel("PanelInfo");
    auto* actions = panel->AddComponent<FunctionalBehaviourButton>();
    actions->BtnAction_PlaySFX();
    // From here the click count runs through the whole test: play 1, empty address 2, real address
    // 3, hide 4, destroy 5, close 6. An action that clicked twice or not at all would shift every
    // later count.
    EXPECT_EQ(Clicks(), 1);
    actions->BtnAction_OpenURL("");
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty()) << "an empty address only clicks";
    actions->BtnAction_OpenURL("https://zelto.id/syarat");
    EXPECT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{"https://zelto.id/syarat"}));
    actions->BtnAction_Hide();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Clicks(), 4);

    // A handle is kept because the panel is gone after the next step, and a raw pointer could not
    // be tested then.
    engine::Handle<GameObject> destroyed(Panel("PanelDestroy"));
    destroyed->AddComponent<FunctionalBehaviourButton>()->BtnAction_Destroy();
    Step();
    EXPECT_FALSE(destroyed);

    content::TemplateCatalog::Main().RegisterTemplate("prfTest_info", engine::Prefab("Info", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("InfoFromContent", parent);
        go->AddComponent<FunctionalBehaviourButton>();
        return go;
    }));
    content::TemplateCatalog::Main().InstantiateAsync("prfTest_info");
    Step();
    auto* fromContent = GameObject::Find("InfoFromContent")->GetComponent<FunctionalBehaviourButton>();
    // Unlike the self-removal component, this one was given no flag for a catalogue instance;
    // closing goes through the catalogue, which counts one release, and the object has left the
    // scene after the step.
    fromContent->BtnAction_Tutup();
    Step();
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), 1u);
    EXPECT_EQ(GameObject::Find("InfoFromContent"), nullptr);
    EXPECT_EQ(Clicks(), 6);
}

} // namespace
