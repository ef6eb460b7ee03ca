/*
 * Converts typed objects to an object graph and back, picking a Codec at compile time for the type
 * of each field. Save packs the root into a Packer's graph and passes that to nrbf::Write; Load
 * runs nrbf::Read and lets the same codecs fill a new root through an Unpacker. One Fields()
 * function drives describing, packing and unpacking of a record, so the three agree on the fields
 * and their order. Weak fields are only noted while unpacking and are resolved in Finish(), so
 * whatever holds one must stay at its address until then.
 */
#pragma once

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/serial/nrbf.h"
#include "engine/serial/packing.h"

#include <bit>
#include <optional>

// Stores records in files. A record has a name, a default constructor, and lists its fields once:
//
//     static constexpr const char* kRecordName = "Job";
//     template <class Archive> void Fields(Archive& a)
//     {
//         a("m_nJobId", m_nJobId);
//         a.TypedList("m_Runs", m_Runs); // a List is otherwise stored as an untyped one
//         a.Constant("m_Format", 1);     // written as given, and passed over when read
//     }
//
// What lies behind Ref and Weak is stored once, so sharing and cycles survive; everything else is a value.
namespace serial {

// For each storable type: its Declared() type in the file, and how to Pack and Unpack it.
template <class T> struct Codec;

template <class T> std::vector<Value> PackEach(Packer& out, List<T>& items)
{
    std::vector<Value> values;
    values.reserve(items.Count());
    for (T& item : items)
        values.push_back(Codec<T>::Pack(out, item));
    return values;
}

template <class T> void UnpackEach(Unpacker& in, const std::vector<Value>& values, List<T>& items)
{
    // The list gets its full size before an element is filled: a Weak inside an element is
    // remembered by address until Finish(), and growing the list later could move it.
    items.Resize(static_cast<int>(values.size()));
    for (int i = 0; i < items.Count(); ++i)
        Codec<T>::Unpack(in, values[i], items[i]);
}

// Numbers and texts

template <class T, Primitive kPrimitive, class Bits = T> struct NumberCodec {
    // A float travels as its bit pattern: 1.0f becomes 0x3F800000, which is stored as the number
    // 1065353216.
    static Value Pack(Packer&, T number) { return {kPrimitive, std::bit_cast<Bits>(number)}; }
    static void Unpack(Unpacker&, Value value, T& number)
    {
        // The reader widens an Int32 without its sign, so -1 arrives as 4294967295; narrowing to
        // Bits turns it back into -1. For a bool, a byte other than 0 becomes true.
        number = std::bit_cast<T>(static_cast<Bits>(Unpacker::Number(value, kPrimitive)));
    }
    static Type Named(const char* name) { return {Shape::Primitive, name, kPrimitive}; }
};

template <> struct Codec<bool> : NumberCodec<bool, Primitive::Boolean> {
    static Type Declared() { return Named("System.Boolean"); }
};
template <> struct Codec<int> : NumberCodec<int, Primitive::Int32> {
    static Type Declared() { return Named("System.Int32"); }
};
template <> struct Codec<std::int64_t> : NumberCodec<std::int64_t, Primitive::Int64> {
    static Type Declared() { return Named("System.Int64"); }
};
template <> struct Codec<float> : NumberCodec<float, Primitive::Single, std::uint32_t> {
    static Type Declared() { return Named("System.Single"); }
};

template <> struct Codec<std::string> {
    static Type Declared() { return {Shape::String, "System.String"}; }
    static Value Pack(Packer& out, const std::string& text) { return out.String(text); }
    static void Unpack(Unpacker& in, Value value, std::string& text) { text = in.String(value); }
};

// Containers

template <class T> struct Codec<Array<T>> {
    static Type Declared() { return Codec<T>::Declared().ArrayOf(); }
    static Value Pack(Packer& out, Array<T>& items) { return out.Array(Codec<T>::Declared(), PackEach(out, items)); }
    static void Unpack(Unpacker& in, Value value, Array<T>& items) { UnpackEach(in, in.Array(value), items); }
};

// Declared() does not name the element type, so a List<int> and a List<std::string> carry the same
// class name, and a mismatch shows only when an element is unpacked.
template <class T> struct Codec<List<T>> {
    static Type Declared() { return UntypedListType(); }
    static Value Pack(Packer& out, List<T>& items) { return out.UntypedList(PackEach(out, items)); }
    static void Unpack(Unpacker& in, Value value, List<T>& items) { UnpackEach(in, in.List(value, Declared()), items); }
};

// Stores a List under a class name that includes the element type, so a list of another type is
// already refused by name. Codec<List<T>> is taken by the untyped form, hence a separate template
// that FieldWalker::TypedList picks.
template <class T> struct TypedListCodec {
    static Type Declared() { return TypedListType(Codec<T>::Declared()); }
    static Value Pack(Packer& out, List<T>& items) { return out.TypedList(Codec<T>::Declared(), PackEach(out, items)); }
    static void Unpack(Unpacker& in, Value value, List<T>& items) { UnpackEach(in, in.List(value, Declared()), items); }
};

template <class T> struct Codec<OrderedMap<T>> {
    static Type Declared() { return DictionaryType(Codec<T>::Declared()); }
    static Value Pack(Packer& out, OrderedMap<T>& map)
    {
        std::vector<Packer::Entry> entries;
        entries.reserve(map.Count());
        for (auto entry : map)
            entries.push_back({entry.key, Codec<T>::Pack(out, entry.value)});
        return out.Dictionary(Codec<T>::Declared(), entries);
    }
    static void Unpack(Unpacker& in, Value value, OrderedMap<T>& map)
    {
        const std::vector<Packer::Entry> entries = in.Dictionary(value, Codec<T>::Declared());
        map.Clear();
        // Keys go in first and values are unpacked in a second pass, since a Weak in a value is
        // remembered by address and a later Set() could move it. If the file repeats a key, the
        // later entry is unpacked over the earlier one.
        for (const Packer::Entry& entry : entries)
            map.Set(entry.key, T());
        for (const Packer::Entry& entry : entries)
            Codec<T>::Unpack(in, entry.value, map[entry.key]);
    }
};

// What can be null

template <class T> struct Codec<std::optional<T>> {
    // The writer puts a number in a Primitive member as bare bytes without a tag, which leaves no
    // way to mark a null.
    static_assert(!std::is_arithmetic_v<T>, "a number in a file cannot be null");

    static Type Declared() { return Codec<T>::Declared(); }
    static Value Pack(Packer& out, std::optional<T>& maybe) { return maybe ? Codec<T>::Pack(out, *maybe) : Value(); }
    static void Unpack(Unpacker& in, Value value, std::optional<T>& maybe)
    {
        maybe.reset();
        if (!value.IsNull())
            Codec<T>::Unpack(in, value, maybe.emplace());
    }
};

template <class T> struct Codec<Ref<T>> {
    static Type Declared() { return Codec<T>::Declared(); }
    // The address of the target is its identity: a second call for it returns the first reference
    // and packs nothing. Save calls this directly, as its root need not be held by a Ref.
    static Value PackShared(Packer& out, T& target)
    {
        return out.Shared(&target, [&] { return Codec<T>::Pack(out, target); });
    }
    static Value Pack(Packer& out, const Ref<T>& ref) { return ref ? PackShared(out, *ref) : Value(); }
    // Unpacker::Shared handles void pointers, so make and fill carry the type for it. Passing
    // typeid(T) is what keeps the casts valid: a node already loaded as another type is refused
    // there. fill may capture by reference because it runs before Shared returns.
    static void Unpack(Unpacker& in, Value value, Ref<T>& ref)
    {
        const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        const auto fill = [&](void* blank) { Codec<T>::Unpack(in, value, *static_cast<T*>(blank)); };
        ref = Ref<T>(value.IsNull() ? nullptr : std::static_pointer_cast<T>(in.Shared(value, typeid(T), make, fill)));
    }
};

template <class T> struct Codec<Weak<T>> {
    static Type Declared() { return Codec<T>::Declared(); }
    static Value Pack(Packer& out, const Weak<T>& weak) { return Codec<Ref<T>>::Pack(out, weak.Lock()); }
    // Resolving waits for Finish(), so following a Weak does not deepen the recursion that fills
    // owned objects. The lambda keeps the address of `weak`.
    static void Unpack(Unpacker& in, Value value, Weak<T>& weak)
    {
        in.Postpone([&in, value, &weak] {
            Ref<T> target;
            Codec<Ref<T>>::Unpack(in, value, target);
            weak = target;
        });
    }
};

// Records

// What Fields() is given. It calls `visit(codec, name, field)` for each field.
template <class Visit> struct FieldWalker {
    template <class T> void operator()(const char* name, T& field) { visit(Codec<T>(), name, field); }
    template <class T> void TypedList(const char* name, List<T>& field) { visit(TypedListCodec<T>(), name, field); }
    // The value is a local copy: unpacking checks the member's name and kind, writes into the copy
    // and drops it. A type that holds a Weak does not fit here, as its postponed read would come
    // after the copy is gone.
    template <class T> void Constant(const char* name, T value) { visit(Codec<T>(), name, value); }

    Visit visit;
};

// Only the name is tested. A type with kRecordName but no fitting Fields() fails to compile later,
// inside its Codec.
template <class T>
concept Storable = requires
{
    T::kRecordName;
};

// Fields() must list the same fields in the same order for each record of T, whatever its state:
// the first one packed describes the class, and the writer pairs the values of later ones with
// that description by index.
template <Storable T> struct Codec<T> {
    static Type Declared() { return {Shape::Class, T::kRecordName}; }

    static Value Pack(Packer& out, T& record)
    {
        // Classes are looked up by name, so two record types must not share a kRecordName; the
        // second would get the members of the first.
        const auto owner = out.ClassNamed(T::kRecordName, [&] { return Describe(record); });
        std::vector<Value> values;
        values.reserve(owner->members.size());
        Walk(record, [&](auto codec, const char*, auto& field) { values.push_back(codec.Pack(out, field)); });
        return out.Record(owner, std::move(values));
    }

    static void Unpack(Unpacker& in, Value value, T& record)
    {
        const Node& node = in.Record(value, T::kRecordName);
        // A field must match in both position and name: the third one listed has to be member 2 in
        // the file.
        std::size_t position = 0;
        Walk(record, [&](auto codec, const char* name, auto& field) {
            codec.Unpack(in, Unpacker::Member(node, position++, name), field);
        });
    }

private:
    // The record is not const even when packing, because the same Fields() hands out the
    // references that unpacking writes through.
    template <class Visit> static void Walk(T& record, Visit visit)
    {
        FieldWalker<Visit> walker{visit};
        record.Fields(walker);
    }

    // A member's type holds just the name of its class, so a record that refers to its own class
    // is described without recursion.
    static Class Describe(T& record)
    {
        Class described{Declared()};
        Walk(record, [&](auto codec, const char* name, auto&) {
            described.members.push_back({name, codec.Declared()});
        });
        return described;
    }
};

// Files

template <class T> std::string Save(T& root, std::string_view library)
{
    Packer out;
    // Packing the root as shared lets a Ref or Weak that leads back to it find its node instead of
    // making a second one.
    out.graph.root = Codec<Ref<T>>::PackShared(out, root);
    return nrbf::Write(out.graph, library);
}

// Throws FormatError unless the bytes hold a T, with exactly the fields that it lists.
template <class T> Ref<T> Load(std::string_view bytes)
{
    const Graph graph = nrbf::Read(bytes);
    Unpacker in(graph, bytes.size());
    Ref<T> root;
    Codec<Ref<T>>::Unpack(in, graph.root, root);
    // Weak fields are still unset at this point, and their targets may not have been built yet.
    in.Finish();
    return root;
}

} // namespace serial
