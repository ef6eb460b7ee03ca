/*
 * Reads skill tags and finds them by id, handing out a clone so that callers cannot change the
 * master record, or null for an unknown id.
 */
#include "core/skill_tag_data.h"

#include "core/game_main.h"
#include "core/master_row.h"

SkillTagData::SkillTagData(const MasterRow& row)
    : m_SkillTagId(row.Int(C_DATA_COL_ID)), m_SkillTagName(row.Text(C_DATA_COL_NAME)),
      m_SkillDiv(row.Int(C_DATA_COL_DIV))
{
}

Ref<SkillTagData> SkillTagData::GetSkillTagFromMaster_Index(int index)
{
    const auto found =
        GameMain::m_SkillTagMaster.FindIf([index](const auto& tag) { return tag->m_SkillTagId == index; });
    return found ? found->Clone() : nullptr;
}
