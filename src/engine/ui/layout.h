#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"

// Places the object's shown children in sibling order, from the upper left.
class Layout : public Component {
public:
    void Arrange() override;

    Vec2 spacing;
    Vec2 padding;
    Vec2 align{0.5f, 1}; // of the children within the object
    bool fit = false;    // the object grows and shrinks with its children, along the way they run

protected:
    struct Slot {
        Handle<Object> child;
        Vec2 corner; // upper left, measured right and down
        Vec2 size;
    };
    // Fills in each slot's corner, and may change its size. `room` is the space inside the padding.
    virtual void Distribute(List<Slot>& slots, Vec2 room) const = 0;
    virtual bool GrowsSideways() const { return false; }
};

class Column : public Layout {
public:
    bool expand = false; // the children take the full width

private:
    void Distribute(List<Slot>& slots, Vec2 room) const override;
};

class Row : public Layout {
public:
    bool expand = false; // the children share the width equally

private:
    void Distribute(List<Slot>& slots, Vec2 room) const override;
    bool GrowsSideways() const override { return true; }
};

// Cells of one size, row by row; or column by column when `rows` is given.
class Grid : public Layout {
public:
    Vec2 cell{50, 50};
    int columns = 0; // 0: as many as fit
    int rows = 0;

private:
    void Distribute(List<Slot>& slots, Vec2 room) const override;
    bool GrowsSideways() const override { return rows > 0; }
};
