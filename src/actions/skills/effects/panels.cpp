// Skills that only show something: more skill buttons, the target overlay, an animation.

#include "actions/skills/effects.h"
#include "actions/skills/steps.h"
#include "core/text_edit.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"

#include <utility>

namespace skills {
namespace {

const List<int> kDragonForms{40046, 40047, 40048};
constexpr int kMagicSnipeSkill = 50006;

constexpr int kButtonsPerColumn = 5;
constexpr float kColumnWidth = 50;
constexpr float kLeftmostToOpenLeft = -125;

List<int> ListedSkills(const SkillData& group)
{
    List<int> ids;
    for (const std::string& id : Split(group.m_strFlyingColor, ';'))
        ids.Add(ParseInt(id));
    return ids;
}

// Beside the panel that it is a copy of, on the side that has room. Both grow from their middles.
void MoveAside(Object& panel, int buttons)
{
    float shift = panel.Size().x;
    if (shift > kColumnWidth)
        shift -= kColumnWidth / 2;
    if (buttons > kButtonsPerColumn)
        shift += kColumnWidth / 2;
    panel.MoveBy({panel.LocalPosition().x >= kLeftmostToOpenLeft ? -shift : shift, 0});
}

// One group is open at a time, and its own button closes it.
void ToggleGroup(const SkillData& group, const List<int>& ids)
{
    const std::string name = "SkillButtons_" + std::to_string(group.m_nSkillIdSkill);
    if (const Handle<Object> open = std::exchange(GameMain::m_DSkillAddButtons, nullptr)) {
        Destroy(open);
        if (open->Name() == name)
            return;
    }

    const Handle<Object> panel = GameMain::m_DSkillPanel->Clone();
    panel->SetParent(scene::Require("ControlMaskPanel"));
    MoveAside(*panel, ids.Count());
    panel->SetName(name);
    TextEdit::SetGuiText(panel, "Inf/Text", group.m_strName);
    GameMain::CreateSkillPanel(panel, ids);
    GameMain::m_DSkillAddButtons = panel;
}

} // namespace

void ShowAnimation(const SkillUse& use)
{
    use.skill.SetEffect(use.from);
}

void OpenSkillGroup(const SkillUse& use)
{
    ToggleGroup(use.skill, ListedSkills(use.skill));
}

void OpenFormGroup(const SkillUse& use)
{
    List<int> forms = ListedSkills(use.skill);
    if (use.from->HasTrait(Status::C_TYP_DRAGON_FORM))
        forms.AddAll(kDragonForms);
    ToggleGroup(use.skill, forms);
}

void PickTarget(const SkillUse& use)
{
    const int id = use.skill.m_nExtraValue;
    const bool reachesFurther = id == kMagicSnipeSkill && use.from->HasTrait(Status::C_TYP_MAHOU_SOGEKI);
    if (const Ref<SkillData> aimed = SkillData::GetSkillFromMaster(id))
        SkillData::CreateTargetSelect(use.from->m_clsPos, aimed, use.Range() + (reachesFurther ? 1 : 0));
}

} // namespace skills
