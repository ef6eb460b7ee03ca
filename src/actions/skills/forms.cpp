// Two of the hero's skills become others with each form.

#include "actions/skills/steps.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace {

const List<int> kForms{BuffData::C_FORM_NORMAL, BuffData::C_FORM_FIGHTER, BuffData::C_FORM_MAGIUS,
                       BuffData::C_FORM_GUNNER};
// In the order of kForms.
const List<List<int>> kFamilies{{10018, 40049, 40050, 40051}, {10019, 40052, 40053, 40054}};

// The panel may be hidden, and its buttons with it.
void RebindButton(int oldId, int newId)
{
    if (!GameMain::m_DSkillPanel)
        return;
    if (const Handle<Object> button = GameMain::m_DSkillPanel->Find(fmt::format("DungeonSkillButton_{}", oldId)))
        GameMain::SetSkillButton(button, SkillData::GetSkillFromMaster(newId));
}

} // namespace

void SkillData::FormChangeSkillChange(const Ref<UnitData>& unit, int form)
{
    const int position = kForms.IndexOf(form);
    if (position < 0)
        return;
    for (int& id : unit->m_arrSkillNo) {
        for (const List<int>& family : kFamilies) {
            if (family.Contains(id)) {
                RebindButton(id, family[position]);
                id = family[position];
            }
        }
    }
}
