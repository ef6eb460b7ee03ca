/*
 * Runs the game in an SDL window. AwaitFrame paces the loop and drains SDL's events, Translate
 * turns them into input that waits in m_input for TakeInput, and Present lets the compositor draw
 * into the window's surface and passes on only the changed rectangles. When the window was
 * uncovered or resized, AwaitFrame repaints the last picture itself, without waiting for the game
 * to present one.
 */
#include "platform/window_host.h"

#include "engine/base/clock.h"
#include "engine/base/debug.h"
#include "engine/scene/camera.h"
#include "platform/folders.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using Kind = InputEvent::Kind;

constexpr float kShareOfDesktop = 0.92f;

SDL_Window* OpenWindow(const char* title)
{
    // These values stay in place if SDL cannot tell the usable bounds.
    SDL_Rect desktop{0, 0, 800, 1280};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // One scale serves both directions, so the canvas keeps its shape. The tighter side of the
    // desktop decides it, and it never exceeds kPixelsPerUnit.
    const float scale = std::min({Sprite::kPixelsPerUnit, kShareOfDesktop * float(desktop.w) / kCanvasSize.x,
                                  kShareOfDesktop * float(desktop.h) / kCanvasSize.y});
    const Vec2 size = kCanvasSize * scale;
    return Checked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                    SDL_WINDOW_RESIZABLE),
                   "cannot open a window");
}

std::optional<Kind> KeyEvent(const SDL_KeyboardEvent& key)
{
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    // Back reports both press and release, so the repeats of a held key are dropped. Backspace and
    // Enter report each press including repeats, so holding Backspace goes on erasing.
    case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(down ? Kind::BackDown : Kind::BackUp);
    case SDLK_BACKSPACE: return down ? std::optional(Kind::Backspace) : std::nullopt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return down ? std::optional(Kind::Enter) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

WindowHost::Video::Video()
{
    // The hints come before SDL_Init because some of them are read while the video driver starts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A composition of more than ten kana does not fit the plain editing event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("there is no display");
    // Without a display SDL falls back to drawing into nothing, unless that was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws never gets its destructor run, so SDL is shut down by hand
        // here.
        SDL_Quit();
        throw std::runtime_error("there is no display");
    }
    // The frame is composed in memory and only its changed rectangles are handed on. X11's own window image
    // takes just those; the OpenGL texture that SDL would put in its place redraws the whole window on every
    // update, which costs a good part of a core where OpenGL is drawn by the processor. Other video drivers
    // have no image of their own, and a user's SDL_FRAMEBUFFER_ACCELERATION still wins over this.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

WindowHost::Video::~Video()
{
    SDL_Quit();
}

// Members are built in the order of their declaration: m_video starts SDL before the window is
// opened, and on the way out the window is destroyed before SDL quits.
WindowHost::WindowHost(const char* title, std::filesystem::path dataFolder)
    : m_resourceFolder(ShippedResourceFolder()), m_dataFolder(std::move(dataFolder)), m_window(OpenWindow(title)),
      m_compositor(m_resourceFolder)
{
    SDL_SetWindowMinimumSize(m_window.get(), int(kCanvasSize.x / 2), int(kCanvasSize.y / 2));
    // A missing or unreadable icon is not an error; the window then keeps the system's default.
    if (const SurfacePointer icon{IMG_Load((m_resourceFolder / "image/UI/window_icon.png").c_str())})
        SDL_SetWindowIcon(m_window.get(), icon.get());
    // SDL can start with text input switched on; it should be on only between StartTextInput and
    // StopTextInput.
    SDL_StopTextInput();
}

// Each due time is counted from the previous one, not from when the thread woke, so small delays
// do not add up. At 60 frames a second the step is 16,666 microseconds: a frame due at 100 ms that
// wakes at 101 ms is still followed by one due at about 116.7 ms. The rate must not be zero.
bool WindowHost::AwaitFrame(int framesPerSecond)
{
    // After a stall the game goes on from now; it does not race to catch up.
    m_frameDue =
        std::max(m_frameDue + std::chrono::microseconds(1'000'000 / framesPerSecond), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_frameDue);

    // Several such events in one batch lead to a single repaint after the queue is empty.
    bool exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        if (event.type == SDL_WINDOWEVENT)
            exposed |=
                event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        if (std::optional<InputEvent> input = Translate(event))
            m_input.push_back(std::move(*input));
        // The extended event hands its text over to the receiver, so it is freed here, after
        // Translate has read it.
        if (event.type == SDL_TEXTEDITING_EXT)
            SDL_free(event.editExt.text);
    }
    if (exposed)
        debug::Guarded("drawing", [this] { Repaint(); });
    return true;
}

// SDL reports the first finger as the mouse, so the mouse events serve both.
std::optional<InputEvent> WindowHost::Translate(const SDL_Event& event) const
{
    // SDL counts y from the top and the game from the bottom, and the half addresses the pixel's
    // centre. In a window 1280 high, y = 0 becomes 1279.5 and y = 1279 becomes 0.5.
    const auto point = [this](int x, int y) { return Vec2{float(x) + 0.5f, ScreenSize().y - float(y) - 0.5f}; };
    switch (event.type) {
    case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, point(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return InputEvent{event.button.state ? Kind::PointerDown : Kind::PointerUp,
                          point(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Kind> kind = KeyEvent(event.key))
            return InputEvent{*kind};
        return std::nullopt;
    case SDL_TEXTINPUT: return InputEvent{Kind::Text, {}, event.text.text};
    case SDL_TEXTEDITING: return InputEvent{Kind::Composition, {}, event.edit.text};
    case SDL_TEXTEDITING_EXT: return InputEvent{Kind::Composition, {}, event.editExt.text};
    case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::Pause};
    case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::Resume};
    case SDL_WINDOWEVENT:
        // Minimising counts as going to the background, so it gives the same Pause and Resume as
        // the mobile events above.
        if (event.window.event != SDL_WINDOWEVENT_MINIMIZED && event.window.event != SDL_WINDOWEVENT_RESTORED)
            return std::nullopt;
        return InputEvent{event.window.event == SDL_WINDOWEVENT_MINIMIZED ? Kind::Pause : Kind::Resume};
    default: return std::nullopt;
    }
}

Vec2 WindowHost::ScreenSize() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {float(width), float(height)};
}

void WindowHost::SetFullScreen(bool on)
{
    SDL_SetWindowFullscreen(m_window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowHost::Present(const DrawList& picture)
{
    // The surface is fetched anew for each picture because SDL replaces it when the window changes
    // size, and an old pointer would dangle.
    SDL_Surface& surface = *Checked(SDL_GetWindowSurface(m_window.get()), "cannot draw in the window");
    // The compositor writes whole 32-bit values with red in bits 16 to 23, so any other layout is
    // refused before drawing.
    if (surface.format->BytesPerPixel != 4 || surface.format->Rmask != 0xff0000)
        throw std::runtime_error("the display does not have 32-bit RGB pixels");

    std::vector<SDL_Rect> changed;
    // Areas clipped away at the window's edge come back empty and are skipped. An unchanged
    // picture leaves the list empty and costs no window update.
    for (const PixelRect& area : m_compositor.Draw(picture, surface))
        if (!area.Empty())
            changed.push_back({area.left, area.top, area.Width(), area.Height()});
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), changed.data(), static_cast<int>(changed.size()));
}

void WindowHost::Repaint()
{
    m_compositor.Forget();
    // The list is copied because Draw assigns to the very member that LastPicture refers to.
    // Before the first picture it is empty, and the window turns black.
    Present(DrawList(m_compositor.LastPicture()));
}

std::vector<InputEvent> WindowHost::TakeInput()
{
    // Hands over the collected events and leaves an empty list, so each event is delivered once.
    return std::exchange(m_input, {});
}

void WindowHost::StartTextInput(const PixelRect& field)
{
    SDL_Rect rect{field.left, field.top, field.Width(), field.Height()};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void WindowHost::StopTextInput()
{
    SDL_StopTextInput();
}

void WindowHost::SyncToDisk(const std::filesystem::path& path)
{
    // Reading access is enough for fsync and is the only kind that also opens a folder.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    // The descriptor is closed before the check below can throw.
    if (file >= 0)
        close(file);
    // Not every file system can sync a folder.
    if (!synced && !std::filesystem::is_directory(path))
        throw std::runtime_error("cannot sync " + path.string());
}

std::int64_t WindowHost::Ticks()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds divided by 100 give ticks since the Unix epoch, and the zone's offset turns them
    // into local time; at UTC+9 it adds 32,400 seconds. The offset is looked up for this same
    // moment, so daylight saving time is included.
    return Clock::kUnixEpoch + std::chrono::nanoseconds(now.time_since_epoch()).count() / 100 +
           local.tm_gmtoff * Clock::kTicksPerSecond;
}

void WindowHost::OpenUrl(const std::string& url)
{
    // A link that cannot be opened is only logged, so the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0)
        debug::Log("cannot open " + url + ": " + SDL_GetError());
}
