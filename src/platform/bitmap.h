#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// ARGB pixels whose colour is multiplied by their alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    static Bitmap Load(const std::filesystem::path& png);

    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    // Smoothed between the four nearest pixels; clear outside.
    std::uint32_t Sample(float x, float y) const;

    Bitmap Resized(int newWidth, int newHeight) const;
    // Every stroke thickened by `radius` pixels.
    Bitmap Spread(float radius) const;
    void Tint(std::uint32_t rgb);

    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;
};

// All four channels times `factor` / 256, two at a time.
inline std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t factor)
{
    return ((pixel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

// 0-255 as a factor of 0-256.
inline std::uint32_t Factor(std::uint32_t byte)
{
    return byte + (byte >> 7);
}

inline std::uint32_t Premultiplied(std::uint32_t argb)
{
    return (Scaled(argb, Factor(argb >> 24)) & 0x00ffffff) | (argb & 0xff000000);
}
