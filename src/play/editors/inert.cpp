/*
 * Walks an object and all its descendants and switches off each component that is not a Graphic,
 * Layout, Clip or Canvas.
 */
#include "play/editors/inert.h"

#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace {

template <class... Kinds> bool IsOneOf(const Component& component)
{
    // The cast also accepts classes derived from the listed kinds.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

} // namespace

void MakeInert(Handle<Object> object)
{
    for (const auto& component : object->Components())
        if (!IsOneOf<Graphic, Layout, Clip, Canvas>(*component))
            component->SetEnabled(false);
    for (const Handle<Object>& child : object->Children())
        MakeInert(child);
}
