#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/component_type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where an object lies in its parent. y is up; anchors and pivot are fractions of a rectangle.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;    // from the anchors to the pivot
    Vec2 extraSize; // beyond the span of the anchors
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, counter-clockwise

    bool operator==(const Placement&) const = default;
};

// A named rectangle in the scene's tree, with components. Sibling order is draw order.
class Object : public Tracked {
public:
    ~Object();

    // An empty object at the top of the scene.
    static Handle<Object> Create(std::string_view name);
    // A copy of the subtree at the top of the scene. Its components start afresh.
    Handle<Object> Clone() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name);
    // "Canvas/Panel/Text", for messages.
    std::string Path() const;

    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    // Active, and so are all its ancestors.
    bool IsShown() const { return m_shown; }
    bool AwaitsDestruction() const { return m_doomed; }
    // False in a template's prototype.
    bool InScene() const { return m_serial != 0; }

    // The tree

    Handle<Object> Parent() const { return m_parent; }
    // Becomes the last child and keeps its placement. An empty parent is the top of the scene.
    void SetParent(Handle<Object> parent);
    void SetParentKeepingScreenPlace(Handle<Object> parent);
    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Handle<Object> Child(int index) const;
    List<Handle<Object>> Children() const;
    int SiblingIndex() const;
    // An index past the end means last.
    void SetSiblingIndex(int index);

    // A descendant by name or path, shown or not; empty when there is none. The path may start at
    // any depth: a living object wins over one awaiting destruction, then the shallowest.
    Handle<Object> Find(std::string_view path) const;

    // Components

    // Empty when it has none.
    template <class T> Handle<T> Get() const { return Peek<T>(); }
    // On this object or the nearest ancestor that has one.
    template <class T> Handle<T> GetAbove() const
    {
        T* own = Peek<T>();
        return own || !m_parent ? Handle<T>(own) : m_parent->GetAbove<T>();
    }
    template <class T> Handle<T> Add() { return static_cast<T*>(&Add(ComponentType::Of<T>())); }
    Component& Add(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Placement

    const Placement& GetPlacement() const { return m_placement; }
    void SetPlacement(const Placement& placement);

    // From the parent's pivot to its own.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void MoveBy(Vec2 distance);
    // The world is measured in canvas units, from the middle of the screen.
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Scale() const { return m_placement.scale; }
    void SetScale(Vec2 scale);
    float Rotation() const { return m_placement.rotation; }
    void SetRotation(float degrees);

    // Its rectangle around its own pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld()(LocalRect()); }
    Affine ToParent() const;
    Affine ToWorld() const;

private:
    friend class World;
    friend class Painter;
    friend class TemplateBuilder;

    explicit Object(std::string_view name) : m_name(name) {}

    template <class T> T* Peek() const
    {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> CopyTree(CloneMap& map) const;
    void RelinkTree(const CloneMap& map);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void RefreshState();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    std::string m_name;
    Placement m_placement;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::uint64_t m_serial = 0; // order of entry into the scene
    bool m_active = true;
    bool m_destroyed = false;
    bool m_shown = false;  // it and all its ancestors are active
    bool m_doomed = false; // it or an ancestor is destroyed
    bool m_kept = false;
};

// The object and its children go at the end of the frame. Until then it still counts as a child,
// but gets no more callbacks. Destroying nothing does nothing.
void Destroy(Handle<Object> object);
void DestroyChildren(Handle<Object> parent);
