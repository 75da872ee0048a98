#pragma once

// What ends the process when its connection to the X server is lost (the server ends, the player
// logs out). Xlib calls it from inside whichever of its calls met the loss, with the display's
// name; nothing more can be asked of that display, and Xlib itself ends the process when the
// handler returns, so it must not return.
using X11DisplayLostHandler = void (*)(const char* displayName);

// Installs the handler for every connection of the process to an X server, SDL's and GLX's
// included; null brings Xlib's own back.
void WhenX11DisplayIsLost(X11DisplayLostHandler handler);
