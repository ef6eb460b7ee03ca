#pragma once

#include "engine/scene/handle.h"

#include <functional>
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
// Destroys every popup but those kept; if none is left, hides the layer and clears the lock.
void CloseAllBut(const std::function<bool(const Object&)>& kept);

// Whether the popup is an alert, which only tells something and asks nothing.
bool IsAlert(const Object& popup);

} // namespace popups
