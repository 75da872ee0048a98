#pragma once

// The check before every purchase, rewarded video and social action: true only when an attached
// network layer is usable. Otherwise, as always in this game, which attaches none, it shows the
// no-network warning box and answers false: the guarded action never runs.
bool IsNetworkAvailable();
