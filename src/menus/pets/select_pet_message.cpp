/*
 * Lists the player's pets as buttons and shows the selected one in the embedded PetDetail.
 * Rebuild() creates a button per pet; a click reaches Select() through ExtraButton and OpenList(),
 * and Yes passes the selected pet to GameMain::PetMonsterDisp(). m_SelectIndex is a position in
 * the player's pet array, with -1 for no selection, so the list must be rebuilt whenever that
 * array changes.
 */
#include "menus/pets/select_pet_message.h"

#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "menus/extra_button.h"
#include "menus/pets/pet_detail.h"
#include "menus/widgets/info_panel.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registeredDialog = Register<SelectPetMessage>("SelectPetMessage");
const auto registeredButton = Register<ExtraButton>("ExtraButton")
                                  .Handler("MonsterSelect_Select", &ExtraButton::MonsterSelect_Select)
                                  .Handler("MonsterSelect_YES", &ExtraButton::MonsterSelect_YES)
                                  .Handler("MonsterSelect_NO", &ExtraButton::MonsterSelect_NO);

const List<Ref<FriendData>>& Pets()
{
    return GameMain::m_PlayerData->m_FriendArray;
}

SelectPetMessage& OpenList()
{
    // The handlers work only while GameMain::m_ItemSelectMessage is this dialog, as nothing is
    // checked here.
    return *GameMain::m_ItemSelectMessage->Get<SelectPetMessage>();
}

} // namespace

void SelectPetMessage::Update()
{
    TextEdit::SetGuiText(Owner(), "PetList/NowMonsterNum", std::to_string(Pets().Count()));
    TextEdit::SetGuiText(Owner(), "PetList/MaxMonsterNum", std::to_string(GameMain::C_TAIM_NUM));
    // Yes is enabled only with a selection; the hint is shown in the opposite case.
    info::SetInteractable(Owner(), "PetInf/YesButton", m_SelectIndex != -1);
    Owner()->Find("PetInf/Hint")->SetActive(m_SelectIndex == -1);
}

void SelectPetMessage::Rebuild()
{
    entries::Clear(m_ButtonArray);
    m_SelectIndex = -1;
    // Stops PetDetail::Update() from refreshing a pet that may just have been released.
    Owner()->Find("PetInf")->Get<PetDetail>()->m_TargetFriend = nullptr;

    const Handle<Object> list = Owner()->Find("PetList/ScrollView/Viewport/Content");
    for (int i = 0; i < Pets().Count(); ++i)
        CreateItemButton(*Pets()[i], list, m_ButtonArray, i);
    ButtonColor(-1);
}

void SelectPetMessage::CreateItemButton(FriendData& clsFriend, Handle<Object> objParent, List<Handle<Object>>& arrList,
                                        int nButtonId)
{
    // The next free position in the button list, used for the name too: position 7 gives
    // "SelectPetButton_007".
    const int position = arrList.Count();
    const Handle<Object> button = entries::Add(arrList, "Prefab/Button/SelectPetButton", objParent,
                                               fmt::format("SelectPetButton_{:03}", position));
    // The pet's index and the button's position are kept apart; MonsterSelect_Select() passes both
    // to Select().
    entries::SetIds(button, nButtonId, position);

    // Must come before m_sprImage[1] is read below, since pictures are not saved with the pet.
    clsFriend.SetImage();
    const UnitData& unit = *clsFriend.m_FriendUnit;
    entries::Label(button, "SelectPetName", unit.m_strName, unit.m_sprImage[1], clsFriend.Tint());
}

void SelectPetMessage::ButtonColor(int nIndex)
{
    entries::Highlight(m_ButtonArray, nIndex, m_ColorOff);
}

void SelectPetMessage::Select(int pet, int button)
{
    ButtonColor(button);
    m_SelectIndex = pet;
    // The second argument is the name under which SetData() finds this dialog in the scene.
    Owner()->Find("PetInf")->Get<PetDetail>()->SetData(Pets()[pet], "SelectPetMessage");
}

void SelectPetMessage::ExecuteSelectPet()
{
    // Does nothing without a valid selection.
    if (Pets().HasIndex(m_SelectIndex))
        GameMain::PetMonsterDisp(Pets()[m_SelectIndex], true);
}

void ExtraButton::MonsterSelect_Select()
{
    OpenList().Select(m_nButtonId, m_nSubInf);
}

void ExtraButton::MonsterSelect_YES()
{
    OpenList().ExecuteSelectPet();
}

void ExtraButton::MonsterSelect_NO()
{
    popups::CloseAndRelease(OpenList().Owner());
}
