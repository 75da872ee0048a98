#pragma once

struct GameRequest;

// The user accepts a stored entry: energy or a free booster a friend sent is taken, a friend's ask
// for energy is answered with energy, the user's own ask is sent. A received request (one with an
// id) is then deleted at the service and the request server; the caller takes it out of the
// store. Unknown kinds do nothing.
void AcceptGameRequest(const GameRequest& request);
