#pragma once

#include "engine/scene/handle.h"

class Object;
class Painter;
struct ComponentType;

// A behaviour or a look of a scene object. Callbacks run only while the component is enabled and
// its object shown; overrides of them are public. Components are copyable: that is how templates
// are instantiated.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other), m_enabled(other.m_enabled) {}
    virtual ~Component() = default;

    // Once, after the callback that made it has returned and before its first Update.
    virtual void Start() {}
    // Every frame, oldest component first.
    virtual void Update() {}

    // The pointer on the object's BoxCollider: pressed, every frame while that press lasts, and
    // released over the same collider.
    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnTap() {}

    // The application went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}

    // After the updates, deepest object first, until nothing moves any more.
    virtual void Arrange() {}
    virtual void Draw(Painter&) {}

    Handle<Object> Owner() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a shown object, and not awaiting destruction.
    bool IsRunning() const;
    // Takes it off its object at the end of the frame.
    void Remove();

    const ComponentType& Type() const { return *m_type; }

protected:
    // Sets a field that shows, and has the screen redrawn if that changed it.
    template <class T> static void SetLook(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            LookChanged();
        }
    }
    static void LookChanged();

private:
    friend class Object;
    friend class World;

    Object* m_owner = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_started = false;
    bool m_removed = false;
};
