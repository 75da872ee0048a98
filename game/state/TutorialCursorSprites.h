#pragma once

class Sprite;

// The pointer sprites of the tutorial: over cells, and over the two kinds of HUD button the
// in-game action tutorial points at.
Sprite* TutorialCursorSprite();
// i = 0 or 1; null for any other index or a missing sprite.
Sprite* TutorialButtonCursorSprite(int i);
// Frees the renderer copies of the three pointers' textures.
void UnloadTutorialCursorTextures();
