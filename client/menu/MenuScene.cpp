/*
 * Builds a plain menu screen in code and hands the builder to the scene catalogue.
 * RegisterMenuScene registers BuildMenu under the menu scene's name, and BuildMenu reads the
 * signed-in player from DataCenter to fill the texts. They are written once, while the scene is
 * built, so a later change of name or wallet does not reach them from here.
 */
#include "client/menu/MenuScene.hpp"

#include <fmt/format.h>

#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;

void BuildMenu() {
    ui::Canvas* canvas = ui::CreateCanvas("CanvasMenu");
    ui::CreateImage("Background", canvas->transform(), ui::RectSpec::Stretch(), {.color = Color::FromBytes(36, 92, 60)});
    ui::CreateText("TxtTitle", canvas->transform(), {.anchoredPosition = {0, 380}, .sizeDelta = {640, 120}},
                   {.text = "ZELTO", .fontSize = 90});
    const PlayerInfo& player = DataCenter::playerInfo;
    // An empty display name is replaced by ANONIM_NAME, so that the greeting is not left without a
    // name.
    const std::string name = player.playerDisplayName.empty() ? CONSTANT_VARIABLE::ANONIM_NAME : player.playerDisplayName;
    ui::CreateText("TxtWelcome", canvas->transform(), {.anchoredPosition = {0, 200}, .sizeDelta = {640, 80}},
                   {.text = "Halo, " + name + "!", .fontSize = 44});
    const PlayerCurrency& wallet = player.playerCurrency;
    // The three ticket counts are printed as they are; only the coin count goes through
    // GetFormatDecimalNumber.
    ui::CreateText("TxtWallet", canvas->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {640, 160}},
                   {.text = fmt::format("Tiket Silver {0}\nTiket Emas {1}\nTiket Platinum {2}\nZelto Coin {3}",
                                        wallet.GetCurrencyValue(CURRENCY::TS), wallet.GetCurrencyValue(CURRENCY::TG),
                                        wallet.GetCurrencyValue(CURRENCY::TP),
                                        DataCenter::GetFormatDecimalNumber(wallet.GetCurrencyValue(CURRENCY::MC))),
                    .fontSize = 34});
    engine::GameObject::Create("MenuSceneV2Manager")->AddComponent<MenuSceneV2Manager>();
}

} // namespace

void RegisterMenuScene() { content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::MENU_SCENE, BuildMenu); }
