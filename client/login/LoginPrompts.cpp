/*
 * Builds the sign-in prompts as prefabs. Each template function pairs a name with a lambda, and
 * the widgets are made in the lambda, under the parent it is given. The lambdas share MakePrompt
 * for the dimmed canvas, the panel and the two texts, and return the canvas object as the root.
 * The rebalance lambda then adds its manager, an empty text line and a button to the same tree.
 */
#include "client/login/LoginPrompts.hpp"

#include <string>

#include "client/login/RebalanceDataManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using ui::RectSpec;

constexpr int kPromptSortingOrder = 50;  // over the scene, under the pop-ups and the curtain
const Color kPanel = Color::FromBytes(250, 247, 240);
const Color kInk = Color::FromBytes(40, 40, 40);

// Plain pointers into the tree just built, for a template that still has to add to it. The struct
// owns nothing and is dropped once the root object is returned.
struct Prompt {
    ui::Canvas* canvas;
    ui::Image* panel;
};

// A dimmed full-screen canvas (it takes the clicks meant for the scene) with a panel and a message.
Prompt MakePrompt(engine::Transform* parent, std::string name, std::string title, std::string message) {
    ui::Canvas* canvas = ui::CreateCanvas(std::move(name), parent, {.sortingOrder = kPromptSortingOrder});
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {620, 520}}, {.color = kPanel});
    // Positions are offsets inside the 620 by 520 panel. Taken centre to centre, a title at 200
    // with height 70 covers 165 to 235, which stays under the panel's half height of 260.
    ui::CreateText("TxtTitle", panel->transform(), {.anchoredPosition = {0, 200}, .sizeDelta = {560, 70}},
                   {.text = std::move(title), .fontSize = 40, .color = kInk});
    ui::CreateText("TxtMessage", panel->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {560, 180}},
                   {.text = std::move(message), .fontSize = 30, .color = kInk});
    return {canvas, panel};
}

} // namespace

engine::Prefab RebalancePromptTemplate() {
    return engine::Prefab("CanvasRebalance", [](engine::Transform* parent) {
        Prompt prompt = MakePrompt(parent, "CanvasRebalance", "Penyesuaian Akun",
                                   "Akun kamu perlu disesuaikan dengan sistem tier yang baru.");
        auto* manager = prompt.canvas->gameObject()->AddComponent<RebalanceDataManager>();
        // Created without text: the line is handed to the manager, which holds it in txtTimeInfo.
        manager->txtTimeInfo = ui::CreateText("TxtTimeInfo", prompt.panel->transform(),
                                              {.anchoredPosition = {0, -60}, .sizeDelta = {560, 80}},
                                              {.fontSize = 26, .color = kInk});
        ui::Button* button = ui::CreateButton("BtnRebalance", prompt.panel->transform(),
                                              {.anchoredPosition = {0, -190}, .sizeDelta = {300, 90}},
                                              {.color = Color::FromBytes(46, 160, 90)}, "Sesuaikan");
        // The click handler captures a handle, not the raw pointer, so a click that comes after
        // the manager is gone does nothing.
        engine::Handle<RebalanceDataManager> target(manager);
        button->onClick.AddPersistentListener(manager, [target] {
            if (target) target->BtnAction_RebalancePlayer();
        });
        return prompt.canvas->gameObject();
    });
}

engine::Prefab UpdatePromptTemplate() {
    return engine::Prefab("CanvasPlayStoreUpdate", [](engine::Transform* parent) {
        return MakePrompt(parent, "CanvasPlayStoreUpdate", "Pembaruan Tersedia",
                          "Versi aplikasi ini sudah tidak didukung.\nPerbarui aplikasi dari Play Store.")
            .canvas->gameObject();
    });
}

engine::Prefab MaintenancePromptTemplate() {
    return engine::Prefab("CanvasMaintenance", [](engine::Transform* parent) {
        return MakePrompt(parent, "CanvasMaintenance", "Perbaikan Server",
                          "Server sedang dalam perbaikan.\nSilahkan coba lagi nanti.")
            .canvas->gameObject();
    });
}
