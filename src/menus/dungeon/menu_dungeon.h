#pragma once

#include "engine/base/list.h"
#include "engine/resources/template.h"
#include "engine/scene/component.h"

class DungeonData;

// The dungeon menu: the list of the dungeons that the player may enter.
class MenuDungeon : public Component {
public:
    void Update() override;

    void DungeonInit();

    Template objButton{"Prefab/Menu/Dungeon/DungeonButton"};
    bool m_CreateButtonFlg = false; // asks for the list to be built anew
    List<Handle<Object>> arrButon;

private:
    void FillButton(Handle<Object> button, const DungeonData& dungeon) const;
};

// One dungeon of the list.
class DungeonButton : public Component {
public:
    void ButtonSelect();

    Template objMessage{"Prefab/Menu/Dungeon/DungeonMessage"};
    int nButtonId = 0; // the dungeon's id
};
