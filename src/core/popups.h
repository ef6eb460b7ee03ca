#pragma once

#include "engine/scene/handle.h"

#include <string_view>

class Object;

// Everything modal lives on the message layer, "MessageCanvas", whose one child of its own is a
// backdrop that blocks taps. The lock is GameButton::m_KeyStopFlg.
namespace popups {

// Puts the template on the layer and shows the layer.
Handle<Object> Show(std::string_view path, std::string_view name);
// The same, and sets the lock.
Handle<Object> Open(std::string_view path, std::string_view name);
// The same for "Prefab/Message/" + name.
Handle<Object> OpenMessage(std::string_view name);

// Destroys the popup; if no other is open, hides the layer and clears the lock.
void Close(Handle<Object> popup);
// Destroys the popup, hides the layer and clears the lock, whatever else is open.
void CloseAndRelease(Handle<Object> popup);

} // namespace popups
