/*
 * Parses the bytes of a file into a Graph. Input takes numbers and texts off the front of a view,
 * and Reader builds nodes from them, with ReadNode and ReadValue calling each other for records
 * nested in others. Nodes get new ids in the graph, while m_nodes maps the ids used in the file to
 * them. References may name nodes that come later, so they are kept as links and filled in by Run
 * after the end record. A Reader serves for one Run, which moves its graph out.
 */
#include "engine/serial/nrbf.h"

#include <map>

namespace serial::nrbf {
namespace {

// Each level of nesting costs stack, as reading recurses. Top-level nodes have depth 0, so depth
// 33 is the first to be refused.
constexpr int kDeepestNesting = 32;
// A run of nulls is the one thing that can hold more values than it has bytes.
constexpr int kMostNullsInRuns = 1 << 18;

// Reads the format's basic fields, and never past the end.
class Input {
public:
    explicit Input(std::string_view bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }
    // The byte is not checked against the enumerators, so a caller may get a value that has no
    // name and must refuse it, as the default cases and range checks below do.
    template <class Enum = std::uint8_t> Enum Byte()
    {
        return static_cast<Enum>(static_cast<std::uint8_t>(Take(1)[0]));
    }
    int Int() { return static_cast<int>(Number(Primitive::Int32).bits); }

    int Count()
    {
        const int count = Int();
        if (count < 0)
            throw FormatError("a count is negative");
        return count;
    }

    // The lowest byte comes first: 2C 01 00 00 gives 0x12C, or 300. Shorter numbers are not
    // sign-extended, so a caller has to narrow the bits to get a negative one back. SizeOf throws
    // on a kind it does not know.
    Value Number(Primitive primitive)
    {
        std::uint64_t bits = 0;
        for (int i = 0, size = SizeOf(primitive); i < size; ++i)
            bits |= std::uint64_t{Byte()} << (8 * i);
        return {primitive, static_cast<std::int64_t>(bits)};
    }

    // The length holds seven bits per byte, lowest first, and a byte below 0x80 ends it: C8 01 is
    // 72 + (1 << 7) = 200. Five bytes are the most it may take. The string is allocated only after
    // Take has found that many bytes.
    std::string Text()
    {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t byte = Byte();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80)
                return std::string(Take(length));
        }
        throw FormatError("a text's length has no end");
    }

private:
    // The count is compared with what is left before anything is cut off, so a huge length throws
    // without moving the position.
    std::string_view Take(std::uint64_t count)
    {
        if (count > m_rest.size())
            throw FormatError("the file ends too soon");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    // A view of the caller's bytes, which must outlive this object.
    std::string_view m_rest;
};

// No count in the file is trusted with an allocation: everything grows only as its bytes are read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_in(bytes) {}

    Graph Run()
    {
        const int rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord())
            ReadNode(record, 0);
        if (!m_in.AtEnd())
            throw FormatError("bytes follow the end record");

        // Links wait until the whole file is read because a reference may come before its node. An
        // id that still names nothing throws here.
        for (const Link& link : m_links)
            (*link.values)[link.index] = NodeWithId(link.id);
        m_graph.root = NodeWithId(rootId);
        return std::move(m_graph);
    }

private:
    // A reference, which may point ahead.
    struct Link {
        // The vector and an index are kept, not the address of the value, since the vector
        // reallocates as it grows. The vector itself stays put, because its node sits in the
        // graph's deque.
        std::vector<Value>* values;
        std::size_t index;
        int id;
    };

    int ReadHeader()
    {
        if (m_in.Byte<Record>() != Record::Header)
            throw FormatError("the header is missing");
        const int rootId = m_in.Int();
        m_in.Int(); // the header array's id
        if (m_in.Int() != kMajorVersion || m_in.Int() != kMinorVersion)
            throw FormatError("unknown version");
        return rootId;
    }

    // Classes are told apart by name alone, so libraries are passed over.
    Record NextRecord()
    {
        // A library record may stand before a member's value as well as between nodes, so
        // ReadValue comes through here too.
        Record record;
        while ((record = m_in.Byte<Record>()) == Record::Library) {
            m_in.Int();
            m_in.Text();
        }
        return record;
    }

    Value NodeWithId(int id) const
    {
        const auto found = m_nodes.find(id);
        if (found == m_nodes.end())
            throw FormatError("an id names no object");
        return found->second;
    }

    // Reads one node whose tag is already consumed, along with the nodes nested in it, and returns
    // its reference in the graph.
    Value ReadNode(Record record, int depth)
    {
        if (depth > kDeepestNesting)
            throw FormatError("objects are nested too deeply");
        const int id = m_in.Int();
        int count = 0;
        const Value reference = m_graph.Add(ReadHead(record, count));
        // The id is registered before the values are read, because a record nested in this one may
        // name it to borrow its class.
        if (!m_nodes.emplace(id, reference).second)
            throw FormatError("an id is used twice");

        Node& node = m_graph[reference];
        // A single ReadValue may add several nulls, or none for a run of length 0, so the size is
        // watched instead of a counter. `node` stays valid while nested nodes are added to the
        // graph.
        while (std::ssize(node.values) < count)
            ReadValue(node, count, depth);
        return reference;
    }

    // Everything of a node that comes before its `count` values.
    Node ReadHead(Record record, int& count)
    {
        // The owner is null when a ClassWithId names a string or an array. Otherwise the Class
        // object is shared with the earlier record, not copied.
        const auto recordOf = [&](std::shared_ptr<const Class> owner) {
            if (!owner)
                throw FormatError("a record's class is missing");
            count = static_cast<int>(owner->members.size());
            return Node{.kind = Node::Kind::Record, .owner = std::move(owner)};
        };
        // The shape is passed as a function because a BinaryArray stores its shape byte after the
        // count, so it must not be read before the count is.
        const auto array = [&](auto shape) {
            count = m_in.Count();
            return Node{.kind = Node::Kind::Array, .element = ReadType(shape())};
        };

        switch (record) {
        case Record::String: return {.kind = Node::Kind::String, .text = m_in.Text()};
        case Record::ClassWithId: return recordOf(m_graph[NodeWithId(m_in.Int())].owner);
        case Record::SystemClassWithMembersAndTypes: return recordOf(ReadClass(Shape::SystemClass));
        case Record::ClassWithMembersAndTypes: return recordOf(ReadClass(Shape::Class));
        case Record::ArraySinglePrimitive: return array([] { return Shape::Primitive; });
        case Record::ArraySingleObject: return array([] { return Shape::Object; });
        case Record::ArraySingleString: return array([] { return Shape::String; });
        case Record::BinaryArray:
            if (m_in.Byte<ArrayKind>() > ArrayKind::Jagged || m_in.Int() != 1)
                throw FormatError("an array has several dimensions");
            return array([&] { return m_in.Byte<Shape>(); });
        default: throw FormatError("unknown kind of record");
        }
    }

    // The file lists all member names, then all shapes, then the details of each type, so three
    // passes are needed. The shape is parked in the member between the last two.
    std::shared_ptr<const Class> ReadClass(Shape shape)
    {
        Class read{.type = {shape, m_in.Text()}};
        for (int left = m_in.Count(); left > 0; --left)
            read.members.push_back({m_in.Text(), {}});
        for (Class::Member& member : read.members)
            member.type.shape = m_in.Byte<Shape>();
        for (Class::Member& member : read.members)
            member.type = ReadType(member.type.shape);
        if (shape == Shape::Class)
            m_in.Int(); // the library's id
        return std::make_shared<const Class>(std::move(read));
    }

    Type ReadType(Shape shape)
    {
        if (shape > Shape::PrimitiveArray)
            throw FormatError("unknown kind of type");
        // Only the two class shapes have a name in the file; for the others the name is left empty
        // instead of the default "System.Object".
        Type type{shape, {}};
        if (shape == Shape::Primitive || shape == Shape::PrimitiveArray)
            type.primitive = m_in.Byte<Primitive>();
        if (shape == Shape::SystemClass || shape == Shape::Class)
            type.name = m_in.Text();
        if (shape == Shape::Class)
            m_in.Int(); // the library's id
        return type;
    }

    // A value declared Primitive stands as bare bytes without a tag; anything else begins with a
    // record tag. The number of values read so far tells which member comes next.
    void ReadValue(Node& node, int count, int depth)
    {
        std::vector<Value>& values = node.values;
        const Type& declared = node.owner ? node.owner->members[values.size()].type : node.element;
        if (declared.shape == Shape::Primitive)
            return values.push_back(m_in.Number(declared.primitive));

        switch (const Record record = NextRecord()) {
        case Record::MemberPrimitiveTyped: return values.push_back(m_in.Number(m_in.Byte<Primitive>()));
        case Record::Null: return values.push_back({});
        case Record::NullMultiple256: return AddNulls(values, m_in.Byte(), count);
        case Record::NullMultiple: return AddNulls(values, m_in.Count(), count);
        case Record::MemberReference:
            // The link takes the size before the push, which is the index of the null that holds
            // the place until Run fills it in.
            m_links.push_back({&values, values.size(), m_in.Int()});
            return values.push_back({});
        default: return values.push_back(ReadNode(record, depth + 1));
        }
    }

    void AddNulls(std::vector<Value>& values, int run, int count)
    {
        // With 7 of 10 values present, a run may hold 3 at most. The second limit is used up by
        // all runs of the file together. Both are checked before the vector grows.
        if (run > count - std::ssize(values) || run > m_nullsLeft)
            throw FormatError("a run of nulls is too long");
        m_nullsLeft -= run;
        values.resize(values.size() + run);
    }

    Input m_in;
    Graph m_graph;
    std::map<int, Value> m_nodes; // by their id in the file
    std::vector<Link> m_links;
    int m_nullsLeft = kMostNullsInRuns;
};

} // namespace

Graph Read(std::string_view bytes)
{
    return Reader(bytes).Run();
}

} // namespace serial::nrbf
