#pragma once

// The check before every purchase, rewarded video and social action. The game has no network
// layer, so it shows the no-network warning box and answers false: the guarded action never runs.
bool IsNetworkAvailable();
