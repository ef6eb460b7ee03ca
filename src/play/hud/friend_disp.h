#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class FriendData;

// The list of the allies on the floor.
class FriendDisp : public Component {
public:
    void Update() override;

    List<Handle<Object>> m_ButtonArray; // in the floor's order
};

// One ally's name, HP and level. A tap shows its details.
class FriendDispCell : public Component {
public:
    void Start() override { Update(); }
    void Update() override;
    void SelectButton();

    Ref<FriendData> m_Friend;
};
