// Any bytes, read as each of the four save files in the way the game reads them at start-up.

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/equipe_type_data.h"
#include "core/job.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/saves/save_checks.h"
#include "core/status.h"
#include "engine/serial/archive.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <cstdint>
#include <string_view>

namespace {

template <class Root> void Read(std::string_view bytes)
{
    try {
        IsSound(*serial::Load<Root>(bytes));
    } catch (const serial::FormatError&) {
        // What the game calls a file that cannot be read.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Read<PlayerData>(bytes);
    Read<OptionData>(bytes);
    Read<List<Ref<ClearData>>>(bytes);
    Read<AdventureData>(bytes);
    return 0;
}
