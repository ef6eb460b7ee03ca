/*
 * Builds the tooltip for the skill in m_SkillNo from a prefab, with a cost line where one applies;
 * an id without a skill opens nothing and returns null.
 */
#include "menus/character/skill_comment_disp.h"

#include "actions/skill_data.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<SkillCommentDisp>("SkillCommentDisp");

} // namespace

Handle<Object> SkillCommentDisp::Open()
{
    const Ref<SkillData> skill = SkillData::GetSkillFromMaster(m_SkillNo);
    if (!skill)
        return nullptr;

    std::string text = skill->m_strComment;
    // A passive skill gets no cost line, nor does one whose costs are both 0. With 0 HP and 5
    // stamina both numbers are printed.
    if (skill->m_nSkillDiv != SkillData::C_SKILL_KIND_PSV && (skill->m_nHP != 0 || skill->m_nStamina != 0))
        text += fmt::format("\n\n消費HP：{}　消費スタミナ：{}", skill->m_nHP, skill->m_nStamina);

    m_SkillMessage = Instantiate("Prefab/DSkillComment", Owner(), "DSkillComment");
    TextEdit::SetGuiText(m_SkillMessage, "DSkillCommentName", skill->m_strName);
    TextEdit::SetGuiText(m_SkillMessage, "DSkillCommentText", text);
    return m_SkillMessage;
}
