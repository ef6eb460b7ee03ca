/*
 * Builds enemy species from rows of the master table, copies them into single enemies and puts
 * those on the floor. The row constructor fills a species, and Create gives each enemy a unit of
 * its own. Once the caller has set level and cell, CreateObject checks that the cell is free and
 * hands over to CreateObject_Transform, which places the chip and builds the real stats. A change
 * of form enters at that second step, because its cell is already taken by the enemy itself.
 */
#include "units/enemy_data.h"

#include "core/game_main.h"
#include "core/job.h"
#include "core/master_row.h"
#include "core/status.h"
#include "engine/base/numbers.h"
#include "floor/map_data.h"
#include "units/buff_data.h"
#include "units/monster_sheets.h"
#include "units/unit_chip.h"
#include "units/unit_data.h"

namespace {

struct Figure {
    Vec2 size;
    bool animated = true;
};

Figure FigureOfSize(int sizeClass, Vec2 ordinarySize)
{
    // Classes 0 and 6 take the caller's size; 2 and unlisted ones get the default. Classes 1 and 2
    // stand still, matching the single sprite that GetEnemyImage returns for them.
    switch (sizeClass) {
    case 0:
    case 6: return {ordinarySize};
    case 1: return {{120, 180}, false};
    case 3: return {{80, 110}};
    case 4: return {{60, 80}};
    case 5:
    case 7: return {{70, 120}};
    case 8: return {{100, 150}};
    case 9: return {{150, 200}};
    case 10: return {{180, 200}};
    default: return {{250, 200}, false};
    }
}

// A cell "item;rate". An empty one changes nothing.
void ReadChance(const MasterRow& row, int column, int& item, int& rate, int rateBefore = 0)
{
    if (row.Text(column).empty())
        return;
    // A filled cell must have both parts. "12;30" with a rateBefore of 20 gives item 12 and rate
    // 50.
    const List<std::string> pieces = row.Pieces(column);
    item = ParseInt(pieces[0]);
    rate = rateBefore + ParseInt(pieces[1]);
}

} // namespace

EnemyData::EnemyData() : m_EnemeyUnit(MakeRef<UnitData>()) {}

EnemyData::EnemyData(const MasterRow& strData) : EnemyData()
{
    UnitData& unit = *m_EnemeyUnit;
    unit.m_nUnitId = strData.Int(C_DATA_COL_ID);
    unit.m_nUnitDiv = UnitData::C_UNT_ENEMY;
    unit.m_strName = strData.Text(C_DATA_COL_NAM);
    unit.m_clsJob = Job::JobCreate(strData.Int(C_DATA_COL_JOB));
    unit.m_nImageIndex = strData.Int(C_DATA_COL_IMG);

    const List<std::string> channels = strData.Pieces(C_DATA_COL_COL);
    m_Color = {ParseFloat(channels[0]), ParseFloat(channels[1]), ParseFloat(channels[2]), 1};
    m_CaptureFlg = strData.Int(C_DATA_COL_CAPTURE);
    m_Size = strData.Int(C_DATA_COL_SIZE);
    // Needs m_Size, which decides how the sprites are arranged, so the size is read first.
    unit.m_sprImage = GetEnemyImage(unit.m_nImageIndex);

    Status& base = *unit.m_clsBaseStatus;
    base.SetHpAndStats(strData, C_DATA_COL_HP);
    // SetRealStatus keeps current HP and stamina from the real block, not from the base, so they
    // have to be filled here.
    unit.m_clsRealStatus->m_nNowHp = base.m_nMaxHp;
    unit.m_clsRealStatus->m_nNowStamina = base.m_nMaxStamina;

    m_DropExp = strData.Int(C_DATA_COL_EXP);
    m_DropGold = strData.Int(C_DATA_COL_GLD);
    m_Eye = strData.Int(C_DATA_COL_EYE);
    m_ClComment = strData.Text(C_DATA_COL_CLCOMMET);
    ReadChance(strData, C_DATA_COL_STEEL, m_SteelItem, m_SteelRate);
    ReadChance(strData, C_DATA_COL_DROP1, m_DropItem1, m_DropRate1);
    // Has to follow the first drop, whose rate it builds on: cells with 20 and 30 store 20 and 50.
    ReadChance(strData, C_DATA_COL_DROP2, m_DropItem2, m_DropRate2, m_DropRate1);

    for (const std::string& trait : strData.Pieces(C_DATA_COL_TYPE)) {
        // The first empty piece ends the list; traits after it would not be read.
        if (trait.empty())
            break;
        base.AddTypeList(ParseInt(trait));
    }
}

Ref<EnemyData> EnemyData::Create(int nAI) const
{
    const auto spawn = MakeRef<EnemyData>(*this);
    // The copy above still refers to the species' unit. Without a clone, damage or movement of one
    // enemy would reach the others of its species.
    spawn->m_EnemeyUnit = m_EnemeyUnit->Clone();
    Status& base = *spawn->m_EnemeyUnit->m_clsBaseStatus;
    base.m_nNowHp = base.m_nMaxHp;
    spawn->m_AINo = nAI;
    spawn->m_AiCnt = 0;
    spawn->m_TargetUnit = nullptr;
    spawn->m_AbsoluteDropItem = nullptr;
    return spawn;
}

List<Sprite> EnemyData::GetEnemyImage(int nIndex) const
{
    const List<Sprite>& sheet = monster_sheets::Load(nIndex);
    // Classes 1 and 2 use the first sprite alone, so their sheet must not be empty. Classes 0, 3,
    // 7 and unlisted ones are put in facing order.
    switch (m_Size) {
    case 1:
    case 2: return {sheet[0]};
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10: return sheet;
    default: return monster_sheets::InFacingOrder(sheet);
    }
}

Handle<Object> EnemyData::CreateObject(std::string_view strName, Color color, Vec2 imageSize)
{
    if (GameMain::Map()->GetCellUnitData(m_EnemeyUnit->m_clsPos))
        return nullptr;
    const Handle<Object> chip = CreateObject_Transform(strName, color, imageSize);
    // Asked only after CreateObject_Transform, because HasTrait reads the real block that is built
    // there.
    if (m_EnemeyUnit->HasTrait(Status::C_TYP_ENEMY_DANGER))
        m_EnemeyUnit->m_clsRealStatus->m_arrBuffer.Add(MakeRef<BuffData>(
            "危険", BuffData::C_DIV_ENEMY_DANGER, MakeRef<Status>(), 1, BuffData::C_IMG_DANGER, m_EnemeyUnit, false));
    return chip;
}

Handle<Object> EnemyData::CreateObject_Transform(std::string_view strName, Color color, Vec2 imageSize)
{
    const Figure figure = FigureOfSize(m_Size, imageSize);
    const Handle<Object> chip = chips::Place(m_EnemeyUnit, strName, color, figure.size, figure.animated);
    // A new form keeps its effects, and shows them.
    if (!m_EnemeyUnit->m_clsRealStatus->m_arrBuffer.Empty())
        BuffData::EnsureIconPanel(m_EnemeyUnit);
    m_EnemeyUnit->SetRealStatus();
    if (GameMain::PlayerUnit()->HasTrait(Status::C_TYP_KANSATSU))
        chips::AddHpBar(chip, m_EnemeyUnit);
    return chip;
}

void EnemyData::SammonEnemy(int nNum, Pos clsPos)
{
    // The corner lies one cell up and left, which centres the 3 by 3 area: for (10, 7) it starts
    // at (9, 6).
    GameMain::Map()->SummonEnemies(nNum, clsPos.pX - 1, clsPos.pY - 1, 3, 3);
    GameMain::SetMessageLog("室内にモンスターが発生した！");
}
