#pragma once

#include "engine/scene/component.h"

// Marks the area that the five menus share.
class MenuBase : public Component {};
