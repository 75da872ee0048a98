#pragma once

// Loading step 11: the layouts of every scene but the title's, the achievements' and the
// autotests', read without their textures, so that a scene opening later finds its controls.
void LoadAllSceneLayouts();
