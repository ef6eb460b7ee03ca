/*
 * Names array types and hands out node ids, which start at 1 so that 0 is left to mean null.
 */
#include "engine/serial/graph.h"

namespace serial {

// "System.Int32" becomes the PrimitiveArray "System.Int32[]"; applied again, it falls to the
// default case and gives the SystemClass "System.Int32[][]".
Type Type::ArrayOf() const
{
    const std::string arrayName = name + "[]";
    switch (shape) {
    case Shape::Primitive: return {Shape::PrimitiveArray, arrayName, primitive};
    case Shape::String: return {Shape::StringArray, arrayName};
    case Shape::Object: return {Shape::ObjectArray, arrayName};
    case Shape::Class: return {Shape::Class, arrayName};
    default: return {Shape::SystemClass, arrayName};
    }
}

Value Graph::Add(Node node)
{
    m_nodes.push_back(std::move(node));
    return {.bits = Count()};
}

// Numbers, null and ids beyond the last node are refused; id 3 is index 2.
std::size_t Graph::IndexOf(Value reference) const
{
    if (reference.primitive != Primitive::None || reference.bits < 1 || reference.bits > Count())
        throw FormatError("an object is missing");
    return static_cast<std::size_t>(reference.bits - 1);
}

} // namespace serial
