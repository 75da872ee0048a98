#pragma once

// The overlay textures of the fireball and lightning kinds the level gives, uploaded ahead for
// every chip set at level start so the first earned bonus draws without a stall. The kinds are
// drawn as the earned bonuses draw them (a random orientation for some), and the unload frees
// the ones the preload chose.
void PreloadBonusTextures();
void UnloadBonusTextures();
