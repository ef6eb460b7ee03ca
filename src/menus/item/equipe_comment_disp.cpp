/*
 * Builds the tooltip for a trait's row: m_TypeNo is looked up in the trait master, and the
 * result's name and comment go into a new, enlarged copy of the tooltip prefab. A lookup without a
 * result gives a null handle, and nothing is created.
 */
#include "menus/item/equipe_comment_disp.h"

#include "core/equipe_type_data.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"

namespace {

constexpr float kTooltipScale = 1.33f;

const auto registered =
    Register<EquipeCommentDisp>("EquipeCommentDisp").Field("m_TypeNo", &EquipeCommentDisp::m_TypeNo);

} // namespace

Handle<Object> EquipeCommentDisp::Open()
{
    const Ref<EquipeTypeData> trait = EquipeTypeData::GetEquipeTypeFromMaster(m_TypeNo);
    if (!trait)
        return nullptr;
    const Handle<Object> tooltip = Instantiate("Prefab/DSkillComment", Owner(), "DSkillComment");
    tooltip->SetScale({kTooltipScale, kTooltipScale});
    TextEdit::SetGuiText(tooltip, "DSkillCommentName", trait->m_strName);
    TextEdit::SetGuiText(tooltip, "DSkillCommentText", trait->m_strComment);
    return tooltip;
}
