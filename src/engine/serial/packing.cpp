/*
 * Builds and takes apart the nodes that stand for lists, dictionaries, records and shared objects.
 * Packer adds them to its graph, with one Class per name and one node per shared address. Unpacker
 * checks kinds, class names and member names as it reads, and throws FormatError on a mismatch.
 * Two limits hold while unpacking: an allowance that each visited node draws on, and a longest
 * chain of objects that own one another. Finish() must follow the unpacking of the root, since it
 * runs the postponed work.
 */
#include "engine/serial/packing.h"

#include <algorithm>

namespace serial {
namespace {

// Owned objects are filled and destroyed by recursion.
constexpr int kLongestChain = 64;
// A text or list that many members refer to is copied into each of them.
constexpr std::size_t kCopiesAllowed = 16;
// The allowance counts characters, values and visits. A file of 1000 bytes gets 1048576 + 16 *
// 1000 = 1064576.
constexpr std::size_t kSmallestAllowance = 1 << 20;
constexpr std::size_t kComparisonsPerCopy = 64;

Type IntType()
{
    return {Shape::Primitive, "System.Int32", Primitive::Int32};
}

// "List`1" with "System.Int32" gives "System.Collections.Generic.List`1[[System.Int32]]". For two
// arguments the caller puts "],[" between them, as PairType does. These names are compared when
// reading, so a change here makes older files unreadable.
Type Generic(const std::string& name, const std::string& arguments)
{
    return {Shape::SystemClass, "System.Collections.Generic." + name + "[[" + arguments + "]]"};
}

Type PairType(const Type& value)
{
    return Generic("KeyValuePair`2", IntType().name + "],[" + value.name);
}

Value Int(std::int64_t number)
{
    return {Primitive::Int32, number};
}

} // namespace

Type UntypedListType()
{
    return {Shape::SystemClass, "System.Collections.ArrayList"};
}

Type TypedListType(const Type& element)
{
    return Generic("List`1", element.name);
}

Type DictionaryType(const Type& value)
{
    return Generic("Dictionary`2", IntType().name + "],[" + value.name);
}

Value Packer::String(std::string_view text)
{
    return graph.Add({.kind = Node::Kind::String, .text = std::string(text)});
}

Value Packer::Array(const Type& element, std::vector<Value> values)
{
    return graph.Add({.kind = Node::Kind::Array, .element = element, .values = std::move(values)});
}

Value Packer::UntypedList(std::vector<Value> values)
{
    return ListOf(UntypedListType(), Type{}, std::move(values));
}

Value Packer::TypedList(const Type& element, std::vector<Value> values)
{
    return ListOf(TypedListType(element), element, std::move(values));
}

Value Packer::ListOf(const Type& list, const Type& element, std::vector<Value> values)
{
    const auto owner = ClassNamed(list.name, [&] {
        return Class{list, {{"_items", element.ArrayOf()}, {"_size", IntType()}, {"_version", IntType()}}};
    });
    // Taken before the next line moves the values away.
    const Value size = Int(std::ssize(values));
    return Record(owner, {Array(element, std::move(values)), size, size});
}

Value Packer::Dictionary(const Type& value, const std::vector<Entry>& entries)
{
    const Type pair = PairType(value);
    const auto pairClass = ClassNamed(pair.name, [&] {
        // The last argument marks the pairs as inlined, so the writer puts them straight into the
        // array.
        return Class{pair, {{"key", IntType()}, {"value", value}}, true};
    });
    std::vector<Value> pairs;
    pairs.reserve(entries.size());
    for (const Entry& entry : entries)
        pairs.push_back(Record(pairClass, {Int(entry.key), entry.value}));

    // The address of this static serves as the key for Shared, so the dictionaries of one Packer
    // refer to a single comparer node.
    static const Type kComparer = Generic("GenericEqualityComparer`1", IntType().name);
    const Value comparer =
        Shared(&kComparer, [&] { return Record(ClassNamed(kComparer.name, [] { return Class{kComparer}; }), {}); });

    const Type dictionary = DictionaryType(value);
    const auto owner = ClassNamed(dictionary.name, [&] {
        return Class{dictionary,
                     {{"Version", IntType()},
                      {"Comparer", kComparer},
                      {"HashSize", IntType()},
                      {"KeyValuePairs", pair.ArrayOf()}}};
    });
    // The count serves as Version and HashSize too; Unpacker::Dictionary reads only KeyValuePairs,
    // at position 3.
    const Value size = Int(std::ssize(entries));
    return Record(owner, {size, comparer, size, Array(pair, std::move(pairs))});
}

// describe runs only for a name not met before. Handing out the same object each time is also what
// lets the writer describe a class once.
std::shared_ptr<const Class> Packer::ClassNamed(std::string_view name, const std::function<Class()>& describe)
{
    auto found = m_classes.find(name);
    if (found == m_classes.end())
        found = m_classes.emplace(name, std::make_shared<const Class>(describe())).first;
    return found->second;
}

Value Packer::Record(std::shared_ptr<const Class> owner, std::vector<Value> values)
{
    return graph.Add({.kind = Node::Kind::Record, .owner = std::move(owner), .values = std::move(values)});
}

// Objects must stay alive and in place while the Packer is in use, as their address is what
// identifies them. If A and B refer to each other, A gets id 1 and B id 2; B finds A as 1, its
// content is built as node 3 and moved to 2, and A's content goes from 4 to 1.
Value Packer::Shared(const void* address, const std::function<Value()>& pack)
{
    if (const auto found = m_shared.find(address); found != m_shared.end())
        return found->second;

    // The id is given out first, for whatever points back here while the content is packed.
    const Value reference = graph.Add({.kind = Node::Kind::Record});
    m_shared.emplace(address, reference);
    // The content must be a node, since graph[] throws on a number or null. The node it was built
    // in is left empty, and nothing refers to it.
    graph[reference] = std::move(graph[pack()]);
    return reference;
}

Unpacker::Unpacker(const Graph& graph, std::size_t fileSize)
    : m_graph(graph), m_allowance(kSmallestAllowance + kCopiesAllowed * fileSize)
{
}

// The cost is charged on each visit, not once per node, so a text of 100 characters used by ten
// members costs 1010.
const Node& Unpacker::Take(Value value, Node::Kind kind)
{
    const Node& node = m_graph[value];
    if (node.kind != kind)
        throw FormatError("an object is of the wrong kind");
    Spend(1 + node.text.size() + node.values.size());
    return node;
}

void Unpacker::Spend(std::size_t effort)
{
    if (effort > m_allowance)
        throw FormatError("the content is far larger than the file");
    m_allowance -= effort;
}

// References and null have the kind None, so a null is refused here and not read as 0.
std::int64_t Unpacker::Number(Value value, Primitive primitive)
{
    if (value.primitive != primitive)
        throw FormatError("a number is of the wrong kind");
    return value.bits;
}

const std::string& Unpacker::String(Value value)
{
    return Take(value, Node::Kind::String).text;
}

const std::vector<Value>& Unpacker::Array(Value value)
{
    return Take(value, Node::Kind::Array).values;
}

// The array may have spare slots at its end: with _size 3 and four items, the first three are
// returned. The elements are checked later, by their own codecs.
std::vector<Value> Unpacker::List(Value value, const Type& list)
{
    const Node& record = Record(value, list.name);
    const std::vector<Value>& items = Array(Member(record, 0, "_items"));
    const int size = static_cast<int>(Number(Member(record, 1, "_size"), Primitive::Int32));
    if (size < 0 || size > std::ssize(items))
        throw FormatError("a list is longer than its items");
    return {items.begin(), items.begin() + size};
}

// Besides the visits, the square of the number of entries is charged: 1000 entries cost 1000000 /
// 64 = 15625. This happens before the caller fills its map.
std::vector<Packer::Entry> Unpacker::Dictionary(Value value, const Type& valueType)
{
    const Node& record = Record(value, DictionaryType(valueType).name);
    const std::string pairName = PairType(valueType).name;
    std::vector<Packer::Entry> entries;
    for (const Value element : Array(Member(record, 3, "KeyValuePairs"))) {
        const Node& pair = Record(element, pairName);
        const int key = static_cast<int>(Number(Member(pair, 0, "key"), Primitive::Int32));
        entries.push_back({key, Member(pair, 1, "value")});
    }

    // A map compares each new key with all those before it.
    Spend(entries.size() * entries.size() / kComparisonsPerCopy);
    return entries;
}

const Node& Unpacker::Record(Value value, std::string_view className)
{
    const Node& record = Take(value, Node::Kind::Record);
    if (record.owner->type.name != className)
        throw FormatError("another class stands in place of " + std::string(className));
    return record;
}

// Indexing the values by the member's position relies on a record having one value per member,
// which Reader ensures by reading until the counts match.
Value Unpacker::Member(const Node& record, std::size_t position, std::string_view name)
{
    const std::vector<Class::Member>& members = record.owner->members;
    if (position >= members.size() || members[position].name != name)
        throw FormatError("the member " + std::string(name) + " is missing");
    return record.values[position];
}

// Returns the one object that belongs to a node, making it on the first visit. The pointer is
// stored before fill runs, so a cycle that comes back here gets the unfinished object instead of
// recursing. `object` is used again after fill has added entries, so m_objects must keep its
// elements in place.
std::shared_ptr<void> Unpacker::Shared(Value value, const std::type_info& type, std::shared_ptr<void> (*make)(),
                                       const std::function<void(void*)>& fill)
{
    if (value.primitive != Primitive::None)
        throw FormatError("a number stands in place of an object");
    const auto [place, isNew] = m_objects.try_emplace(value.bits, Object{nullptr, &type, 1});
    Object& object = place->second;
    if (*object.type != type)
        throw FormatError("one object stands for two classes");

    if (isNew) {
        object.pointer = make();
        m_beingFilled.push_back(&object);
        // Past the limit the object is left blank and the recursion stops. The check below then
        // throws: 64 objects still being filled plus a height of 1 exceed 64.
        if (std::ssize(m_beingFilled) <= kLongestChain)
            fill(object.pointer.get());
        m_beingFilled.pop_back();
    }
    // The height also counts for objects built earlier: one of height 40 reached from 30 open
    // objects makes a chain of 70 and is refused, although this visit does not recurse.
    if (std::ssize(m_beingFilled) + object.height > kLongestChain)
        throw FormatError("objects are nested too deeply");
    // An owner is at least one higher than what it owns, so a target of height 3 lifts it to 4 or
    // more.
    if (!m_beingFilled.empty())
        m_beingFilled.back()->height = std::max(m_beingFilled.back()->height, object.height + 1);
    return object.pointer;
}

void Unpacker::Finish()
{
    // A postponed step may build an object whose own Weak fields postpone more, so the loop runs
    // until the queue is empty. Each function is removed only after it has returned, as it must
    // exist while it runs.
    for (; !m_postponed.empty(); m_postponed.pop_front())
        m_postponed.front()();
}

} // namespace serial
