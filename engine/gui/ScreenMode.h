#pragma once

// Switches the window to full screen or back, then reloads for the new screen size and sizes the
// cursor for the new tile size. Nothing without a window. Callers set the custom cursor from
// their setting right afterwards, as the new size loads the cursor whether it is on or not.
void ApplyScreenMode(bool fullscreen);

// After a change of screen size: the drawing layer's size, the tile size, the atlases of its size
// set, and the current scene's layout and controls.
void ReloadForDisplayChange();
