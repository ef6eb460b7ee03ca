#pragma once

#include "engine/scene/component.h"

class DungeonData;

// Fills the name and the picture at the head of a dialog.
void ShowDungeonBanner(Handle<Object> dialog, const DungeonData& dungeon);

// The dialog that describes a dungeon and asks whether to set out.
class DungeonMessage : public Component {
public:
    void Describe(int dungeonId);

    // Starts the run, unless the player carries what the dungeon forbids or more than the bag holds.
    void ButtonSelect_Yes();
    void ButtonSelect_No();
    void ButtonSelect_monster();
    void ButtonSelect_item();
    void ButtonSelect_record();

    int m_DungeonId = 0;
};
