/*
 * Handles the answers to the release and rename prompts, with the pet's id in m_lValue. A release
 * deletes the pet first, then closes the prompt and the detail popup, refreshes an open pet list
 * and, in a run, removes the pet's calling item from the player's cell. A rename is stored and
 * saved only if name_prompt accepts the text.
 */
#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "menus/extra_button.h"
#include "menus/pets/select_pet_message.h"
#include "menus/widgets/name_prompt.h"
#include "play/game_button.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("PetReleaseYes", &ExtraButton::PetReleaseYes)
                            .Handler("PetReleaseNo", &ExtraButton::PetReleaseNo)
                            .Handler("MonsNameChangeButton_YES", &ExtraButton::MonsNameChangeButton_YES)
                            .Handler("MonsNameChangeButton_No", &ExtraButton::MonsNameChangeButton_No);

void RemoveCallingItemUnderfoot(std::int64_t petId)
{
    const Pos here = GameMain::PlayerUnit()->m_clsPos;
    const Ref<DungeonObject> lying = GameMain::Map()->Cell(here).m_Item;
    // An empty cell gives null, and an item that calls another pet stays where it is.
    if (lying && lying->Item()->m_nFriendArrayIndex == petId)
        GameMain::Map()->RemoveItem(here);
}

} // namespace

void ExtraButton::PetReleaseYes()
{
    GameMain::m_PlayerData->DeleteFriend(m_lValue);
    // Closes the prompt and lets keys through again, just as answering No does.
    PetReleaseNo();
    MessageData(0, "逃がす", "モンスターを逃がしました").DispMessage();
    Destroy(scene::Find("PetDetailMessage"));

    // The list is open only in some cases. Its buttons hold positions in the pet array, which the
    // deletion may have shifted.
    if (const Handle<Object> list = scene::Find("SelectPetMessage"))
        list->Get<SelectPetMessage>()->Rebuild();
    if (GameMain::m_GameDispObject)
        RemoveCallingItemUnderfoot(m_lValue);
}

void ExtraButton::PetReleaseNo()
{
    Destroy(Owner());
    GameButton::m_KeyStopFlg = false;
}

void ExtraButton::MonsNameChangeButton_YES()
{
    const std::string& name = Owner()->Find("NCMInput")->Get<InputField>()->GetText();
    // A refused name leaves this prompt open.
    if (name_prompt::Refused(Owner(), name))
        return;
    // A summoned ally has a detail too, but is nobody's pet.
    if (const Ref<FriendData> pet = GameMain::m_PlayerData->GetFriendData(m_lValue)) {
        // An open PetDetail picks the new name up on its next Update().
        pet->m_FriendUnit->m_strName = name;
        SaveClass::DataSave();
    }
    MonsNameChangeButton_No();
}

void ExtraButton::MonsNameChangeButton_No()
{
    Destroy(Owner());
}
