#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

// Only what lies under a canvas is drawn. Canvases, nested ones too, are drawn by rising order.
class Canvas : public Component {
public:
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

private:
    int m_sortingOrder = 0;
};

// While enabled, cuts the drawing and the widgets of the object's descendants to its rectangle.
class Clip : public Component {
public:
    // Whether no clip above the object cuts this world point away.
    static bool Admits(const Object& object, Vec2 point);
};

// Whether `a` is drawn over `b`.
bool IsInFrontOf(const Object& a, const Object& b);
