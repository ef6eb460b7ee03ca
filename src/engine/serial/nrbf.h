#pragma once

#include "engine/serial/graph.h"

#include <string>
#include <string_view>

// MS-NRBF, the published binary format for object graphs.
namespace serial::nrbf {

// `library` is the name under which the file lists the program's own classes.
std::string Write(const Graph& graph, std::string_view library);

// Throws FormatError. Whatever the bytes are, time and memory stay in proportion to their length.
Graph Read(std::string_view bytes);

// The first byte of each record.
enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class ArrayKind : std::uint8_t { Single = 0, Jagged = 1 };

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;

// Numbers are little-endian, and this many bytes long.
inline int SizeOf(Primitive primitive)
{
    switch (primitive) {
    case Primitive::Boolean: return 1;
    case Primitive::Int32:
    case Primitive::Single: return 4;
    case Primitive::Int64: return 8;
    default: throw FormatError("unknown kind of number");
    }
}

} // namespace serial::nrbf
