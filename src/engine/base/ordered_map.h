/*
 * Keeps keyed entries in one list and finds a key by scanning it, so lookups slow down as the map
 * grows, which suits small maps. Add and Set both look for the key before they append, and this
 * keeps keys unique. Remove relies on the same rule when it reports whether an entry was there.
 */
#pragma once

#include "engine/base/list.h"

[[noreturn]] void ThrowBadKey(int key, const char* problem);

// A small map from ids to values that is walked in insertion order.
template <class Value> class OrderedMap {
public:
    struct Entry {
        int key;
        Value value;
    };

    int Count() const { return m_entries.Count(); }
    bool Empty() const { return m_entries.Empty(); }
    bool Contains(int key) const { return IndexOf(key) >= 0; }

    // Throws when the key is missing.
    Value& operator[](int key) { return m_entries[Existing(key)].value; }
    const Value& operator[](int key) const { return m_entries[Existing(key)].value; }
    // A missing key is no error here: the caller gets the fallback, and the map gains no entry.
    Value GetOr(int key, Value fallback = Value()) const
    {
        const int index = IndexOf(key);
        return index >= 0 ? m_entries[index].value : fallback;
    }

    // Throws when the key is there already.
    void Add(int key, Value value)
    {
        if (Contains(key))
            ThrowBadKey(key, "is there twice");
        m_entries.Add({key, std::move(value)});
    }
    // Adds or replaces.
    void Set(int key, Value value)
    {
        // Replacing writes into the old entry, so the key keeps its place: after adding 5 and 9,
        // setting 5 again still walks 5, 9.
        if (const int index = IndexOf(key); index >= 0)
            m_entries[index].value = std::move(value);
        else
            m_entries.Add({key, std::move(value)});
    }
    bool Remove(int key)
    {
        return m_entries.RemoveIf([key](const Entry& entry) { return entry.key == key; }) > 0;
    }
    void Clear() { m_entries.Clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    int IndexOf(int key) const
    {
        return m_entries.IndexIf([key](const Entry& entry) { return entry.key == key; });
    }
    // IndexOf is negative for a missing key, and that must not reach the list as an index.
    int Existing(int key) const
    {
        const int index = IndexOf(key);
        if (index < 0)
            ThrowBadKey(key, "is missing");
        return index;
    }

    List<Entry> m_entries;
};
