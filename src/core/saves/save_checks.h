#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

class AdventureData;
class ClearData;
class OptionData;
class PlayerData;

// A file can be well formed and still lack what the game takes for granted. Such a save counts as
// unreadable, or it would break every start.
bool IsSound(const PlayerData& player);
bool IsSound(const OptionData& options);
bool IsSound(const List<Ref<ClearData>>& dungeons);
bool IsSound(const AdventureData& run);
