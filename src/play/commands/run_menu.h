#pragma once

// The town's menus, opened from inside a run.
namespace run_menu {

void Open();
// Back to the floor, as the return button goes.
void Resume();
// Puts the menus back as the town has them, and out of sight. The mode and the HUD are the caller's.
void Close();

} // namespace run_menu
