/*
 * Create only stores the settings on a new chip; Update loads the sheet on its first run, then
 * shows one sprite per frame.
 */
#include "play/hud/effect_object.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace {

const auto registered = Register<EffectObject>("EffectObject");

} // namespace

Handle<Object> EffectObject::Create(Handle<Object> parent, int index, int frame, int add, int start)
{
    const Handle<Object> object = Instantiate("Prefab/EffectChip", parent);
    EffectObject& effect = *object->Get<EffectObject>();
    effect.m_ImageIndex = index;
    effect.m_AnimeNum = frame;
    effect.m_AnimeAdd = add;
    effect.m_ImageStart = start;
    return object;
}

void EffectObject::Update()
{
    // Progress is summed as absolute steps so that backward play ends too: start 7, add -1, frame
    // 8 shows sprites 7 down to 0. A step of 0 would never end.
    if (m_FrameCount >= m_AnimeNum) {
        Destroy(Owner());
        return;
    }
    if (arrSprite.Empty())
        arrSprite = Sprite::LoadSheet(fmt::format("image/Effect/Effect_{:02}", m_ImageIndex));
    const Handle<Image> picture = Owner()->Get<Image>();
    picture->SetSprite(arrSprite[m_ImageStart + m_AnimeCount]);
    picture->SetEnabled(true);
    m_AnimeCount += m_AnimeAdd;
    m_FrameCount += std::abs(m_AnimeAdd);
}
