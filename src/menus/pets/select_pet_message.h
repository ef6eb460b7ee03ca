#pragma once

#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

class FriendData;

// The dialog that lists the player's pets.
class SelectPetMessage : public Component {
public:
    static constexpr Color m_ColorOff = entries::kDialogOff;
    static constexpr Color m_ColorOn = entries::kOn;

    void Start() override { Rebuild(); }
    void Update() override;

    // Lists the pets as they are now, with none selected.
    void Rebuild();
    void CreateItemButton(FriendData& clsFriend, Handle<Object> objParent, List<Handle<Object>>& arrList,
                          int nButtonId);
    void ButtonColor(int nIndex);
    void Select(int pet, int button);
    void ExecuteSelectPet();

    List<Handle<Object>> m_ButtonArray;
    int m_SelectIndex = -1; // in PlayerData::m_FriendArray
    int m_Stamina = 0;
};
