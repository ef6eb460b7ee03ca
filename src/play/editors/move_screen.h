#pragma once

// The screen on which the HUD's panels are dragged into place.
namespace move_screen {

// Closes it, if it is open, as its cancel does: nothing moved is kept.
void Cancel();

} // namespace move_screen
