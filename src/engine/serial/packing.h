#pragma once

#include "engine/serial/graph.h"

#include <functional>
#include <map>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

// The half of archive.h that is the same for every type: the shapes of the containers, the identity
// of shared records, and the limits on what a file may ask for.
namespace serial {

// The classes that files use for containers.
Type UntypedListType();
Type TypedListType(const Type& element);
Type DictionaryType(const Type& value);

// Builds a graph.
class Packer {
public:
    struct Entry {
        int key;
        Value value;
    };

    Value String(std::string_view text);
    Value Array(const Type& element, std::vector<Value> values);
    Value UntypedList(std::vector<Value> values);
    Value TypedList(const Type& element, std::vector<Value> values);
    Value Dictionary(const Type& value, const std::vector<Entry>& entries);

    // The one class of that name, described on its first use.
    std::shared_ptr<const Class> ClassNamed(std::string_view name, const std::function<Class()>& describe);
    Value Record(std::shared_ptr<const Class> owner, std::vector<Value> values);
    // The one node of the object at `address`. `pack` makes it on the first call, and may lead back here.
    Value Shared(const void* address, const std::function<Value()>& pack);

    Graph graph;

private:
    Value ListOf(const Type& list, const Type& element, std::vector<Value> values);

    std::map<std::string, std::shared_ptr<const Class>, std::less<>> m_classes;
    std::unordered_map<const void*, Value> m_shared;
};

// Takes a graph apart. Every operation throws FormatError when the value is not what it asks for.
class Unpacker {
public:
    // `fileSize` bounds how much may be copied out of the graph.
    Unpacker(const Graph& graph, std::size_t fileSize);

    static std::int64_t Number(Value value, Primitive primitive);
    const std::string& String(Value value);
    const std::vector<Value>& Array(Value value);
    std::vector<Value> List(Value value, const Type& list);
    std::vector<Packer::Entry> Dictionary(Value value, const Type& valueType);

    const Node& Record(Value value, std::string_view className);
    static Value Member(const Node& record, std::size_t position, std::string_view name);

    // The one object of that node: on the first call `make` gives a blank one and `fill` fills it.
    std::shared_ptr<void> Shared(Value value, const std::type_info& type, std::shared_ptr<void> (*make)(),
                                 const std::function<void(void*)>& fill);

    // Back-pointers wait for Finish, so that they add nothing to the depth of the graph.
    void Postpone(std::function<void()> step) { m_postponed.push_back(std::move(step)); }
    void Finish();

private:
    struct Object {
        std::shared_ptr<void> pointer;
        const std::type_info* type;
        int height; // the longest chain of objects that it owns, itself included
    };

    const Node& Take(Value value, Node::Kind kind);
    void Spend(std::size_t effort);

    const Graph& m_graph;
    std::size_t m_allowance;
    std::map<std::int64_t, Object> m_objects;
    std::vector<Object*> m_beingFilled;
    std::deque<std::function<void()>> m_postponed;
};

} // namespace serial
