#include "engine/gui/BaseScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleManager.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/gui/JournalScene.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

// A scene that keeps its elements frozen beneath a dialog and, as a dialog, draws the scene beneath
// it first, as the game's scenes and dialogs do.
class FreezingScene : public JournalScene {
 public:
  using JournalScene::JournalScene;
  void Deactivate() override {
    if (!FreezeUnderDialog()) GUIRegistryInstance.RemoveUnfrozen();
  }
  void DrawBackground() override {
    if (UnderlyingScene) {
      DrawUnderlyingScene();
    } else {
      JournalScene::DrawBackground();
    }
  }
};

// A scene's button that notes its draws in the scenes' journal.
class JournalButton : public GUIElement {
 public:
  JournalButton(std::string name, std::vector<std::string>& journal) : Name(std::move(name)), Journal(journal) {}
  void Draw() override { Journal.push_back(Name + " button"); }

 private:
  std::string Name;
  std::vector<std::string>& Journal;
};

// A scene that pays for something in place, asking for no switch.
class PayingScene : public JournalScene {
 public:
  using JournalScene::JournalScene;
  void Pay() { AnswerWithoutSwitch(); }
};

class BaseSceneTest : public testing::Test {
 protected:
  // The scene part of a frame update: the hand-over, the current scene's step, the GUI registry's.
  void Frame() {
    FrameDeltaMs = 16;
    ProcessPendingScene();
    if (CurrentScene) CurrentScene->Update();
    GUIRegistryInstance.Update();
  }

  // Runs frames until the current scene is the one, at most ten; the number of frames it took.
  int FramesUntilCurrent(BaseScene& scene) {
    for (int frames = 1; frames <= 10; ++frames) {
      Frame();
      if (CurrentScene == &scene && PendingScene == nullptr) return frames;
    }
    return -1;
  }

  // The scene shown, over the one given as a dialog, with a button of its own.
  void Show(BaseScene& scene, BaseScene* over, const std::string& button) {
    scene.UnderlyingScene = over;
    scene.SwitchTo();
    FramesUntilCurrent(scene);
    GUIRegistryInstance.Add(std::make_unique<JournalButton>(button, Journal));
  }

  // Each scene shown as a dialog over the one before it (the first over none), each with a button
  // named after it.
  void ShowEachOverTheLast(const std::vector<JournalScene*>& scenes) {
    BaseScene* over = nullptr;
    for (JournalScene* scene : scenes) {
      Show(*scene, over, scene->Name);
      over = scene;
    }
  }

  // The frame draw's scene and element passes; what they drew.
  std::vector<std::string> DrawFrame() {
    Journal.clear();
    CurrentScene->DrawBackground();
    GUIRegistryInstance.DrawFrozen();
    CurrentScene->Draw();
    GUIRegistryInstance.DrawUnfrozen();
    return Journal;
  }

  // Before the scenes, which write into it.
  std::vector<std::string> Journal;
  PayingScene Map{"map", Journal};
  JournalScene Game{"game", Journal};
  JournalScene Shop{"shop", Journal};
  JournalScene Pause{"pause", Journal};
};

}  // namespace

TEST_F(BaseSceneTest, FirstSwitchOpensAtOnce) {
  Map.SwitchTo();
  EXPECT_EQ(&Map, CurrentScene);
  EXPECT_EQ(nullptr, PendingScene);
  EXPECT_EQ((std::vector<std::string>{"map open", "map resume"}), Journal);
  EXPECT_EQ(SceneAppearing, Map.State);
  Frame();
  EXPECT_EQ(SceneShown, Map.State) << "appearing lasts one update without a timer";
}

TEST_F(BaseSceneTest, SwitchDuringInputCompletesOnTheThirdFrame) {
  Map.SwitchTo();
  Frame();
  Journal.clear();
  Game.SwitchTo();
  EXPECT_EQ(&Map, CurrentScene) << "nothing changes during input";

  Frame();
  EXPECT_EQ(SceneDisappearing, Map.State);
  Frame();
  EXPECT_EQ(SceneHidden, Map.State);
  EXPECT_EQ(&Map, CurrentScene);
  Frame();
  EXPECT_EQ(&Game, CurrentScene);
  EXPECT_EQ(SceneShown, Game.State) << "shown in the frame it was opened";
  EXPECT_EQ((std::vector<std::string>{"map close", "map deactivate", "game open", "game resume"}), Journal);
}

TEST_F(BaseSceneTest, LaterRequestReplacesAnEarlierOne) {
  Map.SwitchTo();
  Frame();
  Game.SwitchTo();
  Shop.SwitchTo();
  EXPECT_EQ(3, FramesUntilCurrent(Shop));
  for (const std::string& line : Journal) EXPECT_EQ(std::string::npos, line.find("game")) << line;
}

TEST_F(BaseSceneTest, SwitchToTheCurrentSceneDoesNothing) {
  Map.SwitchTo();
  Journal.clear();
  Map.SwitchTo();
  EXPECT_EQ(nullptr, PendingScene);
  EXPECT_TRUE(Journal.empty());
}

TEST_F(BaseSceneTest, SwitchWhileAppearingWaitsUntilShown) {
  Map.SwitchTo();
  Map.TransitionTimer = 40;
  Game.SwitchTo();
  Frame();
  Frame();
  EXPECT_EQ(SceneAppearing, Map.State) << "still appearing after 32 ms";
  EXPECT_EQ(SceneShown, Map.TargetState);
  EXPECT_EQ(4, FramesUntilCurrent(Game)) << "one more to be shown, then the usual three";
}

TEST_F(BaseSceneTest, ResumedWhileAppearingStillReachesShown) {
  Map.SwitchTo();
  Map.Resume();
  Game.SwitchTo();
  EXPECT_EQ(SceneAppearing, Map.State);
  EXPECT_EQ(SceneShown, Map.TargetState);
  EXPECT_EQ(4, FramesUntilCurrent(Game)) << "the hand-over does not wait for ever";
}

TEST_F(BaseSceneTest, TransitionTimerStretchesDisappearing) {
  Map.SwitchTo();
  Frame();
  Game.SwitchTo();
  Frame();
  ASSERT_EQ(SceneDisappearing, Map.State);
  Map.TransitionTimer = 100;
  EXPECT_EQ(8, FramesUntilCurrent(Game)) << "100 ms at 16 ms a frame, then the hand-over";
}

TEST_F(BaseSceneTest, DialogDeactivatesTheSceneBeneathAndResumesItWhenClosed) {
  Game.UnderlyingScene = &Map;
  Game.SwitchTo();
  Frame();
  Journal.clear();

  Pause.UnderlyingScene = &Game;
  Pause.SwitchTo();
  EXPECT_EQ(3, FramesUntilCurrent(Pause));
  EXPECT_EQ((std::vector<std::string>{"game deactivate", "pause open", "pause resume"}), Journal);
  EXPECT_EQ(&Map, Game.UnderlyingScene) << "the scene beneath keeps its own underlying scene";
  EXPECT_TRUE(Game.IsCoveredByCurrent());
  EXPECT_TRUE(Map.IsCoveredByCurrent()) << "two down";
  EXPECT_FALSE(Shop.IsCoveredByCurrent());

  Journal.clear();
  Pause.DrawUnderlyingScene();
  EXPECT_EQ((std::vector<std::string>{"game background", "game draw"}), Journal);

  Journal.clear();
  EXPECT_TRUE(Pause.BackToUnderlying());
  EXPECT_EQ(3, FramesUntilCurrent(Game));
  EXPECT_EQ((std::vector<std::string>{"pause close returning", "pause deactivate", "game resume"}), Journal);
  EXPECT_EQ(nullptr, Pause.UnderlyingScene) << "closing forgets it";
  EXPECT_EQ(&Map, Game.UnderlyingScene);
  EXPECT_EQ(SceneShown, Game.State);
}

TEST_F(BaseSceneTest, ADialogOverADialogDrawsEachSceneBeneathWholeBeforeTheVeilOverIt) {
  FreezingScene level{"level", Journal};
  FreezingScene offer{"offer", Journal};
  FreezingScene shortage{"shortage", Journal};
  ShowEachOverTheLast({&level, &offer, &shortage});
  EXPECT_EQ(3, shortage.StackLevel());
  EXPECT_EQ((std::vector<std::string>{"level background", "level draw", "level button", "offer draw", "offer button",
                                      "shortage draw", "shortage button"}),
            DrawFrame());

  shortage.BackToUnderlying();
  FramesUntilCurrent(offer);
  EXPECT_EQ((std::vector<std::string>{"level background", "level draw", "level button", "offer draw", "offer button"}),
            DrawFrame())
      << "back over the level, the offer's button is its own again and the dialog's is gone";
}

// The scene beneath a dialog keeps its button frozen there; then it is left one way or another.
TEST_F(BaseSceneTest, ACoveredSceneLeftAnyWayLeavesNoFrozenElementDrawn) {
  struct Case {
    const char* Label;
    std::function<void(FreezingScene& level, FreezingScene& offer)> Leave;
    std::vector<std::string> Drawn;
  };
  const Case cases[] = {
      {"resumed",
       [this](FreezingScene& level, FreezingScene& offer) {
         offer.BackToUnderlying();
         FramesUntilCurrent(level);
       },
       {"level background", "level draw", "level button"}},
      {"closed beneath its dialog",
       [](FreezingScene& level, FreezingScene&) {
         level.Close(false);
         GUIRegistryInstance.Update();
       },
       {"level background", "level draw", "offer draw"}},
      {"switched away from",
       [this](FreezingScene&, FreezingScene&) {
         Shop.SwitchTo();
         FramesUntilCurrent(Shop);
       },
       {"shop background", "shop draw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ResetAllGlobals();
    FreezingScene level{"level", Journal};
    FreezingScene offer{"offer", Journal};
    ShowEachOverTheLast({&level, &offer});
    c.Leave(level, offer);
    EXPECT_FALSE(level.Covered);
    std::vector<std::string> drawn = DrawFrame();
    // Not what this checks: a scene that leaves takes every element that is not frozen, so the
    // dialog the level was closed beneath loses its own button.
    drawn.erase(std::remove(drawn.begin(), drawn.end(), "offer button"), drawn.end());
    EXPECT_EQ(c.Drawn, drawn);
  }
}

TEST_F(BaseSceneTest, SwitchedAwayFromADialogOverADialogBothScenesBeneathAreClosedAndTheNextOneStays) {
  FreezingScene level{"level", Journal};
  FreezingScene offer{"offer", Journal};
  FreezingScene shortage{"shortage", Journal};
  ShowEachOverTheLast({&level, &offer, &shortage});
  Journal.clear();
  Pause.UnderlyingScene = &level;
  Pause.SwitchTo();
  ASSERT_EQ(3, FramesUntilCurrent(Pause));
  EXPECT_EQ((std::vector<std::string>{"shortage close", "offer close", "pause open", "pause resume"}), Journal)
      << "the offer is left with the dialog over it; the level, which the pause dialog lies over, stays";
  EXPECT_EQ((std::vector<std::string>{"pause background", "level button", "pause draw"}), DrawFrame())
      << "the level's button still frozen beneath the pause dialog, and nothing of the others";
}

TEST_F(BaseSceneTest, TheFramesFrozenPassDrawsOnlyTheSceneRightBeneathTheCurrentOne) {
  FreezingScene level{"level", Journal};
  FreezingScene offer{"offer", Journal};
  ShowEachOverTheLast({&level, &offer});
  // Left frozen by a scene no longer on screen, higher up than any that is.
  GUIRegistryInstance.Add(std::make_unique<JournalButton>("stale", Journal))->Frozen = 2;
  EXPECT_EQ((std::vector<std::string>{"level background", "level draw", "level button", "offer draw", "offer button"}),
            DrawFrame());
  Map.SwitchTo();
  FramesUntilCurrent(Map);
  GUIRegistryInstance.Add(std::make_unique<JournalButton>("stale", Journal))->Frozen = 1;
  EXPECT_EQ((std::vector<std::string>{"map background", "map draw"}), DrawFrame()) << "no scene beneath the map";
}

TEST_F(BaseSceneTest, ClosingASceneStopsEveryParticleEmitter) {
  FXHostInstance->Particles = std::make_unique<ParticleManager>();
  ASSERT_TRUE(FXHostInstance->Particles->OpenFromMemory("<Emitter>\n{\n Name = a\n Count = 5\n Loop = 1\n}\n"));
  SpawnParticles(1000, 3, {}, "a", 1);
  Map.SwitchTo();
  Frame();
  Game.SwitchTo();
  FramesUntilCurrent(Game);
  EXPECT_TRUE(FXHostInstance->Particles->Emitters()[0]->IsIdle());
}

TEST_F(BaseSceneTest, ProcessPendingSceneWithoutARequestDoesNothing) {
  Map.SwitchTo();
  Journal.clear();
  ProcessPendingScene();
  EXPECT_TRUE(Journal.empty());
}

// Whether the current scene has answered, right after its answer and after each of the next
// three frames: a switch holds it until the hand-over has carried it out in the third, a payment
// until the next frame, the quit for good.
TEST_F(BaseSceneTest, AnAnswerHoldsUntilItIsCarriedOut) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  struct Case {
    const char* Label;
    std::function<void()> Answer;
    std::vector<bool> Answered;
  };
  const Case cases[] = {
      {"nothing answered", [] {}, {false, false, false, false}},
      {"a switch asked for", [this] { Game.SwitchTo(); }, {true, true, true, false}},
      {"a payment in place", [this] { Map.Pay(); }, {true, false, false, false}},
      {"the quit posted", [] { QuitGame(); }, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentScene = nullptr;
    window.QuitPosted = false;
    Map.SwitchTo();
    Frame();
    c.Answer();
    std::vector<bool> answered{CurrentScene->HasAnswered()};
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      answered.push_back(CurrentScene->HasAnswered());
    }
    EXPECT_EQ(c.Answered, answered);
  }
}

