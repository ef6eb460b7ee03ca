#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

[[noreturn]] void ThrowEmpty(const char* what);

// The one pointer to shared records. Using an empty one throws.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> pointer) : m_pointer(std::move(pointer)) {}

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_pointer)
            ThrowEmpty(typeid(T*).name());
        return *m_pointer;
    }

    explicit operator bool() const { return m_pointer != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* other) const { return m_pointer.get() == other; }
    bool operator==(std::nullptr_t) const { return !m_pointer; }

    T* Get() const { return m_pointer.get(); }
    const std::shared_ptr<T>& Shared() const { return m_pointer; }

private:
    std::shared_ptr<T> m_pointer;
};

template <class T, class... Arguments> Ref<T> MakeRef(Arguments&&... arguments)
{
    return Ref<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

// A back-pointer: it does not keep its record alive, and is empty once the record is gone.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const Ref<T>& target) : m_pointer(target.Shared()) {}

    Ref<T> Lock() const { return Ref<T>(m_pointer.lock()); }
    Ref<T> operator->() const { return Lock(); }
    explicit operator bool() const { return !m_pointer.expired(); }

private:
    std::weak_ptr<T> m_pointer;
};

// Base of records that hand out references to themselves. Self() throws inside a constructor.
template <class T> class SelfRef : public std::enable_shared_from_this<T> {
public:
    Ref<T> Self() { return Ref<T>(this->shared_from_this()); }
};
