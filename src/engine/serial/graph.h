#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An object graph as a file holds it, with no tie to any class of the program. nrbf.h turns it into
// bytes and back; archive.h turns it into records and back.
namespace serial {

// The bytes are not the graph that was expected.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both enumerations are numbered as in the file.
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };
enum class Shape : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// The declared type of a member or of an array's elements.
struct Type {
    Shape shape = Shape::Object;
    std::string name = "System.Object";
    Primitive primitive = Primitive::None;

    Type ArrayOf() const;
};

struct Class {
    struct Member {
        std::string name;
        Type type;
    };

    Type type; // a Class or a SystemClass
    std::vector<Member> members = {};
    bool inlined = false; // its records stand where they are used, and nothing refers to them
};

// Null, a number, or a reference to a node.
struct Value {
    Primitive primitive = Primitive::None;
    std::int64_t bits = 0; // the number, or the node's id

    bool IsNull() const { return primitive == Primitive::None && bits == 0; }
};

struct Node {
    enum class Kind { String, Record, Array };

    Kind kind;
    std::string text = {};                   // of a string
    std::shared_ptr<const Class> owner = {}; // of a record
    Type element = {};                       // of an array
    std::vector<Value> values = {};          // a record's members or an array's elements
};

// Nodes are numbered from 1, and stay where they are while others are added.
class Graph {
public:
    Value Add(Node node);
    int Count() const { return static_cast<int>(m_nodes.size()); }

    // These throw unless the value refers to a node.
    Node& operator[](Value reference) { return m_nodes[IndexOf(reference)]; }
    const Node& operator[](Value reference) const { return m_nodes[IndexOf(reference)]; }

    Value root;

private:
    std::size_t IndexOf(Value reference) const;

    std::deque<Node> m_nodes;
};

} // namespace serial
