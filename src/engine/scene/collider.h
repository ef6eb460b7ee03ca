#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"

#include <optional>

// An area for point queries and for OnPress, OnDrag and OnTap. It is the object's own rectangle
// unless it is given a box. Clips and widgets do not affect it.
class BoxCollider : public Component {
public:
    void SetBoxSize(Vec2 size);
    // From the object's pivot to the centre of the box.
    void SetBoxOffset(Vec2 offset);
    bool Contains(Vec2 worldPoint) const;

    // Front to back.
    static List<Handle<BoxCollider>> AllAt(Vec2 worldPoint);
    static Handle<BoxCollider> FirstAt(Vec2 worldPoint);

private:
    std::optional<Vec2> m_size;
    Vec2 m_offset;
};
