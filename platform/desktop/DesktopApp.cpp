/*
 * Shows the engine's screen in an SDL window and drives the engine frame by frame. Open creates
 * the window and renderer, then installs the program-wide hooks: text measurer, audio output, URL
 * opener and clipboard writer. Run loops over events, touches, RunFrame, an optional screenshot,
 * present and sleep; the drawing itself happens inside RunFrame, through an end-of-frame hook. All
 * state sits in Impl, where the event callbacks find the engine through `running`, which is null
 * outside Run. The destructor takes the hooks back before it releases what they use.
 */
#include "platform/desktop/DesktopApp.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/FramePacer.hpp"
#include "platform/desktop/ImageCache.hpp"
#include "platform/desktop/Painter.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/desktop/SceneDrawer.hpp"
#include "platform/desktop/SdlAudioOutput.hpp"
#include "platform/desktop/SdlEventRouter.hpp"
#include "platform/desktop/TextRenderer.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/services/GalleryPicker.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/ui/Text.hpp"

extern char** environ;

namespace desktop {
namespace {

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// The system browser, started with the address as its one argument and no shell.
void OpenInBrowser(const std::string& url) {
    // xdg-open also takes file paths and other schemes, so anything but a web address has to stop
    // here.
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Browser: only http and https addresses are opened");
        return;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number directly, 0 meaning that the child
    // was started.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("Browser: xdg-open could not be started");
        return;
    }
    // xdg-open hands over to the browser and exits; reap it off the main thread.
    std::thread([pid] {
        // The pid is captured by value because this thread outlives the call. Without the wait,
        // the finished child would stay a zombie until the program ends.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

bool CopyToSystemClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

// Judges the file by its content, so a wrong extension does not matter. A file shorter than eight
// bytes fails the read and counts as no PNG.
bool HasPngSignature(const std::string& path) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(path, std::ios::binary);
    unsigned char head[8] = {};
    return in.read(reinterpret_cast<char*>(head), sizeof head) && std::equal(head, head + 8, kSignature);
}

// A picture dropped on the window becomes the gallery's: what the profile's photo picker gets.
void PutDroppedPicture(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::string why;
    bool ok = false;
    if (HasPngSignature(path)) {
        RgbaImage image;
        ok = PngFile::Read(path, image);
        // A PNG does not pass through the JPEG decoder, so the decoder's size limit is applied by
        // hand. Setting `why` here keeps the general message below from replacing the precise one.
        if (ok && (image.width > services::JpegDecoder::kMaxSide || image.height > services::JpegDecoder::kMaxSide)) {
            ok = false;
            why = "larger than " + std::to_string(services::JpegDecoder::kMaxSide) + " pixels on a side";
        }
        if (ok) services::GalleryPicker::SetPicture({image.width, image.height, std::move(image.pixels)});
        else if (why.empty()) why = "not a readable PNG";
    } else {
        ok = services::GalleryPicker::SetPictureFromJpegFile(path, &why);
    }
    if (ok) engine::Log::Info("Desktop: " + name + " is the gallery's picture now");
    else engine::Log::Warning("Desktop: the dropped file " + name + " is not a JPEG or PNG picture (" + why + ")");
}

} // namespace

// `drawer` is built from `painter`, `text` and `images`, and members initialise in declaration
// order, so those three must stay above it. The `videoStarted` and `audioInstalled` flags tell the
// destructor which steps of Open need undoing.
struct DesktopApp::Impl {
    DesktopAppDef def;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool windowLandscape = false;
    ViewMapping mapping;

    Painter painter;
    TextRenderer text;
    ImageCache images;
    SceneDrawer drawer{painter, text, images};
    std::shared_ptr<SdlAudioOutput> audio = std::make_shared<SdlAudioOutput>();
    bool audioInstalled = false;
    SdlEventRouter events;
    FramePacer pacer;

    std::function<void()> closeHandler;
    int closeRequests = 0;
    bool quitNow = false;
    engine::Engine* running = nullptr;

    // Relates the engine's screen size to the renderer's real output size and gives the event
    // router the same mapping that drawing uses, so a touch lands on what is seen under it.
    void UpdateMapping() {
        int w = 0, h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
        mapping = ViewMapping({engine::Screen::width(), engine::Screen::height()}, {w, h});
        events.SetMapping(mapping);
    }

    // Open calls this before there is a window, and then display 0 is used. The max covers SDL's
    // negative result when it cannot tell which display the window is on.
    PixelSize UsableDesktop() const {
        SDL_Rect r{0, 0, 0, 0};
        const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
        if (SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
        return {r.w, r.h};
    }

    PixelSize WantedWindowSize(bool landscape) const {
        return FitWindowSize({def.portraitWidth, def.portraitHeight}, landscape, UsableDesktop(), def.scale);
    }

    // The window turns with the screen when the client asks for a landscape game.
    void FollowOrientation() {
        // Run calls this before each frame; `windowLandscape` remembers the last shape, so SDL is
        // asked to resize only when the orientation flips.
        const bool landscape = engine::Screen::IsLandscape(engine::Screen::currentOrientation());
        if (landscape == windowLandscape || !window) return;
        windowLandscape = landscape;
        const PixelSize size = WantedWindowSize(landscape);
        SDL_SetWindowSize(window, size.width, size.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        // Run takes the frame's touches before the next Draw, so the mapping cannot wait for Draw
        // to refresh it.
        UpdateMapping();
    }

    void OnCloseRequest() {
        ++closeRequests;
        // From the second request on, the handler is passed over and `quitNow` ends the loop, so a
        // game that ignores the first request can still be closed.
        if (closeRequests == 1 && closeHandler) {
            engine::Log::Info("Window close requested");
            closeHandler();
        } else {
            quitNow = true;
        }
    }

    void PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) events.Handle(e);
    }

    // Reads the back buffer, so it must run after Draw and before SDL_RenderPresent, which leaves
    // the buffer's contents undefined. Rows are packed at four bytes a pixel: 720x1280 takes
    // 3,686,400 bytes.
    bool Capture(RgbaImage& out) {
        int w = 0, h = 0;
        if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        out.width = w;
        out.height = h;
        out.pixels.resize(static_cast<size_t>(w) * h * 4);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
            engine::Log::Error(std::string("Screenshot: cannot read the window: ") + SDL_GetError());
            return false;
        }
        // The window is opaque, whatever the back buffer's alpha says.
        for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
        return true;
    }

    bool WriteScreenshot(const std::string& path) {
        RgbaImage image;
        if (!Capture(image) || !PngFile::Write(path, image)) return false;
        engine::Log::Info("Screenshot written: " + path);
        return true;
    }

    void Draw() {
        // The output size is read again for each drawing, so a resized window is drawn correctly
        // in that same frame.
        UpdateMapping();
        drawer.Draw(mapping);
        text.EndFrame();
    }
};

DesktopApp::DesktopApp(DesktopAppDef def) : impl_(std::make_unique<Impl>()) { impl_->def = std::move(def); }

// The order matters. The hooks go first, because the measurer captures `this` and would be left
// dangling. Textures go before the renderer that made them, the renderer before its window, and
// SDL's video last. Each step is guarded, so this also works after an Open that failed or never
// ran.
DesktopApp::~DesktopApp() {
    Impl& s = *impl_;
    engine::Application::SetUrlOpener(nullptr);
    services::Clipboard::SetSystemWriter(nullptr);
    if (s.window) ui::Text::SetMeasurer(nullptr);
    if (s.audioInstalled) audio::AudioOutput::Install(nullptr);
    s.audio->Close();
    s.images.Clear();
    s.text.Close();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopApp::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing, and with neither display named SDL is
    // not started at all.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The name is copied into a string because SDL owns the pointer and the subsystem is shut down
    // before the function returns.
    const std::string name = driver ? driver : "";
    // SDL's "dummy" and "offscreen" drivers start without error but show nothing to a user, so
    // success of the init call is not enough.
    const bool real = !name.empty() && name != "dummy" && name != "offscreen" && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

bool DesktopApp::Open() {
    Impl& s = *impl_;
    // A second call changes nothing. The hints below come before the video start and the renderer
    // because SDL reads several of them only at those moments.
    if (s.window) return true;
    // A touch screen's fingers come as finger events only, and the mouse as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The close button asks the game first; SDL must not end the run by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // "1" selects linear filtering for textures drawn at a size other than their own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Drawing in software: show the picture through the display's own image
    // path, not through an OpenGL texture (which under a virtual display is
    // itself software, and slower).
    if (s.def.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("Desktop: no display: ") + SDL_GetError());
        return false;
    }
    // From here on the destructor has to shut the subsystems down, even if a later step of Open
    // fails.
    s.videoStarted = true;

    engine::Screen::SetDeviceSize(s.def.portraitWidth, s.def.portraitHeight);
    // Remembered so that FollowOrientation does not resize the window on the first frame.
    s.windowLandscape = engine::Screen::IsLandscape(engine::Screen::currentOrientation());
    const PixelSize size = s.WantedWindowSize(s.windowLandscape);
    s.window = SDL_CreateWindow(s.def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, SDL_WINDOW_SHOWN);
    if (!s.window) {
        engine::Log::Error(std::string("Desktop: cannot open the window: ") + SDL_GetError());
        return false;
    }
    // This is just the starting value; Run applies the setting again whenever the count changes.
    const bool vsync = engine::Screen::vSyncCount() > 0;
    Uint32 flags = s.def.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    s.renderer = SDL_CreateRenderer(s.window, -1, flags);
    if (!s.renderer && !s.def.softwareRenderer) {
        engine::Log::Warning("Desktop: no accelerated renderer; drawing in software");
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) {
        engine::Log::Error(std::string("Desktop: cannot draw into the window: ") + SDL_GetError());
        // IsOpen, Run and the destructor test `window` alone. Clearing it here keeps the rule that
        // an open window has a renderer.
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    s.painter.SetRenderer(s.renderer);
    s.images.SetFolder(s.def.imageFolder);
    if (!s.text.Open(s.def.fontPath, s.def.boldFontPath)) engine::Log::Warning("Desktop: texts are drawn as bars");
    if (s.def.audio) {
        s.audio->Open();
        audio::AudioOutput::Install(s.audio);
        s.audioInstalled = true;
    }
    // Text is measured by the same drawer that draws it, so layout and picture use the same fonts.
    ui::Text::SetMeasurer([this](const ui::Text& text, float maxWidth) { return impl_->drawer.MeasureText(text, maxWidth); });

    // The callbacks are installed before any engine is known, so they look `running` up at the
    // time of the event and skip the engine when it is null.
    s.events.SetSignals({
        .pause = [this](bool paused) {
            // As on a phone: the game hears of it, and nothing sounds in the background.
            if (impl_->running) impl_->running->SetApplicationPause(paused);
            impl_->audio->SetBackground(paused);
            // The deadline from before the pause is long past; Reset makes the pacer plan from the
            // next frame.
            if (!paused) impl_->pacer.Reset();
        },
        .focus = [this](bool focused) {
            if (impl_->running) impl_->running->SetApplicationFocus(focused);
        },
        .close = [this] { impl_->OnCloseRequest(); },
        .dropFile = PutDroppedPicture,
    });
    // Gives the router a mapping for events that arrive before the first Draw.
    s.UpdateMapping();
    // SDL reports typed characters as text events only while text input is on.
    SDL_StartTextInput();
    engine::Application::SetUrlOpener(OpenInBrowser);
    services::Clipboard::SetSystemWriter(CopyToSystemClipboard);
    engine::Log::Info("Desktop: window " + std::to_string(size.width) + "x" + std::to_string(size.height));
    return true;
}

bool DesktopApp::IsOpen() const { return impl_->window != nullptr; }

void DesktopApp::SetCloseHandler(std::function<void()> handler) { impl_->closeHandler = std::move(handler); }

PixelSize DesktopApp::windowSize() const {
    int w = 0, h = 0;
    if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}

const ViewMapping& DesktopApp::mapping() const { return impl_->mapping; }

uint32_t DesktopApp::windowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

void DesktopApp::DrawFrame() {
    if (impl_->renderer) impl_->Draw();
}

bool DesktopApp::SaveScreenshot(const std::string& path) {
    if (!impl_->renderer) {
        engine::Log::Error("Screenshot: the window is not open");
        return false;
    }
    // Draws afresh, since the back buffer cannot be relied on after an earlier present.
    impl_->Draw();
    return impl_->WriteScreenshot(path);
}

int DesktopApp::Run(engine::Engine& engine, const RunOptions& options) {
    Impl& s = *impl_;
    if (!s.window) {
        engine::Log::Error("Desktop: Run without an open window");
        return 1;
    }
    s.running = &engine;
    s.quitNow = false;
    const bool wantShot = !options.screenshotPath.empty();
    int exitCode = 0;
    // Renderers read the frame in its end-of-frame step, before destruction.
    const int hook = engine.AddHook(engine::FramePhase::EndOfFrame, [&s] { s.Draw(); });
    engine::VirtualClock* virtualClock = engine.virtualClock();
    // Screenshot time is counted on the engine's clock, so with a virtual clock it means simulated
    // seconds.
    const int64_t start = engine.ClockMicros();
    int frames = 0;
    // No real count is -1, so the first pass always applies the setting.
    int vsyncApplied = -1;
    s.pacer.Reset();

    while (!s.quitNow) {
        s.PumpEvents();
        // Tested right after the events so that a close request does not cost another frame.
        if (s.quitNow) break;
        if (s.events.isMinimised()) {
            // No frames in the background, as on a phone.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        s.FollowOrientation();
        const int vsync = engine::Screen::vSyncCount();
        if (vsync != vsyncApplied) {
            SDL_RenderSetVSync(s.renderer, vsync > 0 ? 1 : 0);
            vsyncApplied = vsync;
        }
        // Stays 0 when the rate is unknown, and the pacer then assumes 60 Hz. A sync count of 2 at
        // 60 Hz gives 33333 microseconds, the same as a target of 30 with sync off.
        int refresh = 0;
        if (vsync > 0) {
            SDL_DisplayMode mode{};
            if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(s.window)), &mode) == 0) refresh = mode.refresh_rate;
        }
        s.pacer.SetInterval(FramePacer::FrameInterval(engine::Application::targetFrameRate(), vsync, refresh));

        // Touches must follow PumpEvents and precede RunFrame, or the game would see them a frame
        // late.
        engine::Input::SetTouches(s.events.TakeFrameTouches());
        if (virtualClock) virtualClock->AdvanceMicros(s.pacer.interval());
        engine.RunFrame();
        ++frames;

        // The small addend below absorbs rounding. With virtual steps of 16666 microseconds, a
        // shot due at 1 s falls on frame 61, as 60 frames make 0.99996 s.
        const double elapsed = static_cast<double>(engine.ClockMicros() - start) / 1e6;
        const bool shotNow = wantShot && elapsed + 1e-9 >= options.screenshotAtSeconds;
        // Taken before the present, while the back buffer still holds this frame. A failed write
        // sets the exit code and ends the run too.
        if (shotNow && !s.WriteScreenshot(options.screenshotPath)) exitCode = 1;
        SDL_RenderPresent(s.renderer);
        s.audio->Update();

        if (shotNow || engine::Application::IsQuitRequested()) break;
        if (options.frames > 0 && frames >= options.frames) break;
        if (!virtualClock) {
            // The steady clock cannot jump when the system time is changed. If a frame ends 5000
            // microseconds after the last deadline at an interval of 16666, the loop sleeps 11666.
            const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch()).count();
            if (const int64_t wait = s.pacer.WaitAfterFrame(now); wait > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(wait));
        }
    }
    // The hook refers to this object's Impl, and the engine belongs to the caller and may live
    // longer, so it must not keep the hook.
    engine.RemoveHook(hook);
    s.running = nullptr;
    return exitCode;
}

} // namespace desktop
