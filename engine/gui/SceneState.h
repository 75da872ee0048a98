#pragma once

// Where a scene stands in its appear and disappear cycle. Shown and hidden are final.
enum SceneState : int {
  SceneAppearing = 0,
  SceneShown = 1,
  SceneDisappearing = 2,
  SceneHidden = 3,
};
