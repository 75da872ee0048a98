#pragma once

// The game put together at the top: which implementation serves each hook of the libraries below,
// installed in one order. The scenes' hand-overs are the game's map of scenes, GameSceneMap.

// Once, before StartGame, in this order: the statistics' and achievements' hooks, the social hooks
// (step 0 reads the players' and offers' blocks of the settings through them), start-up's steps
// above game state, the map of scenes, the game's effect host (step 13 loads the particles
// into the host in place), and the answer whether the field fits beside the HUD at a tile size
// (step 0 chooses the tile size).
void InstallGameServices();

// The map of scenes alone, for a run that drives scenes without the rest of the game's start.
void InstallSceneMap();
