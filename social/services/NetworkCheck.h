#pragma once

// The check before every purchase, rewarded video and social action: true only when an attached
// network layer reports the network usable. The game attaches none, so it shows the no-network
// warning box and answers false: the guarded action never runs.
bool IsNetworkAvailable();
