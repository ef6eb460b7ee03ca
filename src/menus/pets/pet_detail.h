#pragma once

#include "engine/scene/component.h"

#include <string_view>

class FriendData;
class Status;

// One pet's panel, "PetInf": in the detail popup, and inside the pet list.
class PetDetail : public Component {
public:
    void Update() override;

    // `path` names the popup that holds this panel.
    void SetData(Ref<FriendData> target, std::string_view path);
    void SetStatusString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const;
    void SetGrowString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const;

    // Puts the item that calls the pet into the bag.
    void GetPet();
    void PetRelease();
    void NameChangeButtonSelect();
    void ColorChangeButtonSelect();
    void CloseDisp();

    Ref<FriendData> m_TargetFriend;

private:
    void ShowSkills() const;

    Handle<Object> m_panel;
};
