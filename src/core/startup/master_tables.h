#pragma once

#include "core/master_row.h"

#include <string_view>

// A master file and the table of GameMain that it fills.
struct MasterTable {
    std::string_view file;
    std::string_view label; // on the loading screen
    // Throws at the first bad row; the table keeps the records made before it.
    void (*build)(const List<MasterRow>& rows);
    void (*forget)();
    // The game must not go on with a part of this table: it would drop the player's records of the rest.
    bool wholeOrNothing = false;
};

// In the order in which they are built: a table's rows may name those of the tables before it.
const List<MasterTable>& MasterTables();

// Hands the sprite sheets to the classes that draw from them.
void LoadSpriteTables();
