#pragma once

#include "engine/base/geometry.h"

class Object;

// Mouse and touch are one pointer. Every press shows as held for at least one frame.
namespace input {

bool Held();
bool Pressed();  // in this frame
bool Released(); // in this frame

// Screen pixels from the lower left.
Vec2 ScreenPosition();
Vec2 WorldPosition();
// Held, and the frontmost collider under it is this object's.
bool HeldOn(const Object& object);

// Escape, or the phone's back key.
bool BackHeld();

// The first phase of a frame: takes the host's events and calls the widgets and colliders.
void Dispatch();

} // namespace input
