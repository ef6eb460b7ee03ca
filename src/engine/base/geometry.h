#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

// (x, y) is the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 a, Vec2 b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    // The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    Vec2 Centre() const { return At({0.5f, 0.5f}); }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 p) const { return origin + Direction(p); }
    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& r) const
    {
        const Vec2 a = xAxis * r.width, b = yAxis * r.height;
        const Vec2 size{std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)};
        const Vec2 low = (*this)(r.Centre()) - size * 0.5f;
        return {low.x, low.y, size.x, size.y};
    }
    // First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    // A map that is scaled to nothing gives one that sends everything to (0, 0).
    Affine Inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        inverse.origin = inverse.Direction(origin) * -1;
        return inverse;
    }
};
