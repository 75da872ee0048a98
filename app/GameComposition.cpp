/*
 * Points the libraries' hook pointers at two objects that last until the process exits, so a call
 * through a hook finds its object however late it comes.
 */
#include "app/GameComposition.h"

#include "app/GameSceneMap.h"
#include "app/GameStartupHooks.h"
#include "game/GameServices.h"
#include "game/play/FieldPresentation.h"
#include "game/play/HudFieldFit.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

namespace {
GameSceneMap SceneMap;
GameStartupHooks StartupSteps;
}  // namespace

void InstallGameServices() {
  InstallMetaServices();
  InstallSocialHooks();
  GameStartup = &StartupSteps;
  InstallSceneMap();
  InstallGameEffects();
  InstallFieldFit();
}

void InstallSceneMap() { GameHandOvers = &SceneMap; }
