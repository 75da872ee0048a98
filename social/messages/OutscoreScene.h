#pragma once

#include <vector>

#include "engine/fx/BezierSpline.h"
#include "engine/graphics/Point.h"
#include "meta/menus/MenuScene.h"
#include "social/players/PlayerPictures.h"

class Player;

// The ranking after a level: the friends who played it by score, the player's entry climbing past
// the friends the new score overtook, fireworks, the outscore story and the pushes to the friends
// overtaken; back goes on to the achievements, the level's end comic or the level end. One
// instance, OutscoreSceneInstance; no scene of the game switches to it.
class OutscoreScene : public MenuScene {
 public:
  static constexpr float ClimbMs = 2400;

  struct Entry {
    // Null for a player whose record is gone.
    Player* Who = nullptr;
    int Score = 0;
    bool IsUser = false;
  };

  OutscoreScene();

  void Open() override;
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void Reload() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // The friends' scores on the level with the player's entry at PreviousBest, best first; without
  // a previous score the player comes last.
  void RankPlayers();
  // Counts the friends above the player whom NewScore reaches, and finds the player's place.
  void CollectOutscored(std::vector<std::string>& friendIds);
  void BuildPaths();

  Button* CloseButton = nullptr;
  // The player's best on the level before the attempt; the opener sets it.
  int PreviousBest = 0;
  int NewScore = 0;
  int UserIndex = 0;
  int OutscoredCount = 0;
  Point LowerSlot;
  Point UpperSlot;
  Point ClipLeftMid;
  Point ClipRightMid;
  BezierSpline UserPath;
  std::vector<BezierSpline> PassedPaths;
  float AnimationTimeLeft = 0;
  float FireworksTimeLeft = 0;
  std::vector<Entry> Ranking;
  // Bursts over the run; each plays the next of the four firework sounds.
  int FireworkBursts = 0;

 private:
  void ReadSlots();
  void TellOutscored(std::vector<std::string>& friendIds);
  void CountOutscored();
  void DrawClimb();
  void DrawResult();
  void DrawPlayer(const Entry& entry, int rank, const Point& at);
  void DrawPlayerParts(const Entry& entry, int rank, const Point& offset);
  int ShownScore(const Entry& entry) const;

  PlayerPictures Pictures;
};
