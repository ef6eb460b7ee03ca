#pragma once

#include "engine/scene/handle.h"

class Object;

// Leaves a piece of the HUD its looks and nothing else: for previews, which must never play the game.
// Call it before the piece has started.
void MakeInert(Handle<Object> object);
