#pragma once

// Start-up's work on the saves: reading them and bringing them into line with the master tables.
namespace saved_game {

// Fills GameMain::m_PlayerData. A missing or unreadable save gives a new player.
void LoadPlayer();
// Fills GameMain::m_ClearData with one entry for each dungeon.
void LoadRecords();
// Goes back into the run of the checkpoint, if there is one. One that is broken is reported and deleted.
bool ResumeRun();

} // namespace saved_game
