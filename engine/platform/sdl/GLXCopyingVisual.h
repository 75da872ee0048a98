#pragma once

#include <SDL.h>

// Where the window is an X11 one drawn through GLX: the visual whose buffer swap copies the back
// buffer onto the window and leaves it as it was (GLX_OML_swap_method's copy). The renderer may
// then keep the frame last shown in the back buffer and draw again only what changed, with no
// picture of its own to copy from.

// The id of such a visual for a double-buffered window of 8-bit red, green and blue without
// alpha, depth, stencil or multisampling, as the platform asks SDL for, on the display that
// DISPLAY names; 0 where that display offers none.
unsigned long FindGLXCopyingVisual();

// Whether swaps of the current GLX context on its window copy, by the context's own frame
// buffer configuration or, for a context made from the window's visual, by that visual's.
bool CurrentGLXContextSwapCopies();
