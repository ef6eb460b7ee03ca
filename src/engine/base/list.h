#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

[[noreturn]] void ThrowOutOfRange(int index, int count);

// A growable list with int indices that throws on an index out of range.
//
// A range-for walks it by index, so the list may change meanwhile. Take the element by value when
// it can: `for (Ref<UnitData> unit : units)`.
template <class T> class List {
    template <class Owner, class Element> struct Cursor {
        using value_type = T;
        using difference_type = int;

        Owner* list = nullptr;
        int index = 0;

        Element& operator*() const { return (*list)[index]; }
        Cursor& operator++() { return ++index, *this; }
        Cursor operator++(int) { return {list, index++}; }
        bool operator==(const Cursor&) const = default;
        bool operator==(std::default_sentinel_t) const { return index >= list->Count(); }
    };

public:
    List() = default;
    List(std::initializer_list<T> items) : m_items(items) {}

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Empty() const { return m_items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    T& operator[](int index) { return m_items[Checked(index, Count())]; }
    const T& operator[](int index) const { return m_items[Checked(index, Count())]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    void Add(T item) { m_items.push_back(std::move(item)); }
    void AddAll(const List& other)
    {
        for (int i = 0, count = other.Count(); i < count; ++i)
            Add(other[i]);
    }
    void Insert(int index, T item) { m_items.insert(m_items.begin() + Checked(index, Count() + 1), std::move(item)); }
    void Resize(int count, const T& filler = T()) { m_items.resize(Checked(count, kMostItems), filler); }

    void RemoveAt(int index) { m_items.erase(m_items.begin() + Checked(index, Count())); }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    template <class Test> int RemoveIf(Test test) { return static_cast<int>(std::erase_if(m_items, test)); }
    void Clear() { m_items.clear(); }

    // The position of the first match, or -1.
    template <class Test> int IndexIf(Test test) const
    {
        for (int i = 0; i < Count(); ++i)
            if (test(m_items[i]))
                return i;
        return -1;
    }
    int IndexOf(const T& item) const
    {
        return IndexIf([&](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    template <class Test> bool Any(Test test) const { return IndexIf(test) >= 0; }
    // The first match, or T(): an empty reference in a list of references.
    template <class Test> T FindIf(Test test) const
    {
        const int index = IndexIf(test);
        return index >= 0 ? m_items[index] : T();
    }
    template <class Test> int CountIf(Test test) const
    {
        return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), test));
    }
    template <class Test> List Where(Test test) const
    {
        List matches;
        std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(matches.m_items), test);
        return matches;
    }

    // Stable, so that the order is the same with every standard library.
    template <class Less = std::less<>> void Sort(Less less = {})
    {
        std::stable_sort(m_items.begin(), m_items.end(), less);
    }
    void Reverse() { std::reverse(m_items.begin(), m_items.end()); }

    bool operator==(const List& other) const { return m_items == other.m_items; }

    Cursor<List, T> begin() { return {this, 0}; }
    Cursor<const List, const T> begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr int kMostItems = 1 << 28;

    static int Checked(int index, int count)
    {
        if (index < 0 || index >= count)
            ThrowOutOfRange(index, count);
        return index;
    }

    // std::vector<bool> has no references to its elements.
    std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>> m_items;
};

// A list that is made with its length, and that a save stores as an array.
template <class T> class Array : public List<T> {
public:
    using List<T>::List;
    explicit Array(int count, const T& filler = T()) { this->Resize(count, filler); }
};
