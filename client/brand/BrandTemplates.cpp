/*
 * Builds the object trees that the brand placement components work on and registers them in the
 * content catalogues. The builders create art for every set in BrandArtSets, named by brandID and
 * objectAdsID and left inactive, and the components later find the current one by those names and
 * switch it on. Each template is a function that builds a fresh tree and wires that tree's handles
 * to its own component. Renaming an object here can therefore break a lookup without a compile
 * error.
 */
#include "client/brand/BrandTemplates.hpp"

#include "client/brand/BrandArtCatalog.hpp"
#include "client/brand/BrandPlacementCampaignGame.hpp"
#include "client/brand/BrandPlacementEndGame.hpp"
#include "client/brand/BrandPlacementOnGame.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/render/TextMeshDef.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace brand {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui::RectSpec;

namespace {

const Color kPanel = Color::FromBytes(28, 34, 70, 235);
const Color kClear = Color::FromBytes(0, 0, 0, 0);

// The rect is taken by value, so a caller can hide one use of it and keep another visible, as the
// pop-up does with its footer.
RectSpec Hidden(RectSpec rect) {
    rect.active = false;
    return rect;
}

/// One coloured card per sponsor set: the primary brand's art.
void BuildPrimarySets(Transform* parent, const RectSpec& rect, float fontSize) {
    // The cards of all sets share one rect and overlap; this works because they start hidden and
    // only the current set's card is activated.
    for (const BrandArtSet& set : BrandArtSets()) {
        // The card does not take taps itself; the tap area placed over the slot does.
        ui::Image* card = ui::CreateImage(set.brandID, parent, Hidden(rect), {.color = set.color, .raycastTarget = false});
        ui::CreateText("TxtBrand", card->transform(), RectSpec::Stretch(8), {.text = set.label, .fontSize = fontSize});
    }
}

/// Per sponsor set, one card per secondary brand.
void BuildSecondarySets(Transform* parent, float fontSize) {
    for (const BrandArtSet& set : BrandArtSets()) {
        // The group and its cards are both hidden, which is why ShowSecondaryArt activates two
        // levels. For brand_kopi with ads_teh, the group and that card come on while ads_roti and
        // ads_susu stay off.
        GameObject* group = ui::CreateUIObject(set.brandID, parent, Hidden(RectSpec::Stretch()));
        for (const BrandArtUnit& unit : set.secondaries) {
            ui::Image* card = ui::CreateImage(unit.objectAdsID, group->transform(), Hidden(RectSpec::Stretch()),
                                              {.color = unit.color, .raycastTarget = false});
            ui::CreateText("TxtBrand", card->transform(), RectSpec::Stretch(8), {.text = unit.label, .fontSize = fontSize});
        }
    }
}

/// An invisible button over a brand's art.
template <class Placement>
void TapArea(const char* name, Transform* parent, Placement* placement, bool isPrimary) {
    // The clear colour leaves the art below visible. Callers create this button after the art,
    // since later siblings lie on top.
    ui::Button* button = ui::CreateButton(name, parent, RectSpec::Stretch(), {.color = kClear});
    // The button keeps the callback, so it holds a handle and a tap after the placement is gone
    // does nothing.
    engine::Handle<Placement> self(placement);
    button->onClick.AddPersistentListener(placement, [self, isPrimary] {
        if (self) self->BtnAction_TapAds(isPrimary);
    });
}

/// The secondary slot: the default picture under the secondary art, and its tap area.
template <class Placement>
void BuildSecondarySlot(Transform* slot, Placement* placement, float fontSize) {
    // Creation order is the stacking order: default picture, then secondary art, then tap button.
    // When no secondary art is switched on, the default picture is what remains visible.
    placement->imgDefaultSecondary = ui::CreateImage("ImgDefaultSecondary", slot, RectSpec::Stretch(), {.raycastTarget = false});
    // Both callers look this object up as "BrandSecondary" to set their handle, so the name must
    // change in all three places together.
    GameObject* secondary = ui::CreateUIObject("BrandSecondary", slot, RectSpec::Stretch());
    BuildSecondarySets(secondary->transform(), fontSize);
    TapArea("BtnTapSecondary", slot, placement, false);
    placement->spritesDefault = DefaultSecondarySprites();
}

} // namespace

engine::Prefab GameBrandTemplate(const std::string& sceneName, const GameBrandStyle& style) {
    // The style is captured by copy because the function runs when an instance is built, when the
    // caller's reference may no longer be valid.
    return engine::Prefab(KEY_GAME_PREFIX + sceneName, [style](Transform* parent) {
        GameObject* root = GameObject::Create("BrandPlacement", parent);
        auto* placement = root->AddComponent<BrandPlacementOnGame>();
        placement->useMainSprite = style.useMainSprite;

        GameObject* primary = GameObject::Create("PrimaryBrand", root->transform());
        placement->primaryParent = primary->transform();
        // The rect is anchored to the bottom centre of its parent. It takes its real meaning once
        // ShowPrimaryBrand has moved the card under the match canvas, as the parent here is a
        // plain object.
        BuildPrimarySets(primary->transform(),
                         {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = style.primaryPosition,
                          .sizeDelta = style.primarySize},
                         30);

        GameObject* secondary = GameObject::Create("SecondaryBrand", root->transform());
        placement->secondaryParent = secondary->transform();
        // The placement gets no handle to this branch, so its contents can be reached only through
        // the hierarchy, by name.
        GameObject* resources = GameObject::Create("additionalResources", root->transform());
        for (const BrandArtSet& set : BrandArtSets()) {
            // Group and art are created inactive, the world-space counterpart of the hidden cards
            // in BuildSecondarySets.
            GameObject* group = GameObject::Create(set.brandID, secondary->transform(), false);
            for (const BrandArtUnit& unit : set.secondaries) {
                GameObject* art = GameObject::Create(unit.objectAdsID, group->transform(), false);
                // The offset sits on the art and not on the group, so the style's position is
                // relative to the template root.
                art->transform()->localPosition = {style.secondaryPosition.x, style.secondaryPosition.y, 0};
                render::AddSpriteRenderer(art, {.sprite = SecondarySpriteKey(unit.objectAdsID), .color = unit.color,
                                                .size = style.secondarySize, .sortingOrder = style.sortingOrder});
                // The label is a child of the art, so it appears along with it. Its order is one
                // higher to draw over the picture: a style order of 5 puts the label at 6.
                render::AddTextMesh(GameObject::Create("TxtBrand", art->transform()),
                                    {.text = unit.label, .fontSize = 0.3f, .sortingOrder = style.sortingOrder + 1});
            }
            // The set's dressing reuses the brandID as its name under another parent, so a lookup
            // has to start from the right branch.
            GameObject* dressing = GameObject::Create(set.brandID, resources->transform(), false);
            dressing->transform()->localPosition = {style.resourcePosition.x, style.resourcePosition.y, 0};
            render::AddSpriteRenderer(dressing, {.sprite = "sprBrand_" + set.brandID, .color = set.color,
                                                 .size = style.resourceSize, .sortingOrder = style.sortingOrder});
        }
        return root;
    });
}

void RegisterGameBrandTemplate(const std::string& sceneName, const GameBrandStyle& style) {
    // The catalogue key and the prefab's own name are built from the same expression and should
    // stay equal.
    content::TemplateCatalog::Main().RegisterTemplate(KEY_GAME_PREFIX + sceneName, GameBrandTemplate(sceneName, style));
}

engine::Prefab CampaignGameTemplate() {
    return engine::Prefab(KEY_CAMPAIGN_GAME, [](Transform* parent) {
        ui::Image* strip = ui::CreateImage("BrandCampaignGame", parent, {.sizeDelta = {680, 180}}, {.color = kPanel});
        auto* placement = strip->gameObject()->AddComponent<BrandPlacementCampaignGame>();
        // The slot covers the left half of the strip less 20 units each way: 680 / 2 - 20 = 320
        // wide and 180 - 20 = 160 high. The secondary slot mirrors it on the right.
        GameObject* primarySlot = ui::CreateUIObject(
            "PrimarySlot", strip->transform(), {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {-20, -20}});
        GameObject* primary = ui::CreateUIObject("BrandPrimary", primarySlot->transform(), RectSpec::Stretch());
        placement->brandPrimary = primary->transform();
        BuildPrimarySets(primary->transform(), RectSpec::Stretch(), 32);
        // The tap area belongs to the slot, not to a card, so one button serves whichever set is
        // shown.
        TapArea("BtnTapPrimary", primarySlot->transform(), placement, true);

        GameObject* secondarySlot = ui::CreateUIObject(
            "SecondarySlot", strip->transform(), {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}});
        BuildSecondarySlot(secondarySlot->transform(), placement, 28);
        // This must follow BuildSecondarySlot, which creates the object; searched for earlier, it
        // would not be there.
        placement->brandSecondary = secondarySlot->transform()->Find("BrandSecondary");
        return strip->gameObject();
    });
}

engine::Prefab PopupAdsTemplate(bool portrait) {
    return engine::Prefab(portrait ? KEY_POPUP_VERTI : KEY_POPUP_HORI, [portrait](Transform* parent) {
        // No camera is given here: the pop-up's Awake binds the main camera and sets the plane
        // distance.
        ui::Canvas* canvas = ui::CreateCanvas(
            "CanvasBrandPopup", parent,
            {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingOrder = 80,
             .referenceResolution = portrait ? Vector2{720, 1280} : Vector2{1280, 720}});
        GameObject* root = canvas->gameObject();
        // Created before the panel so that it lies behind it and dims the rest of the screen.
        ui::CreateImage("Backdrop", root->transform(), RectSpec::Stretch(), {.color = Color::FromBytes(0, 0, 0, 170)});
        ui::Image* panel = ui::CreateImage("Panel", root->transform(),
                                           {.sizeDelta = portrait ? Vector2{620, 900} : Vector2{1100, 600}}, {.color = kPanel});
        Transform* p = panel->transform();
        // Portrait stacks the brands; landscape sets them side by side.
        const RectSpec primaryRect = portrait ? RectSpec{.anchoredPosition = {0, 220}, .sizeDelta = {560, 300}}
                                              : RectSpec{.anchoredPosition = {-270, 50}, .sizeDelta = {500, 360}};
        // Offsets are from the panel's centre. In portrait the primary spans 70 to 370 and the
        // secondary -260 to 40, a gap of 30. In landscape they span -520 to -20 and 20 to 520, a
        // gap of 40 within a panel 1100 wide.
        const RectSpec secondaryRect = portrait ? RectSpec{.anchoredPosition = {0, -110}, .sizeDelta = {560, 300}}
                                                : RectSpec{.anchoredPosition = {270, 50}, .sizeDelta = {500, 360}};
        // The waiting text and the close button share this place, which works because the
        // countdown hides one as it shows the other.
        const RectSpec footer{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 70}, .sizeDelta = {560, 80}};

        // The component has to sit on the canvas object itself, because its Awake looks for the
        // canvas with GetComponent.
        auto* popup = root->AddComponent<BrandPlacementEndGame>();
        GameObject* primarySlot = ui::CreateUIObject("PrimarySlot", p, primaryRect);
        GameObject* primary = ui::CreateUIObject("PrimaryBrand", primarySlot->transform(), RectSpec::Stretch());
        popup->primaryParent = primary->transform();
        BuildPrimarySets(primary->transform(), RectSpec::Stretch(), 44);
        TapArea("BtnTapPrimary", primarySlot->transform(), popup, true);

        GameObject* secondarySlot = ui::CreateUIObject("SecondarySlot", p, secondaryRect);
        BuildSecondarySlot(secondarySlot->transform(), popup, 40);
        popup->secondaryParent = secondarySlot->transform()->Find("BrandSecondary");

        // The text starts empty and visible; EnumCloseCountdown fills it in, and skips it when the
        // wait is zero.
        popup->txtWait = ui::CreateText("TxtWait", p, footer, {.fontSize = 32});
        // Hidden until the countdown ends, so the pop-up cannot be closed with it earlier.
        ui::Button* close = ui::CreateButton("BtnTutup", p, Hidden(footer), {.color = Color::FromBytes(255, 205, 60)}, "Tutup");
        engine::Handle<BrandPlacementEndGame> self(popup);
        close->onClick.AddPersistentListener(popup, [self] {
            if (self) self->BtnAction_Tutup();
        });
        popup->objTutup = close->gameObject();
        return root;
    });
}

const std::vector<content::SpriteRef>& DefaultSecondarySprites() {
    // The templates and RegisterBrandContent both read this list, so a picture added here is
    // registered as well as drawn.
    static const std::vector<content::SpriteRef> sprites{
        {"sprBrand_defaultSecondary0"}, {"sprBrand_defaultSecondary1"}, {"sprBrand_defaultSecondary2"}};
    return sprites;
}

// Match templates are not included, since they depend on a scene name and style;
// RegisterGameBrandTemplate adds them one by one.
void RegisterBrandContent() {
    content::TemplateCatalog& templates = content::TemplateCatalog::Main();
    templates.RegisterTemplate(KEY_CAMPAIGN_GAME, CampaignGameTemplate());
    templates.RegisterTemplate(KEY_POPUP_VERTI, PopupAdsTemplate(true));
    templates.RegisterTemplate(KEY_POPUP_HORI, PopupAdsTemplate(false));
    // The default pictures are registered under their own keys, the same strings that
    // DrawDefaultSecondary assigns to the image.
    for (const content::SpriteRef& sprite : DefaultSecondarySprites())
        content::ContentCatalog::Main().RegisterDataAsset(sprite.key, sprite);
}

} // namespace brand
