#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/TexturedRect.h"
#include "game/field/Cell.h"
#include "game/field/ChainCandidate.h"
#include "game/field/FieldState.h"
#include "game/field/StrikeRecord.h"
#include "game/level/BonusKind.h"
#include "game/level/TileGrid.h"
#include "game/state/InGameAction.h"

// The current level's goal clears the chips (with or without showing them first): emptied cells
// stay empty, and the chips stay on the field when the level ends.
bool IsClearChipsMode();

// Directions chips fall in (`Field::Gravity`).
enum GravityDirection : int { GravityDown = 0, GravityRight = 1, GravityUp = 2, GravityLeft = 3 };

// The 8 by 8 play field of the level being played (`CurrentLevel`): its cells, the chain being
// selected, the possible chains, hints, shuffles, pending in-game actions and the strikes of the
// removal under way, driven by one state machine. The rules live in the files named after them;
// this class holds the record, the states and the touch entry points. Not copyable: obstacles and
// links point into the grid.
class Field {
 public:
  static constexpr int DefaultHintPoolPercent = 24;
  static constexpr int DefaultActionTutorialStep = 3;

  Field() = default;
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;
  virtual ~Field() = default;

  // Once per frame, with the frame delta in ms.
  virtual void Update(float deltaMs);
  // The chain histograms of an automatic player; a played field has none.
  virtual void GetChainHistograms(std::vector<int>& unique, std::vector<int>& total) const;
  // The entry actions of the current state.
  virtual void OnStateEntered();

  // Level start, after the level's preparation and boosters: the cells from the level's rows, laid
  // out from Origin, and the tutorial steps.
  void ParseLevel();
  // Then the intro begins and the level's counters start.
  void StartLevel();

  // Every cell no cell, without bonus, mark, link or obstacle.
  void Clear();
  // Each cell's Position (its centre on screen) from Origin and the tile size; FallStart too. The
  // field's outline follows.
  void SetTilePositions();

  void SetState(FieldState state);
  // What happens when the current state's time is up (or its event came): a step by the state
  // being left, then the next state.
  void OnStateTimerEnded();

  // Touches, in window pixels.
  void OnTouchDown(Point at);
  void OnTouchMove(Point at);
  void Release();
  void SelectCell(Cell cell);

  // A bonus flight arrived: the kind goes onto the cell (9 makes its chip a wildcard).
  void LandBonus(Cell target, int kind);

  // The cell drawn under a point; none outside the grid and on no cells.
  Cell CellAt(Point at) const;
  // Null outside the grid.
  Tile* TileAt(int row, int column);
  const Tile* TileAt(int row, int column) const;
  Tile& At(Cell cell) { return Grid[cell.Index()]; }
  const Tile& At(Cell cell) const { return Grid[cell.Index()]; }

  // Expires when the field is deleted, so that effects outliving it (a bonus flight in the air when
  // the level is opened again) know there is nothing left to land on.
  std::weak_ptr<const void> LifeToken() const { return Alive; }

  bool HasTutorialStep() const;
  bool CanObstaclesAct() const;
  // Whether play goes on after a refill, or the level ends.
  bool LevelGoesOn();

  TileGrid Grid;
  // The target of the next reshuffle; only chip kinds, bonuses and positions are used.
  TileGrid ShuffleGrid;
  Cell Head;
  Cell PrevHead;
  bool Dragging = false;
  FieldState State = Play;
  float StateTimer = StateWaits;  // ms
  int Gravity = GravityDown;
  Point Origin;  // top-left corner of the grid on screen
  std::vector<std::vector<Cell>> TutorialSteps;
  std::vector<std::vector<Cell>> TutorialAnimations;
  int TutorialStep = -1;
  std::vector<Point> ArrowPoints;
  bool FreeActions = false;
  // 0..2 while the in-game action tutorial runs.
  int ActionTutorialStep = DefaultActionTutorialStep;
  // Best first.
  std::vector<ChainCandidate> Candidates;
  float IdleTime = 0.0f;  // ms without a touch
  int HintIndex = -1;
  bool Reanalyse = false;
  int HintPoolPercent = DefaultHintPoolPercent;
  std::vector<std::vector<Cell>> ColourGroups;
  std::vector<std::vector<Cell>> WildcardGroups;
  std::vector<MergedChain> MergedChains;
  // Cell lists the analysis no longer needs, kept so the next analysis need not allocate them.
  std::vector<std::vector<Cell>> SpareCellLists;
  float BlinkTimer = 0.0f;  // ms
  int ShuffleCount = 0;
  // Removals count no move (the leftover bonuses at the level's end).
  bool NoMoveCount = false;
  // The removal under way is a detonation bought by the player.
  bool DetonateRun = false;
  int PendingAction = ActionNone;
  std::vector<StrikeRecord> StrikeRecords;
  bool ShuffleRequest = false;
  bool CanHaveChain = true;
  bool HasRoom = true;
  // The level failed because no chain could be made.
  bool NoMovesFailed = false;
  // Bonus kinds set off in the current removal.
  std::array<bool, BonusSlotCount> BonusUsed{};
  // The outline of the field and of the selection, as rectangles of the border images.
  std::vector<TexturedRect> BorderQuads;
  std::vector<TexturedRect> SelectionQuads;

 private:
  void AdvanceTimer(float deltaMs);
  void UpdateCells(float deltaMs);
  void UpdatePlayStep(float deltaMs);
  void UpdateHint(float deltaMs);
  void ReanalyseIfAsked();
  void StepBeforeLeaving();
  void EnterNextState();
  void EnterAfterRefill();
  void EnterEndOfLevel();
  bool PlayWaitsForChain() const;

  std::shared_ptr<const char> Alive = std::make_shared<const char>();
};
