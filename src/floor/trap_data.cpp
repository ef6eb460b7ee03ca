/*
 * Makes trap records and puts them on the run's current floor. Create copies a master entry into a
 * fresh trap; a CreateObject overload then hands it to CreateChip, which makes the picture and
 * ties trap and chip to their cell. The run's map and floor number must be set by then, as
 * CreateChip reads both.
 */
#include "floor/trap_data.h"

#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "play/game_disp.h"

namespace {

// Several kinds share one picture and differ by colour.
Color KindTint(int kind)
{
    switch (kind) {
    case TrapData::C_TRAP_CONFUSE: return {1, 0.5f, 1};
    case TrapData::C_TRAP_POISON: return {0, 1, 0};
    case TrapData::C_TRAP_PARALYZE: return {1, 1, 0};
    case TrapData::C_TRAP_WARP: return {0, 0.5f, 1};
    default: return kWhite;
    }
}

// A pit is a hole in the floor, and has its colour.
Color PitTint()
{
    const AdventureData& run = *GameMain::m_AdvInf;
    return GameDisp::FloorTint(run.m_NowDungeonData->GetFloorInf(run.m_nNowFloor)->m_ChipId);
}

void CreateChip(const Ref<DungeonObject>& object, Color tint)
{
    TrapData& trap = *object->Trap();
    const AdventureData& run = *GameMain::m_AdvInf;
    // Has to come before the picture is looked up by kind. The caller chose the tint for the old
    // kind, but both kinds are white.
    if (trap.m_TrapId == TrapData::C_TRAP_STAIRS && run.m_nNowFloor == run.m_NowDungeonData->LastFloor())
        trap.m_TrapId = TrapData::C_TRAP_RETURN;

    const Handle<Object> chip = GameDisp::CreateObjectChip(object->m_Pos, TrapData::m_TrapImage[trap.m_TrapId]);
    chip->Find("Image")->SetActive(false);
    chip->Get<Image>()->SetColor(tint.WithAlpha(trap.m_DispFlg ? 1 : 0));
    chip->SetSiblingIndex(0);

    // The cell's trap fields are overwritten unseen, so the cell must hold no trap yet.
    MapData::CellData& cell = run.m_NowMapData->Cell(object->m_Pos);
    cell.m_Trap = object;
    cell.m_TrapObject = chip;
}

} // namespace

TrapData::TrapData(const MasterRow& strData)
    : m_TrapId(strData.Int(C_DATA_COL_ID)), m_TrapName(strData.Text(C_DATA_COL_NAM)),
      m_DeleteExists(strData.Int(C_DATA_COL_DELETE))
{
}

Ref<TrapData> TrapData::Create() const
{
    const auto trap = MakeRef<TrapData>();
    trap->m_TrapId = m_TrapId;
    trap->m_TrapName = m_TrapName;
    trap->m_DeleteExists = m_DeleteExists;
    // Stairs that CreateChip later turns into C_TRAP_RETURN stay visible through this flag.
    trap->m_DispFlg = m_TrapId == C_TRAP_STAIRS;
    return trap;
}

Ref<TrapData> TrapData::GetTrapFromMaster(int index)
{
    const auto row =
        GameMain::m_TrapMaster.FindIf([index](const Ref<TrapData>& trap) { return trap->m_TrapId == index; });
    return row ? row->Create() : nullptr;
}

void TrapData::CreateObject(Pos pos)
{
    const auto object = MakeRef<DungeonObject>(Self(), pos);
    GameMain::Map()->m_TrapArray.Add(object);
    CreateChip(object, KindTint(m_TrapId));
}

// dgnObject must wrap this very trap, because CreateChip works on the object's trap. The flag is
// set first, since the chip's alpha is taken from it.
void TrapData::CreateObject(Ref<DungeonObject> dgnObject)
{
    if (m_TrapId == C_TRAP_CONTINUE)
        m_DispFlg = true;
    CreateChip(dgnObject, m_TrapId == C_TRAP_FALL ? PitTint() : KindTint(m_TrapId));
}
