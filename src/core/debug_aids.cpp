/*
 * Gives developers a component that writes the screen size into the Text of its own object on each
 * update, and GameMain functions that log a marked line or put a custom-made item into the bag.
 */
#include "core/game_main.h"

#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/player_data.h"
#include "engine/application.h"
#include "engine/base/debug.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace {

// Shows the screen's size in its object's text.
class MemoryDebug : public Component {
public:
    void Update() override
    {
        const Vec2 screen = Application::ScreenSize();
        Owner()->Get<Text>()->SetText(fmt::format("w{:.0f} h:{:.0f}", screen.x, screen.y));
    }
};

const auto registered = Register<MemoryDebug>("MemoryDebug");

} // namespace

void GameMain::DebugLog(std::string_view strString)
{
    debug::Log(fmt::format("DebugLog[{}]", strString));
}

void GameMain::DebugItemCreate(int nId, int nUpgrade, int type0, int type1, int type2)
{
    const Ref<ItemData> item = ItemData::Create(nId, true);
    item->m_nUpgradeLimit = 50;
    item->Upgrade(nUpgrade);
    item->m_nSlotNum = ItemData::kMostSlots;
    // Emptying the slots first leaves just the traits asked for: types 5, -1 and 7 fill two slots,
    // in that order.
    item->m_arrSlot.Clear();
    for (const int type : {type0, type1, type2})
        if (type != -1)
            item->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(type));
    m_PlayerData->m_BagItemArray.Add(item);
}
