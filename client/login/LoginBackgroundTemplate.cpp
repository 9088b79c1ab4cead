/*
 * Registers the builder that turns a login background bundle into scene objects: a full-screen
 * backdrop, an accent band and a caption. Colours and caption come from the settings stored in the
 * bundle. Each setting is optional and has its own fallback, so unreadable settings still give a
 * complete background.
 */
#include "client/login/LoginBackgroundTemplate.hpp"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;

// "#RRGGBB"; anything else gives `fallback`.
Color ReadColor(const Json& settings, const char* name, Color fallback) {
    const auto it = settings.find(name);
    if (it == settings.end() || !it->is_string()) return fallback;
    const std::string& text = it->get_ref<const std::string&>();
    // The length is tested first, so reading the first character is valid. "#0B3D91" passes and
    // becomes 0x0B3D91; the casts below keep the low byte of each shift, giving 11, 61 and 145.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return fallback;
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    return Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

engine::GameObject* Build(engine::Transform* parent, const content::BundleArchive& data) {
    Json settings = Json::object();
    std::string error;
    if (!data.ReadSettings(kLoginBackgroundKey, settings, &error) || !settings.is_object()) {
        engine::Log::Warning("The login background's settings cannot be read: " + error);
        // A failed read or a non-object value is replaced by an empty object, so the lookups below
        // find nothing and use their defaults.
        settings = Json::object();
    }
    ui::Image* backdrop = ui::CreateImage("LoginBackground", parent, ui::RectSpec::Stretch(),
                                          {.color = ReadColor(settings, "backgroundColor", Color::FromBytes(11, 61, 145)),
                                           .raycastTarget = false});
    ui::CreateImage("AccentBand", backdrop->transform(),
                    {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .anchoredPosition = {0, 260}, .sizeDelta = {0, 18}},
                    {.color = ReadColor(settings, "accentColor", Color::FromBytes(245, 183, 0)), .raycastTarget = false});
    const auto caption = settings.find("caption");
    ui::CreateText("TxtCaption", backdrop->transform(), {.anchoredPosition = {0, 560}, .sizeDelta = {600, 80}},
                   {.text = caption != settings.end() && caption->is_string() ? caption->get<std::string>() : "",
                    .fontSize = 40});
    // The band and caption are children of the backdrop, so the returned object stands for the
    // whole background.
    return backdrop->gameObject();
}

} // namespace

void RegisterLoginBackgroundTemplate(content::TemplateCatalog& catalog) { catalog.RegisterTemplate(kLoginBackgroundKey, Build); }
