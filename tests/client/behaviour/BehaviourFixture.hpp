#pragma once
// A fresh client run for the shared UI: the run-wide object (sounds, pop-ups),
// a main camera, and a menu-like bar of the four currency counters on a camera
// canvas, each tagged as the fly-in target of its currency.
#include <map>

#include "client/behaviour/CurrencyRewardParticle.hpp"
#include "client/behaviour/CurrencyRewardTemplates.hpp"
#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CURRENCY.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace behaviour_test {

class BehaviourFixture : public testing_support::ClientTest {
protected:
    BehaviourFixture() { global = GlobalScriptScene::Template().Instantiate()->GetComponent<GlobalScriptScene>(); }

    engine::Camera* CreateCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        return go->AddComponent<engine::Camera>();
    }

    // The counters of the currency bar, at the top of the screen.
    void CreateCurrencyBar(engine::Camera* camera, bool countUp) {
        ui::Canvas* canvas = ui::CreateCanvas(
            "CanvasCurrency", nullptr, {.renderMode = ui::RenderMode::ScreenSpaceCamera, .worldCamera = camera});
        canvas->planeDistance = 10.0f;
        float x = -270;
        for (CURRENCY c : {CURRENCY::TS, CURRENCY::TG, CURRENCY::TP, CURRENCY::MC}) {
            ui::Text* text = ui::CreateText("Txt" + ToString(c), canvas->transform(),
                                            {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {x, -60},
                                             .sizeDelta = {160, 60}, .active = false},
                                            {.fontSize = 30});
            text->gameObject()->tag = CurrencyRewardParticle::TargetTag(c);
            auto* counter = text->gameObject()->AddComponent<CurrencyUIDisplayer>();
            counter->txtCurrency = text;
            counter->currencyType = c;
            counter->useEnumeratorSetup = countUp;
            counters[c] = counter;
            text->gameObject()->SetActive(true);  // wired, as a scene's objects are when they wake
            x += 180;
        }
    }

    // What the remote content check resolves at sign-in.
    static void ResolveFlyInLocations() {
        RegisterCurrencyRewardTemplates(content::TemplateCatalog::Main());
        auto at = [](CURRENCY c) {
            const std::string key = CurrencyRewardTemplateKey(c);
            return content::ResourceLocation{key, key, "GameObject"};
        };
        AddressLocationMenu::locPrefabTicketSilver = at(CURRENCY::TS);
        AddressLocationMenu::locPrefabTicketGolden = at(CURRENCY::TG);
        AddressLocationMenu::locPrefabTicketPlatinum = at(CURRENCY::TP);
        AddressLocationMenu::locPrefabZeltoCoin = at(CURRENCY::MC);
    }

    GlobalScriptScene* global = nullptr;
    std::map<CURRENCY, CurrencyUIDisplayer*> counters;
};

} // namespace behaviour_test
