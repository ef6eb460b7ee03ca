#pragma once

#include "engine/base/ref.h"

#include <memory>

// Base of what handles can point to. A copy is another thing, with handles of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> Life() const { return m_life; }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

// Points to a scene object or a component, and tests as empty once that is gone. Using an empty
// one throws.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target)
    {
        if (target)
            m_life = target->Life();
    }

    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (m_life.expired())
            ThrowEmpty(typeid(T*).name());
        return *m_target;
    }

    explicit operator bool() const { return !m_life.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_target = nullptr;
    std::weak_ptr<const void> m_life;
};
