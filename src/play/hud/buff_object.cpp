/*
 * Cycles through the status effects of m_Unit, one icon per 40 frames, reading the unit's list
 * afresh each frame. Once that list is empty the icon destroys its own object.
 */
#include "play/hud/buff_object.h"

#include "actions/skill_data.h"
#include "core/status.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "units/buff_data.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<BuffObject>("BuffObject");

constexpr int kFramesPerPulse = 10;
constexpr int kFramesPerEffect = 40;
constexpr Color kDangerTint{1, 0.5f, 0.5f, 1};

} // namespace

void BuffObject::Start()
{
    m_Image = Owner()->Get<Image>();
}

void BuffObject::Update()
{
    const List<Ref<BuffData>>& effects = m_Unit->m_clsRealStatus->m_arrBuffer;
    if (effects.Empty()) {
        Destroy(Owner());
        return;
    }

    // The scale switches every 10 frames: 0.8 for counts 0 to 9, full size for 10 to 19, and so
    // on.
    const float scale = m_AnimeCount / kFramesPerPulse % 2 == 0 ? 0.8f : 1;
    Owner()->SetScale({scale, scale});
    if (m_AnimeCount == 0) {
        // The list can shrink between icons, and m_BuffIndex runs past its end after the last
        // effect, so both cases wrap to the first.
        if (!effects.HasIndex(m_BuffIndex))
            m_BuffIndex = 0;
        const BuffData& effect = *effects[m_BuffIndex];
        m_Image->SetSprite(SkillData::m_arrIcon[effect.m_nImageIndex]);
        m_Image->SetColor(effect.m_nDiv == BuffData::C_DIV_ENEMY_DANGER ? kDangerTint : kWhite);
    }
    if (++m_AnimeCount == kFramesPerEffect) {
        m_AnimeCount = 0;
        ++m_BuffIndex;
    }
}
