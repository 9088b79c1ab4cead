// The window itself: these need a display (scripts/test runs them under a
// virtual one) and skip without one.
#include "platform/desktop/DesktopApp.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/audio/AudioSource.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/desktop/SdlAudioOutput.hpp"
#include "platform/desktop/SpritePalette.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"

// SDL's video start leaves one small D-Bus allocation behind until exit;
// that is the system library's, not ours (read only by sanitizer builds).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

struct Rgb {
    int r, g, b;
};

// Rounds to the nearest byte after clamping: 0.5 becomes 127.5 + 0.5, so 128. Expected colours go
// through here so that they can be compared with the bytes of a screenshot.
Rgb Bytes(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Bounds the run by a frame count, so Run returns to the test, which can look at the result and
// call Run again on the same app and engine.
RunOptions RunFor(int frames) { return {.frames = frames}; }

RunOptions ShotAt(const std::string& path, double seconds, int frames) {
    return {.frames = frames, .screenshotPath = path, .screenshotAtSeconds = seconds};
}

// Keeps pause and focus calls in one list, because the test checks how the two kinds are ordered
// against each other.
class PauseProbe final : public engine::Component {
public:
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

// Opens a real window for each test and gives helpers to build a scene, read back its pixels and
// queue input. The usual order is build, Run, then Shot; pushed events wait in SDL's queue until
// the next Run. Tests that need other settings close app_ and open their own.
class DesktopAppTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // A skip here returns from SetUp and keeps the test body from running, but TearDown still
        // runs, so it has to cope with an app_ that was never made.
        if (!DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<DesktopApp>(DesktopAppDef{.title = "zelto test", .scale = 0.5f, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        // Whatever the display queued while the window opened belongs to no test.
        SDL_PumpEvents();
        // The pump before this moves pending system events into SDL's queue; without it they would
        // arrive after the flush and mix with the events a test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The process id and test name keep tests that run side by side from overwriting each
        // other's picture.
        path_ = (std::filesystem::temp_directory_path() /
                 ("zelto-desktop-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png")).string();
    }
    // Closes the window before removing the picture. The error_code form does not throw when a
    // test took no screenshot and there is no file.
    void TearDown() override {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }

    // An orthographic size of 5 is half the view's height, so 10 world units fill the 1280 pixel
    // screen: 128 pixels a unit in portrait. World y -3 is therefore screen y 640 - 384 = 256. The
    // tests' sample points rely on this scale.
    void BuildCamera(Color background) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->localPosition = {0, 0, -10};
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = background;
    }
    // Also makes sure there is an event system, which the click and typing tests need for their
    // input to reach widgets.
    ui::Canvas* BuildCanvas() {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<ui::RectTransform>();
        auto* canvas = go->AddComponent<ui::Canvas>();
        ui::EventSystem::EnsureCurrent();
        return canvas;
    }
    // A widget centred at `pos` (canvas units from the centre), `size` large.
    GameObject* Widget(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    // Makes a square sprite, with position and size in world units. The key is also what its
    // expected colour is looked up by when there is no picture for it.
    render::SpriteRenderer* Sprite(const std::string& key, Vector2 at, float size, int order) {
        GameObject* go = GameObject::Create("sprite-" + key);
        go->transform()->localPosition = {at.x, at.y, 0};
        auto* s = go->AddComponent<render::SpriteRenderer>();
        s->sprite = key;
        s->size = {size, size};
        s->sortingOrder = order;
        return s;
    }

    // The window pixel of a screen point.
    Vector2 WindowPoint(Vector2 screen) const { return app_->mapping().ToWindow(screen); }
    // Goes through the app's mapping because screen y runs upwards and window y downwards, and the
    // window is scaled: at half size, screen (360, 256) is window (180, 512).
    Vector2 WindowCenterOf(GameObject* widget) const {
        return WindowPoint(ui::RectTransform::Of(widget)->ScreenRect().center());
    }

    // Takes the picture through the real PNG writer and reader, so these are tested along the way.
    // It uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. Each
    // call overwrites the file at path_.
    RgbaImage Shot() {
        RgbaImage image;
        EXPECT_TRUE(app_->SaveScreenshot(path_));
        EXPECT_TRUE(PngFile::Read(path_, image));
        return image;
    }
    // Reads one pixel from tightly packed RGBA rows and drops the alpha. A point outside the
    // picture is moved to the nearest edge pixel, so a sample slightly off the window still gives
    // a colour.
    static Rgb At(const RgbaImage& image, Vector2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, image.height - 1);
        const uint8_t* px = image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
        return {px[0], px[1], px[2]};
    }
    // Compares channel by channel; the default of 2 leaves room for rounding in blending and
    // scaling.
    static bool Near(Rgb a, Rgb b, int tolerance = 2) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // Pixels inside the window rectangle [x0, x1) x [y0, y1) close to `c`.
    static int CountNear(const RgbaImage& image, Vector2 a, Vector2 b, Rgb c, int tolerance) {
        int n = 0;
        // The corners may come in either order, since min and max sort them, and the loops stay
        // inside the picture. This matters for rectangles turned over by the flipped y axis.
        for (int y = std::max(0, static_cast<int>(std::min(a.y, b.y))); y < std::min(image.height, static_cast<int>(std::max(a.y, b.y))); ++y)
            for (int x = std::max(0, static_cast<int>(std::min(a.x, b.x))); x < std::min(image.width, static_cast<int>(std::max(a.x, b.x))); ++x)
                if (Near(At(image, {static_cast<float>(x), static_cast<float>(y)}), c, tolerance)) ++n;
        return n;
    }

    // Queues a left button event as SDL would deliver it, with the coordinates cut to whole window
    // pixels. The window id must be that of the current app_, so call this after any reopening.
    // Nothing happens until the next Run, and a click needs both a down and an up.
    void PushMouse(Uint32 type, Vector2 window) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = app_->windowId();
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(window.x);
        e.button.y = static_cast<int>(window.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Only the event is queued; the real window is not minimised, closed or refocused by it.
    void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = app_->windowId();
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Null after a skipped SetUp and after a test closes the window itself; the helpers that use
    // it need an open app.
    std::unique_ptr<DesktopApp> app_;
    std::string path_;
};

TEST_F(DesktopAppTest, DrawsTheSceneAndTheScreenshotIsTheWindow) {
    const Color background{0.1f, 0.1f, 0.3f, 1};
    BuildCamera(background);
    Sprite("box", {0, -3}, 2.0f, 0);
    ui::Canvas* canvas = BuildCanvas();
    GameObject* panel = Widget("Panel", canvas->transform(), {0, 300}, {400, 200});
    panel->AddComponent<ui::Image>()->sprite = "panel";
    GameObject* label = Widget("Label", canvas->transform(), {0, 0}, {680, 140});
    auto* text = label->AddComponent<ui::Text>();
    text->text = "Skor <color=#F42A2A>100</color> <size=60><sprite=1></size>";
    text->fontSize = 56;
    text->alignment = ui::TextAlignment::Center;
    GameObject* button = Widget("Play", canvas->transform(), {0, -200}, {300, 120});
    button->AddComponent<ui::Image>()->sprite = "btnPlay";
    button->AddComponent<ui::Button>();

    EXPECT_EQ(app_->Run(engine(), RunFor(3)), 0);
    const RgbaImage shot = Shot();
    // The device screen at half size, in portrait.
    EXPECT_EQ(app_->windowSize(), (PixelSize{360, 640}));
    EXPECT_EQ(shot.width, app_->windowSize().width);
    EXPECT_EQ(shot.height, app_->windowSize().height);
    std::set<uint32_t> colours;
    // Packs red, green and blue into one number and leaves out alpha. More than five distinct
    // colours shows that the picture is not blank or a single fill.
    for (size_t i = 0; i < shot.pixels.size(); i += 4)
        colours.insert(shot.pixels[i] << 16 | shot.pixels[i + 1] << 8 | shot.pixels[i + 2]);
    EXPECT_GT(colours.size(), 5u);

    // Each thing where the layout puts it, in its key's colour.
    EXPECT_TRUE(Near(At(shot, {3, 3}), Bytes(background)));
    // The sprite: world (0, -3) is screen (360, 256), window (180, 512).
    EXPECT_TRUE(Near(At(shot, {180, 512}), Bytes(SpritePalette::ColorForKey("box"))));
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(panel)), Bytes(SpritePalette::ColorForKey("panel"))));
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(button)), Bytes(SpritePalette::ColorForKey("btnPlay"))));
    // The text's tag colour and the golden ticket's badge show inside the label.
    const ui::RectTransform* rt = ui::RectTransform::Of(label);
    const engine::Rect r = rt->ScreenRect();
    // Screen y grows upwards, so the label's top left corner is (x, yMax) and its bottom right is
    // (xMax, y).
    const Vector2 a = WindowPoint({r.x, r.yMax()}), b = WindowPoint({r.xMax(), r.y});
    // Glyph edges are blended with what lies behind them, so text colours get the wide tolerance
    // of 40 and a minimum count instead of one exact pixel. The badge is a flat fill and can be
    // matched within 3.
    EXPECT_GT(CountNear(shot, a, b, {0xF4, 0x2A, 0x2A}, 40), 10);
    EXPECT_GT(CountNear(shot, a, b, Bytes(SpritePalette::BadgeForIndex(1).fill), 3), 10);
    EXPECT_GT(CountNear(shot, a, b, {255, 255, 255}, 40), 10);
}

TEST_F(DesktopAppTest, DrawOrderFollowsSortingOrderAndOverlayCanvasesCoverTheWorld) {
    BuildCamera(Color::black());
    // Created first but sorted on top.
    Sprite("front", {0, 0}, 4.0f, 5);
    Sprite("back", {0, 0}, 4.0f, 1);
    // Covers world x -3 to -2, beside the big sprites, which cover -2 to 2. The view reaches only
    // about 2.81 units to each side, so the sample at -2.9 lies left of the window and At reads
    // column 0 instead, which is still inside this sprite.
    Sprite("left", {-2.5f, 0}, 1.0f, 0);
    ui::Canvas* canvas = BuildCanvas();
    // An overlay widget over the sprites' middle; its child draws over it.
    GameObject* cover = Widget("Cover", canvas->transform(), {0, 0}, {100, 100});
    cover->AddComponent<ui::Image>()->sprite = "cover";
    GameObject* child = Widget("Child", cover->transform(), {0, 0}, {40, 40});
    child->AddComponent<ui::Image>()->sprite = "child";

    app_->Run(engine(), RunFor(2));
    const RgbaImage shot = Shot();
    const Vector2 center = WindowPoint({360, 640});
    // Offsets here are window pixels, half a screen pixel each. The child reaches 10 from the
    // centre, the cover 25 and the front sprite 128, so offsets 0, 20 and 60 each land on a
    // different one.
    EXPECT_TRUE(Near(At(shot, center), Bytes(SpritePalette::ColorForKey("child"))));
    EXPECT_TRUE(Near(At(shot, center + Vector2{20, 0}), Bytes(SpritePalette::ColorForKey("cover"))));
    EXPECT_TRUE(Near(At(shot, center + Vector2{60, 0}), Bytes(SpritePalette::ColorForKey("front"))));
    // The "left" sprite sits under the big ones except where it pokes out.
    EXPECT_TRUE(Near(At(shot, WindowPoint({360 - 2.9f * 128, 640})), Bytes(SpritePalette::ColorForKey("left"))));
}

TEST_F(DesktopAppTest, CanvasGroupAlphaHidesAndFillAmountCutsImages) {
    BuildCamera(Color::black());
    ui::Canvas* canvas = BuildCanvas();
    GameObject* hidden = Widget("Hidden", canvas->transform(), {0, 400}, {200, 100});
    hidden->AddComponent<ui::Image>()->sprite = "hidden";
    hidden->AddComponent<ui::CanvasGroup>()->alpha = 0.0f;
    GameObject* half = Widget("Half", canvas->transform(), {0, 0}, {400, 100});
    auto* halfImage = half->AddComponent<ui::Image>();
    halfImage->sprite = "bar";
    halfImage->type = ui::ImageType::Filled;
    halfImage->fillMethod = ui::FillMethod::Horizontal;
    // A fill of 0.5 keeps the left half. The bar is 200 window pixels wide, so the samples 50 to
    // either side of its centre fall in the middle of the drawn half and of the cut half.
    halfImage->SetFillAmount(0.5f);
    GameObject* dim = Widget("Dim", canvas->transform(), {0, -300}, {200, 100});
    // No sprite key is set, so the plain colour is drawn and the expected grey depends on the
    // group's alpha alone.
    dim->AddComponent<ui::Image>()->color = {1, 1, 1, 1};
    dim->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;

    app_->Run(engine(), RunFor(2));
    const RgbaImage shot = Shot();
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(hidden)), {0, 0, 0}));
    const Vector2 c = WindowCenterOf(half);
    EXPECT_TRUE(Near(At(shot, c + Vector2{-50, 0}), Bytes(SpritePalette::ColorForKey("bar"))));
    EXPECT_TRUE(Near(At(shot, c + Vector2{50, 0}), {0, 0, 0}));
    // White at half alpha over black.
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(dim)), {128, 128, 128}, 3));
}

TEST_F(DesktopAppTest, ParticlesAndAnimatedEffectsShowAsShapes) {
    BuildCamera(Color::black());
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->localPosition = {0, 0, 0};
    auto* ps = sparks->AddComponent<render::ParticleSystem>();
    // With automatic play and the emission rate off, the three particles from Emit are the only
    // ones, and their 10 second lifetime keeps them alive for the picture.
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startColor = Color::red();
    ps->startSize = 1.0f;
    ps->startLifetime = 10.0f;
    ps->Emit(3);
    // An effect with no picture of its own: a ring growing over its clip.
    GameObject* boom = GameObject::Create("Boom");
    boom->transform()->localPosition = {0, 3, 0};
    auto* animation = boom->AddComponent<render::Animation>();
    animation->AddClip("boom", 2.0f);
    // Must come before the run: the ring is drawn from the playing clip's progress, and the later
    // check needs the 2 second clip to end within the next 150 frames, which holds up to 75 frames
    // a second.
    ASSERT_TRUE(animation->Play("boom"));

    app_->Run(engine(), RunFor(3));
    const RgbaImage shot = Shot();
    EXPECT_TRUE(Near(At(shot, WindowPoint({360, 640})), {255, 0, 0}, 3));
    // The ring's colour, a little faded, around (0, 3): screen (360, 1024).
    const Vector2 c = WindowPoint({360, 1024});
    const Rgb ring = Bytes(SpritePalette::ColorForKey("boom"));
    EXPECT_GT(CountNear(shot, c - Vector2{40, 40}, c + Vector2{40, 40}, ring, 20), 20);
    EXPECT_TRUE(Near(At(shot, c), {0, 0, 0})); // a ring, not a disc

    // Once the clip is over the ring is gone.
    app_->Run(engine(), RunFor(150));
    // The search box is wider than the earlier one because the ring grows during the clip, and any
    // remains could lie further out.
    EXPECT_EQ(CountNear(Shot(), c - Vector2{60, 60}, c + Vector2{60, 60}, ring, 20), 0);
}

TEST_F(DesktopAppTest, CopiedTextsReachTheSystemClipboardUntilTheWindowCloses) {
    services::Clipboard::SetText("ID : A1B2C3");
    // Asks SDL directly, not the Clipboard class, to prove the text left the program's own memory.
    // SDL allocates the returned string, so it has to go back through SDL_free.
    char* system = SDL_GetClipboardText();
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system, "ID : A1B2C3");
    SDL_free(system);

    app_.reset();
    services::Clipboard::SetText("after the window");
    EXPECT_EQ(services::Clipboard::GetText(), "after the window") << "memory only once the window is gone";
    // The clipboard text is shared by the whole process, so it is cleared for the tests that
    // follow.
    services::Clipboard::ResetForTests();
}

TEST_F(DesktopAppTest, PicturesTheContentProvidesAreDrawnInsteadOfColours) {
    // Derived from path_, so it is just as unique to this process and test. TearDown removes only
    // the picture at path_, which is why the folder is deleted at the end of the test.
    const std::filesystem::path folder = std::filesystem::path(path_).replace_extension("") += "-images";
    std::filesystem::create_directories(folder);
    RgbaImage magenta{4, 4, {}};
    // Sixteen opaque pixels of four bytes fill the 4 x 4 picture with 64 bytes.
    for (int i = 0; i < 16; ++i) magenta.pixels.insert(magenta.pixels.end(), {255, 0, 255, 255});
    ASSERT_TRUE(PngFile::Write((folder / "logo.png").string(), magenta));
    // The fixture's window was opened without an image folder. It is closed first, so that two
    // apps are not open at once, and replaced by one that has the folder.
    app_.reset();
    app_ = std::make_unique<DesktopApp>(
        DesktopAppDef{.scale = 0.5f, .imageFolder = folder.string(), .softwareRenderer = true, .audio = false});
    ASSERT_TRUE(app_->Open());
    BuildCamera(Color::black());
    ui::Canvas* canvas = BuildCanvas();
    GameObject* logo = Widget("Logo", canvas->transform(), {0, 200}, {200, 200});
    logo->AddComponent<ui::Image>()->sprite = "logo";
    GameObject* other = Widget("Other", canvas->transform(), {0, -200}, {200, 200});
    other->AddComponent<ui::Image>()->sprite = "../logo"; // a key is never a path
    // World y -4 is screen y 640 - 512 = 128, which is where the tint is sampled below. Half alpha
    // turns magenta's 255 into about 128 over black.
    Sprite("logo", {0, -4}, 1.0f, 0)->color = {1, 1, 1, 0.5f};

    app_->Run(engine(), RunFor(2));
    const RgbaImage shot = Shot();
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(logo)), {255, 0, 255}));
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(other)), Bytes(SpritePalette::ColorForKey("../logo"))));
    // A sprite's colour tints the picture: half transparent over black.
    EXPECT_TRUE(Near(At(shot, WindowPoint({360, 128})), {128, 0, 128}, 3));
    std::filesystem::remove_all(folder);
}

TEST_F(DesktopAppTest, AMouseClickPushedToSdlReachesTheButton) {
    BuildCamera(Color::black());
    ui::Canvas* canvas = BuildCanvas();
    GameObject* play = Widget("Play", canvas->transform(), {0, -200}, {300, 120});
    play->AddComponent<ui::Image>()->sprite = "btnPlay";
    auto* button = play->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    GameObject* locked = Widget("Locked", canvas->transform(), {0, 200}, {300, 120});
    locked->AddComponent<ui::Image>()->sprite = "btnLocked";
    auto* lockedButton = locked->AddComponent<ui::Button>();
    lockedButton->interactable = false;
    int lockedClicks = 0;
    lockedButton->onClick.AddListener([&] { ++lockedClicks; });
    // One frame before the input lets the new widgets go through the engine once, so that they are
    // in place when the clicks arrive.
    app_->Run(engine(), RunFor(1));

    // All four events are queued before the run, so this also checks that a quick press and
    // release is not lost and that the two clicks go to separate buttons.
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowCenterOf(play));
    PushMouse(SDL_MOUSEBUTTONUP, WindowCenterOf(play));
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowCenterOf(locked));
    PushMouse(SDL_MOUSEBUTTONUP, WindowCenterOf(locked));
    app_->Run(engine(), RunFor(6));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lockedClicks, 0);

    // Held down, the button shows its pressed tint; the locked one its disabled one.
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowCenterOf(play));
    app_->Run(engine(), RunFor(3));
    EXPECT_EQ(button->state(), ui::SelectionState::Pressed);
    const RgbaImage shot = Shot();
    const Color key = SpritePalette::ColorForKey("btnPlay");
    const Color pressed = button->colors.pressedColor;
    // The tint multiplies the key's colour channel by channel, so the expected value is built the
    // same way instead of being a fixed number.
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(play)), Bytes({key.r * pressed.r, key.g * pressed.g, key.b * pressed.b, 1}), 3));
    const Color lockedKey = SpritePalette::ColorForKey("btnLocked");
    const Color disabled = lockedButton->colors.disabledColor;
    // The disabled colour may be partly transparent. Over the black background, blending just
    // scales the result, so each channel is key * tint * alpha.
    const float a = disabled.a;
    EXPECT_TRUE(Near(At(shot, WindowCenterOf(locked)),
                     Bytes({lockedKey.r * disabled.r * a, lockedKey.g * disabled.g * a, lockedKey.b * disabled.b * a, 1}), 3));
    // The release over the same button completes the click that began before the screenshot, which
    // brings the count to 2.
    PushMouse(SDL_MOUSEBUTTONUP, WindowCenterOf(play));
    app_->Run(engine(), RunFor(3));
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopAppTest, TypedTextAndBackspaceGoToTheFocusedInputField) {
    BuildCamera(Color::black());
    ui::Canvas* canvas = BuildCanvas();
    GameObject* fieldGo = Widget("Name", canvas->transform(), {0, 0}, {500, 100});
    fieldGo->AddComponent<ui::Image>()->color = {1, 1, 1, 1};
    auto* field = fieldGo->AddComponent<ui::InputField>();
    auto* label = Widget("Text", fieldGo->transform(), {0, 0}, {480, 90})->AddComponent<ui::Text>();
    label->color = Color::black();
    // The field shows its content through this separate text widget, so it has to be linked before
    // the field is used.
    field->textComponent = label;
    app_->Run(engine(), RunFor(1));

    PushMouse(SDL_MOUSEBUTTONDOWN, WindowCenterOf(fieldGo));
    PushMouse(SDL_MOUSEBUTTONUP, WindowCenterOf(fieldGo));
    app_->Run(engine(), RunFor(3));
    // Typed text goes to the focused field, so nothing after this would mean much without focus;
    // hence ASSERT and not EXPECT.
    ASSERT_TRUE(field->isFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = app_->windowId();
    // Copies into SDL's fixed array inside the event, cutting the text if needed and ending it
    // with a zero.
    SDL_strlcpy(text.text.text, "Budi", sizeof text.text.text);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = app_->windowId();
    key.key.state = SDL_PRESSED;
    // Both the key symbol and the scancode are filled in, as in a real key press, so the event
    // holds whichever one a reader looks at.
    key.key.keysym.sym = SDLK_BACKSPACE;
    key.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    // Both events are handled in the order they were queued: "Budi" goes in first, then the
    // backspace takes off the last letter.
    app_->Run(engine(), RunFor(2));
    EXPECT_EQ(field->text(), "Bud");
}

TEST_F(DesktopAppTest, ScreenshotOptionWritesThePictureAtTheGivenTimeThenEndsTheRun) {
    BuildCamera({0.2f, 0.6f, 0.2f, 1});
    Sprite("box", {0, 0}, 3.0f, 0);
    engine::Application::SetTargetFrameRate(50);
    // The frame count runs on across calls to Run, so tests compare the difference and not the
    // value itself.
    const uint64_t before = engine().frameCount();
    // The limit of 1000 frames is only a backstop: the run has to end by itself once the picture
    // is taken, or the frame difference below would be far greater than 10.
    EXPECT_EQ(app_->Run(engine(), ShotAt(path_, 0.2, 1000)), 0);
    // The virtual clock steps 20 ms a frame at 50 frames per second: the tenth frame is at 0.2 s.
    EXPECT_EQ(engine().frameCount() - before, 10u);
    RgbaImage image;
    ASSERT_TRUE(PngFile::Read(path_, image));
    EXPECT_EQ(image.width, app_->windowSize().width);
    EXPECT_EQ(image.height, app_->windowSize().height);
    EXPECT_TRUE(Near(At(image, {2, 2}), Bytes({0.2f, 0.6f, 0.2f, 1})));
    EXPECT_TRUE(Near(At(image, WindowPoint({360, 640})), Bytes(SpritePalette::ColorForKey("box"))));

    // A path that cannot be written fails the run.
    EXPECT_EQ(app_->Run(engine(), ShotAt("/nonexistent-dir/shot.png", 0, 0)), 1);
}

TEST_F(DesktopAppTest, TheFirstCloseAsksTheHandlerAndASecondOneQuitsAtOnce) {
    int asked = 0;
    app_->SetCloseHandler([&] { ++asked; });
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    uint64_t before = engine().frameCount();
    EXPECT_EQ(app_->Run(engine(), RunFor(5)), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine().frameCount() - before, 5u); // the handler decides; the run goes on

    // The app remembers the first request across separate calls to Run. This second one no longer
    // asks the handler and ends the run before a single frame, though 50 were allowed.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    before = engine().frameCount();
    EXPECT_EQ(app_->Run(engine(), RunFor(50)), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine().frameCount(), before);

    // Application::Quit from the game (the handler's exit) ends the run too.
    engine::Application::Quit();
    before = engine().frameCount();
    // At most one frame is accepted, so the check holds whether the quit is noticed before or
    // after a frame.
    app_->Run(engine(), RunFor(50));
    EXPECT_LE(engine().frameCount() - before, 1u);
}

TEST_F(DesktopAppTest, WithoutAHandlerTheCloseButtonQuitsAtOnce) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // With nobody to ask, the very first close has the effect that a second one has when a handler
    // is set: no frame runs and the result is 0.
    const uint64_t before = engine().frameCount();
    EXPECT_EQ(app_->Run(engine(), RunFor(50)), 0);
    EXPECT_EQ(engine().frameCount(), before);
}

TEST_F(DesktopAppTest, MinimiseAndRestoreSendApplicationPauseAndFocus) {
    auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
    app_->Run(engine(), RunFor(1));
    // Drops whatever the first frame reported, so that the counts below cover just the four events
    // pushed next.
    probe->calls.clear();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app_->Run(engine(), RunFor(2));
    // The display may add focus changes of its own; ours come in this order, each pause once.
    auto& c = probe->calls;
    EXPECT_EQ(std::count(c.begin(), c.end(), "pause"), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), "resume"), 1);
    const auto blur = std::find(c.begin(), c.end(), "blur");
    const auto pause = std::find(c.begin(), c.end(), "pause");
    const auto resume = std::find(c.begin(), c.end(), "resume");
    // The search starts at the resume, so a focus call that the display caused earlier can't stand
    // in for the one expected after it. If there was no resume, the search starts at the end and
    // the check fails.
    const auto focus = std::find(resume, c.end(), "focus");
    EXPECT_TRUE(blur < pause && pause < resume && focus != c.end()) << ::testing::PrintToString(c);
    EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(DesktopAppTest, TheWindowTurnsWithTheScreen) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    app_->Run(engine(), RunFor(3));
    // A window manager may resize the window some time after it is asked, so this waits in steps
    // of 10 ms, up to 50 times, running a frame each time to take in the new size. A window that
    // never turns fails the check below instead of hanging.
    for (int i = 0; i < 50 && app_->windowSize() != PixelSize{640, 360}; ++i) {
        SDL_Delay(10);
        app_->Run(engine(), RunFor(1));
    }
    EXPECT_EQ(app_->windowSize(), (PixelSize{640, 360}));
    // The engine's screen keeps its full 1280 x 720; the window shows it at half scale, 640 x 360.
    EXPECT_EQ(app_->mapping().screen(), (PixelSize{1280, 720}));
    // Turning back tests the other direction.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    app_->Run(engine(), RunFor(3));
    for (int i = 0; i < 50 && app_->windowSize() != PixelSize{360, 640}; ++i) {
        SDL_Delay(10);
        app_->Run(engine(), RunFor(1));
    }
    EXPECT_EQ(app_->windowSize(), (PixelSize{360, 640}));
}

TEST_F(DesktopAppTest, AudioSourcesPlayThroughTheSdlMixer) {
    // A window with sound, on SDL's silent driver.
    app_.reset();
    // Has to be set before Open, because SDL reads the driver hint when its audio starts. The
    // dummy driver accepts sound without needing a sound card.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    DesktopAppDef def;
    def.scale = 0.25f;
    def.softwareRenderer = true;
    app_ = std::make_unique<DesktopApp>(def);
    ASSERT_TRUE(app_->Open());
    // The open app installs its output as the process-wide current one. The cast on a pointer
    // gives null for another type, so the next line can check it before use.
    auto* output = dynamic_cast<SdlAudioOutput*>(&audio::AudioOutput::Current());
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->hasDevice());

    auto* source = GameObject::Create("music")->AddComponent<audio::AudioSource>();
    // 48000 mono samples at 48000 Hz last one second; looping keeps the voice alive however long
    // the checks take.
    source->clip = audio::AudioClip::CreatePcm("beep", 1, 48000, std::vector<int16_t>(48000, 8000));
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_EQ(output->activeVoices(), 1);
    // A clip without samples stays silent.
    auto* quiet = GameObject::Create("quiet")->AddComponent<audio::AudioSource>();
    quiet->clip = audio::AudioClip::Create("silence", 1.0f);
    quiet->Play();
    EXPECT_EQ(output->activeVoices(), 1);
    source->Stop();
    EXPECT_EQ(output->activeVoices(), 0);

    // Closing the window takes the output away again.
    app_.reset();
    // The same cast now has to give null: the current output may no longer be the one that
    // belonged to the closed window.
    EXPECT_EQ(dynamic_cast<SdlAudioOutput*>(&audio::AudioOutput::Current()), nullptr);
    // Clears the hint so that audio opened later in this process is not tied to the dummy driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
}

TEST_F(DesktopAppTest, TextsAreMeasuredInTheWindowsFonts) {
    // Neither a camera nor a run is needed: opening the window is enough for texts to be measured
    // with its fonts.
    ui::Canvas* canvas = BuildCanvas();
    auto* narrow = Widget("n", canvas->transform(), {}, {100, 100})->AddComponent<ui::Text>();
    auto* wide = Widget("w", canvas->transform(), {}, {100, 100})->AddComponent<ui::Text>();
    narrow->text = "iiiiiiii";
    wide->text = "WWWWWWWW";
    // The layer's own estimate gives both the same width; the real font does not.
    EXPECT_LT(narrow->preferredWidth() * 2.0f, wide->preferredWidth());
    wide->text = "WWWW WWWW";
    // A width of 250 makes the text break at its space, while 0 means no limit and keeps one line.
    // Two lines must be clearly taller than one, hence the factor of 1.5.
    EXPECT_GT(wide->Measure(250).y, wide->Measure(0).y * 1.5f);
}

TEST_F(DesktopAppTest, RunTimeTexturesDrawUnderTheirKeysAndFollowTheirChanges) {
    // Builds a 2 x 2 opaque picture in one colour, 16 bytes in all, so that any pixel sampled from
    // the stretched widget has that colour.
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        services::TexturePixels texture{2, 2, {}};
        for (int i = 0; i < 4; ++i) texture.pixels.insert(texture.pixels.end(), {r, g, b, 255});
        return texture;
    };
    auto& store = services::TextureStore::Main();
    // The store is shared by the whole process, so it is emptied here and again at the end to keep
    // pictures from passing between tests.
    store.Clear();
    BuildCamera(Color::black());
    ui::Canvas* canvas = BuildCanvas();
    GameObject* photo = Widget("Photo", canvas->transform(), {0, 0}, {200, 200});
    // The widget holds only the key, set here before any picture exists. The same widget then
    // shows each later change in the store without being touched again.
    photo->AddComponent<ui::RawImage>()->texture = "photo:test";
    ASSERT_TRUE(store.Put("photo:test", solid(0, 255, 0)));
    app_->Run(engine(), RunFor(2));
    EXPECT_TRUE(Near(At(Shot(), WindowCenterOf(photo)), {0, 255, 0}));
    // A new download under the same key replaces the picture.
    ASSERT_TRUE(store.Put("photo:test", solid(0, 0, 255)));
    // The picture drawn for this key in the earlier run must not be reused; a renderer that kept
    // its first copy would still show green here.
    app_->Run(engine(), RunFor(2));
    EXPECT_TRUE(Near(At(Shot(), WindowCenterOf(photo)), {0, 0, 255}));
    // Once it is gone, the key draws as a shape again.
    store.Remove("photo:test");
    app_->Run(engine(), RunFor(2));
    EXPECT_TRUE(Near(At(Shot(), WindowCenterOf(photo)), Bytes(SpritePalette::ColorForKey("photo:test"))));
    store.Clear();
}

} // namespace
} // namespace desktop
