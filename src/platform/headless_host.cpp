/*
 * Stands in for a window by drawing into a surface in memory and recording sounds and links in
 * lists. Present makes or replaces the surface to fit screenSize, and SaveScreenshot and PixelAt
 * read from it. Time starts at a point set by the seed and grows by PassFrame, and also by one
 * tick at each call of Ticks, so no two readings are equal.
 */
#include "platform/headless_host.h"

#include "engine/base/clock.h"
#include "platform/compositor.h"
#include "platform/folders.h"

#include <SDL_image.h>
#include <utility>

namespace {

constexpr std::int64_t kNewYear2025 = Clock::kUnixEpoch + 1'735'689'600 * Clock::kTicksPerSecond;
constexpr std::int64_t kTicksPerFrame = Clock::kTicksPerSecond / 30;
// Seed 2 starts the clock 122 seconds and 14 ticks after seed 0.
constexpr std::int64_t kTicksPerSeed = 61 * Clock::kTicksPerSecond + 7;
constexpr int kMostEffectsNoted = 256;

} // namespace

struct HeadlessHost::Screen {
    // The compositor keeps the shipped folder, even after SetResourceFolder has changed what
    // ResourceFolder returns.
    Compositor compositor{ShippedResourceFolder()};
    SurfacePointer surface;
};

HeadlessHost::HeadlessHost(std::filesystem::path dataFolder, int seed)
    : m_resourceFolder(ShippedResourceFolder()), m_dataFolder(std::move(dataFolder)),
      m_ticks(kNewYear2025 + seed * kTicksPerSeed), m_screen(std::make_unique<Screen>())
{
}

// Defined here because unique_ptr needs the complete Screen to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::PassFrame()
{
    m_ticks += kTicksPerFrame;
}

void HeadlessHost::Present(const DrawList& picture)
{
    ++presented;
    const int width = static_cast<int>(screenSize.x), height = static_cast<int>(screenSize.y);
    SurfacePointer& surface = m_screen->surface;
    if (!surface || surface->w != width || surface->h != height) {
        surface.reset(
            Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "no screen"));
        // A new surface does not hold the last picture, so comparing with it would leave most of
        // the screen undrawn.
        m_screen->compositor.Forget();
    }
    m_screen->compositor.Draw(picture, *surface);
}

void HeadlessHost::SaveScreenshot(const DrawList& picture, const std::filesystem::path& png)
{
    // Presenting first makes sure that a surface exists; it also counts towards `presented`.
    Present(picture);
    if (IMG_SavePNG(m_screen->surface.get(), png.c_str()) != 0)
        ThrowSdlError("cannot write " + png.string());
}

std::uint32_t HeadlessHost::PixelAt(int x, int y) const
{
    const SDL_Surface* const surface = m_screen->surface.get();
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        throw std::out_of_range("there is no such pixel");
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
}

float HeadlessHost::GlyphAdvance(char32_t glyph)
{
    return m_screen->compositor.GetFont().Advance(glyph);
}

std::vector<InputEvent> HeadlessHost::TakeInput()
{
    return std::exchange(m_input, {});
}

void HeadlessHost::PlayEffect(const std::filesystem::path& file, float)
{
    // The oldest note makes way, so the list never grows beyond 256 in a long run.
    if (effects.Count() == kMostEffectsNoted)
        effects.RemoveAt(0);
    effects.Add(file.stem());
}
