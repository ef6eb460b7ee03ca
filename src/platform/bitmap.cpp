/*
 * Loads PNGs into 32-bit ARGB words and resizes, samples, thickens and tints them. Load multiplies
 * colour by alpha, which lets the other operations average pixels without clear ones bleeding
 * their colour into the edges. Blending is done in integers on several channels packed into one
 * word, so its factors must never add up to more than one whole.
 */
#include "platform/bitmap.h"

#include "platform/sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace {

// Which source pixels make up one resized pixel, and by how much of 65536.
struct Taps {
    int first;
    std::vector<std::uint32_t> weights;
};

// Each new pixel averages the span that it covers, which is at least one source pixel wide.
std::vector<Taps> TapsFor(int from, int to)
{
    // Halving 4 pixels to 2 gives a ratio of 2, and pixel 0 covers 0 to 2 with weights 32768 and
    // 32768. Doubling 2 to 4 keeps the span one pixel wide: pixel 1 covers 0.25 to 1.25, with
    // weights 49152 and 16384.
    const double ratio = static_cast<double>(from) / to, half = std::max(ratio, 1.0) / 2;
    std::vector<Taps> all;
    for (int i = 0; i < to; ++i) {
        const double low = std::max((i + 0.5) * ratio - half, 0.0),
                     high = std::min<double>((i + 0.5) * ratio + half, from);
        Taps taps{static_cast<int>(low), {}};
        std::uint32_t given = 0;
        for (int source = taps.first; source < high; ++source) {
            // Rounds the running total, not each weight, so that the weights add up to exactly
            // 65536. Three pixels into one get 21845, 21846 and 21845.
            const auto upTo =
                static_cast<std::uint32_t>(65536 * (std::min(source + 1.0, high) - low) / (high - low) + 0.5);
            taps.weights.push_back(upTo - given);
            given = upTo;
        }
        all.push_back(std::move(taps));
    }
    return all;
}

// Resizes the rows and makes them columns, so that doing it twice resizes both ways.
Bitmap ResizeAndTranspose(const Bitmap& source, int length)
{
    const std::vector<Taps> all = TapsFor(source.width, length);
    Bitmap result(source.height, length);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < length; ++x) {
            const std::uint32_t* pixel = source.Row(y) + all[x].first;
            std::uint64_t redBlue = 0, alphaGreen = 0;
            for (const std::uint64_t weight : all[x].weights) {
                const std::uint64_t p = *pixel++;
                // Each channel has 32 bits to itself, and 255 * 65536 needs only 24, so the sums
                // can't run into each other.
                redBlue += ((p & 0xff0000) << 16 | (p & 0xff)) * weight;
                alphaGreen += ((p & 0xff000000) << 8 | (p >> 8 & 0xff)) * weight;
            }
            result.Row(x)[y] = static_cast<std::uint32_t>((alphaGreen >> 24 & 0xff000000) | (redBlue >> 32 & 0xff0000) |
                                                          (alphaGreen >> 8 & 0xff00) | (redBlue >> 16 & 0xff));
        }
    }
    result.opaque = source.opaque;
    return result;
}

} // namespace

Bitmap Bitmap::Load(const std::filesystem::path& png)
{
    const SurfacePointer image(Checked(IMG_Load(png.c_str()), "cannot read " + png.string()));
    Bitmap bitmap(image->w, image->h);
    if (SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), image->w * 4) != 0)
        ThrowSdlError("cannot convert " + png.string());
    // Alpha is the top byte, so this comparison holds only for alpha 255, where multiplying would
    // change nothing.
    bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
    if (!bitmap.opaque)
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::uint32_t Bitmap::Sample(float x, float y) const
{
    if (x < 0 || y < 0 || x > static_cast<float>(width) || y > static_cast<float>(height))
        return 0;
    // Positions in 1/256 pixel, counted from pixel centres: x = 1.75 gives 320, which is pixel 1
    // with 192/256 and pixel 2 with 64/256.
    const int fineX = static_cast<int>(std::max(x - 0.5f, 0.f) * 256),
              fineY = static_cast<int>(std::max(y - 0.5f, 0.f) * 256);
    const auto mix = [](std::uint32_t a, std::uint32_t b, int fine) {
        return Scaled(a, 256 - fine % 256) + Scaled(b, fine % 256);
    };
    const auto along = [&](int row) {
        const std::uint32_t* const line = Row(std::min(row, height - 1));
        return mix(line[fineX / 256], line[std::min(fineX / 256 + 1, width - 1)], fineX);
    };
    return mix(along(fineY / 256), along(fineY / 256 + 1), fineY);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    // 100 x 50 to 20 x 10 passes through a bitmap 50 wide and 20 high.
    return ResizeAndTranspose(ResizeAndTranspose(*this, newWidth), newHeight);
}

Bitmap Bitmap::Spread(float radius) const
{
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap result = *this;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The rim fades out: for a radius of 1.5 the offset (1, 0) counts in full, (2, 0) by
            // half and (2, 2) not at all.
            const double share = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
            const auto factor = static_cast<std::uint32_t>(share * 256);
            // The bounds keep the source pixel inside the bitmap, whose size stays the same, so
            // strokes are cut off at its edge. The larger word wins, which is the one with more
            // alpha if they differ in it.
            for (int y = std::max(0, dy); y < height + std::min(0, dy); ++y)
                for (int x = std::max(0, dx); x < width + std::min(0, dx); ++x)
                    result.Row(y)[x] = std::max(result.Row(y)[x], Scaled(Row(y - dy)[x - dx], factor));
        }
    }
    return result;
}

void Bitmap::Tint(std::uint32_t rgb)
{
    // Factor turns 255 into 256, so white leaves the pixels unchanged.
    const std::uint32_t red = Factor(rgb >> 16 & 0xff), green = Factor(rgb >> 8 & 0xff), blue = Factor(rgb & 0xff);
    for (std::uint32_t& p : pixels)
        p = (p & 0xff000000) | ((p & 0xff0000) * red >> 8 & 0xff0000) | ((p & 0xff00) * green >> 8 & 0xff00) |
            (p & 0xff) * blue >> 8;
}
