/*
 * Turns a Graph into the bytes that Read accepts. Run writes the header and the library, then
 * works through a queue that starts with the root and grows as written values refer to further
 * nodes. Texts and inlined records are written inside the node that first uses them, while other
 * nodes are referred to by id and written later at the top level. m_seen covers both ways, so a
 * node is not written twice.
 */
#include "engine/serial/nrbf.h"

#include <unordered_map>

namespace serial::nrbf {
namespace {

// Writes the root and then every node that something refers to, each once, under its id in the graph.
class Writer {
public:
    static constexpr int kBytesPerNode = 64; // about what a save takes, so that the bytes seldom move
    // Nodes use the ids from 1 to Count(), so the library takes the next one, and m_seen has an
    // unused slot 0. With 10 nodes the library is 11.
    explicit Writer(const Graph& graph) : m_graph(graph), m_libraryId(graph.Count() + 1), m_seen(graph.Count() + 1)
    {
        m_bytes.reserve(kBytesPerNode * graph.Count());
    }

    std::string Run(std::string_view library)
    {
        Tag(Record::Header);
        Int(m_graph.root.bits);
        Int(-1); // no header array
        Int(kMajorVersion);
        Int(kMinorVersion);

        Tag(Record::Library);
        Int(m_libraryId);
        Text(library);

        Enqueue(m_graph.root);
        // WriteNode appends to the queue while this loop runs. Nodes that nothing refers to are
        // never queued and so stay out of the file.
        for (; !m_waiting.empty(); m_waiting.pop_front())
            WriteNode(m_waiting.front());
        Tag(Record::End);
        return std::move(m_bytes);
    }

private:
    template <class Enum> void Tag(Enum tag) { m_bytes += static_cast<char>(tag); }
    void Int(std::int64_t number) { Number({Primitive::Int32, number}); }

    // The low bytes go out first, as many as the kind needs, so an Int32 of -1 becomes FF FF FF
    // FF.
    void Number(Value value)
    {
        char bytes[8];
        const int size = SizeOf(value.primitive);
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(value.bits >> (8 * i));
        m_bytes.append(bytes, size);
    }

    // The length comes first, seven bits to a byte.
    void Text(std::string_view text)
    {
        std::size_t length = text.size();
        // The cast keeps the low eight bits, of which the top one says that more follow: 300 gives
        // AC and then 02.
        for (; length >= 0x80; length >>= 7)
            m_bytes += static_cast<char>(length | 0x80);
        m_bytes += static_cast<char>(length);
        m_bytes += text;
    }

    // A node is marked when it is queued, not when it is written, so further references to it in
    // the meantime do not queue it again.
    void Enqueue(Value reference)
    {
        if (!m_seen[reference.bits])
            m_waiting.push_back(reference);
        m_seen[reference.bits] = true;
    }

    void WriteNode(Value reference)
    {
        const Node& node = m_graph[reference];
        switch (node.kind) {
        case Node::Kind::String: return WriteString(reference.bits, node);
        // Inlined records go out under a negated id: node 7 becomes -7. Later records of the class
        // name that signed id, as m_firstRecords keeps it the way it was written.
        case Node::Kind::Record: return WriteRecord(node.owner->inlined ? -reference.bits : reference.bits, node);
        case Node::Kind::Array: return WriteArray(reference.bits, node);
        }
    }

    void WriteString(std::int64_t id, const Node& node)
    {
        Tag(Record::String);
        Int(id);
        Text(node.text);
    }

    void WriteRecord(std::int64_t id, const Node& node)
    {
        const Class& owner = *node.owner;
        // The first record of a class carries the full description, and later ones just name that
        // record. The key is the address of the Class, so records must share one object, as those
        // from Packer::ClassNamed do. It is entered before the values are written, so that a
        // record nested in them can already use it.
        if (const auto [first, isFirst] = m_firstRecords.try_emplace(&owner, id); isFirst) {
            WriteClass(id, owner);
        } else {
            Tag(Record::ClassWithId);
            Int(id);
            Int(first->second);
        }
        for (std::size_t i = 0; i < owner.members.size(); ++i)
            WriteValue(node.values[i], owner.members[i].type);
    }

    // The order must match Reader::ReadClass: names, then shapes, then type details, each as a
    // full pass over the members.
    void WriteClass(std::int64_t id, const Class& owner)
    {
        const bool isOwn = owner.type.shape == Shape::Class;
        Tag(isOwn ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
        Int(id);
        Text(owner.type.name);
        Int(std::ssize(owner.members));
        for (const Class::Member& member : owner.members)
            Text(member.name);
        for (const Class::Member& member : owner.members)
            Tag(member.type.shape);
        for (const Class::Member& member : owner.members)
            WriteTypeDetail(member.type);
        if (isOwn)
            Int(m_libraryId);
    }

    void WriteTypeDetail(const Type& type)
    {
        if (type.shape == Shape::Primitive || type.shape == Shape::PrimitiveArray)
            Tag(type.primitive);
        if (type.shape == Shape::SystemClass || type.shape == Shape::Class)
            Text(type.name);
        if (type.shape == Shape::Class)
            Int(m_libraryId);
    }

    void WriteArray(std::int64_t id, const Node& node)
    {
        const Type& element = node.element;
        const Record record = ArrayRecord(element.shape);
        Tag(record);
        Int(id);
        if (record == Record::BinaryArray) {
            // An array of arrays is recognised by its element's name: "System.Int32[]" makes it
            // Jagged, a key and value pair makes it Single.
            Tag(element.name.ends_with("[]") ? ArrayKind::Jagged : ArrayKind::Single);
            Int(1); // rank
            Int(std::ssize(node.values));
            Tag(element.shape);
        } else {
            Int(std::ssize(node.values));
        }
        // For texts and plain objects this adds nothing, since the record's tag already gives the
        // element type.
        WriteTypeDetail(element);
        for (const Value value : node.values)
            WriteValue(value, element);
    }

    static Record ArrayRecord(Shape element)
    {
        switch (element) {
        case Shape::Primitive: return Record::ArraySinglePrimitive;
        case Shape::String: return Record::ArraySingleString;
        case Shape::Object: return Record::ArraySingleObject;
        default: return Record::BinaryArray;
        }
    }

    void WriteValue(Value value, const Type& declared)
    {
        if (value.primitive != Primitive::None) {
            // A number in a slot that is not declared Primitive needs its kind beside it: an Int32
            // of 5 in an untyped list becomes 08 08 05 00 00 00.
            if (declared.shape != Shape::Primitive) {
                Tag(Record::MemberPrimitiveTyped);
                Tag(value.primitive);
            }
            Number(value);
        } else if (value.IsNull()) {
            Tag(Record::Null);
        } else if (StandsInPlace(m_graph[value]) && !m_seen[value.bits]) {
            // Marked by hand because this node bypasses the queue; a later use of the same text
            // then becomes a reference.
            m_seen[value.bits] = true;
            WriteNode(value);
        } else {
            Tag(Record::MemberReference);
            Int(value.bits);
            Enqueue(value);
        }
    }

    // Other records and arrays are left to the queue, which keeps nesting shallow: a text in a
    // dictionary is at depth 2, inside its pair and the array of pairs.
    static bool StandsInPlace(const Node& node)
    {
        return node.kind == Node::Kind::String || (node.owner && node.owner->inlined);
    }

    const Graph& m_graph;
    const int m_libraryId;
    std::vector<bool> m_seen; // by id
    std::deque<Value> m_waiting;
    std::unordered_map<const Class*, std::int64_t> m_firstRecords;
    std::string m_bytes;
};

} // namespace

std::string Write(const Graph& graph, std::string_view library)
{
    return Writer(graph).Run(library);
}

} // namespace serial::nrbf
