#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"

#include <string>
#include <string_view>

// Names a baked picture; cheap to copy. Its pixels are decoded when it is first drawn.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 2;

    Sprite() = default;
    Sprite(std::nullptr_t) {}

    // "image/System/tora". Throws when there is no such picture.
    static Sprite Load(std::string_view path);
    // All places of a sheet, "image/System/itemicon". Throws when there is no such sheet.
    static const List<Sprite>& LoadSheet(std::string_view path);

    explicit operator bool() const { return m_entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    // False for an unused place of a sheet, which draws as nothing.
    bool Exists() const;
    Vec2 Size() const;

private:
    struct Entry;
    static Sprite Named(std::string_view path);

    Entry* m_entry = nullptr;
};
