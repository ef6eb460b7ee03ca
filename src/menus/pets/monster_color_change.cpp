/*
 * Previews a tint on the pet's picture and writes it to the pet only on confirmation. Update()
 * reads the sliders through Chosen() every frame and colours the popup's own image, so closing
 * with No has nothing to undo.
 */
#include "menus/pets/monster_color_change.h"

#include "core/save_class.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/widgets/info_panel.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<MonsterColorChange>("MonsterColorChange")
                            .Field("m_Image", &MonsterColorChange::m_Image)
                            .Field("m_RSlider", &MonsterColorChange::m_RSlider)
                            .Field("m_GSlider", &MonsterColorChange::m_GSlider)
                            .Field("m_BSlider", &MonsterColorChange::m_BSlider)
                            .Field("m_RText", &MonsterColorChange::m_RText)
                            .Field("m_GText", &MonsterColorChange::m_GText)
                            .Field("m_BText", &MonsterColorChange::m_BText)
                            .Handler("ChangeButton_YES", &MonsterColorChange::ChangeButton_YES)
                            .Handler("ChangeButton_No", &MonsterColorChange::ChangeButton_No);

} // namespace

void MonsterColorChange::Start()
{
    // m_FriendData must be set by now; PetDetail assigns it right after showing the popup.
    m_Image->SetSprite(m_FriendData->m_FriendUnit->m_sprImage[1]);
    m_RSlider->SetValue(m_FriendData->m_ColorR);
    m_GSlider->SetValue(m_FriendData->m_ColorG);
    m_BSlider->SetValue(m_FriendData->m_ColorB);
    // Fills in the percentages and tint at once, from the slider values just set.
    Update();
}

void MonsterColorChange::Update()
{
    const Color color = Chosen();
    m_RText->SetText(info::Percent(color.r));
    m_GText->SetText(info::Percent(color.g));
    m_BText->SetText(info::Percent(color.b));
    m_Image->SetColor(color);
}

Color MonsterColorChange::Chosen() const
{
    // There is no slider for alpha, so the pet keeps its own.
    return {m_RSlider->Value(), m_GSlider->Value(), m_BSlider->Value(), m_FriendData->m_ColorA};
}

void MonsterColorChange::ChangeButton_YES()
{
    // The tint goes to the pet before DataSave(), so that the save includes it.
    m_FriendData->SetTint(Chosen());
    Destroy(Owner());
    SaveClass::DataSave();
}

void MonsterColorChange::ChangeButton_No()
{
    Destroy(Owner());
}
