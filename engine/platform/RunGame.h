#pragma once

#include "engine/platform/GameFunctions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowEvent.h"

// The whole life of the program: creates the window, sets the folder paths, starts the game, runs
// the message loop until the quit event and shuts the game down. Returns the exit code, 0. Where
// the swap does not wait for the display the loop holds the frames at its refresh, unless told not
// to pace them (a run on a fixed frame clock, whose time is not the display's).
int RunGame(Platform& platform, GameFunctions& game, bool paceFrames = true);

// Turns one window event into the current scene's touch operations and the window's own state. A
// scene that has answered gets a release as a cancel.
void WindowProc(const WindowEvent& event, GameFunctions& game);

// Posts the quit event, and the window keeps that it did; the loop ends when it takes it.
void QuitGame();

// Completes at most one entry of the main-thread queue.
void PumpMainThreadQueue();
