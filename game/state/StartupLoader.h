#pragma once

// The game's start-up loading in sixteen steps, one per call, so that the title screen can show its
// splash images and play its music between them. Its progress lives in StartupStep,
// StartupSplashReady and StartupMusicReady (GameServices.h).

// The number of loading steps; StartupStep is this once loading is done.
constexpr int StartupStepCount = 16;

// Runs the step StartupStep and moves on to the next. Step 0 stays while the screen has no width
// yet, step 4 until its sounds are all loaded (some in each call, so that no call takes long).
// Nothing once loading is done or start-up has failed (StartupFailure, GameServices.h).
void LoadNextStartupStep();
// Whether the loading step that reads the gameplay settings has run.
bool GameplaySettingsLoaded();
