#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/BaseScene.h"
#include "game/level/LevelId.h"
#include "game/play/FlyingBirds.h"

class Button;
class LevelPack;
class Texture;

// One page of the map: a level pack and the centre of its picture in map pixels (its y on the
// screen is y + ScrollY).
struct MapPage {
  LevelPack* Pack = nullptr;
  Point Centre;
};

// The level map, the hub between levels: a vertical strip of pages, one per main level pack
// (Type 0), the first at the bottom, each page a picture with a mount per level showing its
// number, whether it is open, and its stars; the player's avatar beside the level reached and the
// friends' beside theirs; birds; the settings and achievements buttons on their row, the close
// button and the gold panel. The player drags the strip (with inertia) and taps an open level to
// choose its boosters. After a won level's next button the avatar walks on for MoveMs. The one
// instance is MapSceneInstance (MetaServices.h). Positions are screen pixels, times ms.
class MapScene : public BaseScene {
 public:
  static constexpr float MoveMs = 1200;
  // A press on an open level survives vertical jitter below this many pixels.
  static constexpr float TapSlop = 4;
  static constexpr float NoVelocity = 0;
  // The last page may scroll down until its centre lies this share of its height below the top.
  static constexpr float LastPageCentreShare = 0.48f;

  MapScene();

  void Open() override;
  // Also gives the page pictures' memory back.
  void Close(bool returning) override;
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void DrawBackground() override;
  void OnTouchDown(float x, float y) override;
  void OnTouchMove(float x, float y) override;
  void OnTouchUp(float x, float y) override;
  // The quit dialog over the map.
  bool OnBack() override;
  void Reload() override;
  // The base layout, then (once per reading) the map fills a wide screen's width with "stage01"
  // centred at the top, and the button row rests on the bottom edge.
  void LoadLayout(bool skipTextures) override;
  // Page pictures are loaded when they are drawn.
  bool WantsTexture(const GUIControl& control) override;
  void UnloadTextures() override;
  void CreateControls() override;

  // The pages of the main level packs, in pack order.
  void BuildPages();
  // Null when the layout lacks the page's picture.
  GUIControl* PageControl(int page);
  Rect PageRect(int page);
  // Each page's bottom joint on the previous page's top joint.
  void LayoutPages();
  // The screen centre of a level's mount; LastLevelMarker stands for the last open level of the
  // last page. (0, 0) when no page shows the level.
  Point LevelButtonCentre(const LevelId& level);
  // Left of the level's mount.
  Point AvatarPosition(const LevelId& level);
  Point AvatarPositionOfPlayer(const std::string& playerId);
  bool IsPageVisible(int page);
  // The user's level and the first page that shows it (the page count when none does).
  void PageOfUserLevel(LevelId& level, int& page);
  // The page whose rectangle centre is nearest; the page count when there are no pages.
  int PageAtPoint(const Point& point);
  // Within the limits: the first page's bottom edge not above the screen's bottom, the last page's
  // centre not lower than LastPageCentreShare of its height below the screen's top.
  void SetScroll(float y);
  // Scrolls to the page, then brings the level (when there is one) a little above the screen's
  // middle as far as the limits allow.
  void ScrollToPage(int page, const LevelId& level);
  void PlaceButtons(const Point& offset);
  Point ButtonsMountOffset();
  void UpdateScrollInertia();
  void UpdateBirdBounds();
  void DrawPageBackground(int page);
  // Of the page pictures not loaded yet, the one nearest to the view, one a frame, so that the
  // strip scrolls without decoding; each is tried once while the map is open.
  void LoadNextPagePicture();
  void UnloadPagePictures();
  // Each page picture in the form drawn for the pages' width, by its width in pixels ("_1280"),
  // where the data has one: there it shows pixel for pixel, unstretched. Else the plain picture.
  void ChoosePagePictures();
  // The rectangle moved to whole pixels, its width rounded and its height rounded up, so that a
  // picture of that size covers it pixel for pixel.
  static Rect OnWholePixels(const Rect& rect);
  void DrawPage(int page);
  void DrawAvatar(const std::string& playerId, const Point& point);
  void HitTestLevels();
  void StartAvatarMove();

  // The vertical band the birds fly in, for a stretch of map without birds from top to bottom
  // (screen pixels) on a screen of that height: above it, below it, nowhere when it fills the
  // screen, or the whole screen when it is off screen.
  static void BirdBand(float stretchTop, float stretchBottom, float screenHeight, float& bandTop, float& bandBottom);

  std::vector<MapPage> Pages;
  Rect ViewRect;
  float ScrollY = 0;
  bool Dragging = false;
  Point TouchPoint;
  bool LayoutPending = true;
  int TouchedPage = -1;
  LevelId TouchedLevel;
  float MoveTimeLeft = 0;
  Point AvatarPoint;
  Point MoveFrom;
  Point MoveTo;
  bool StartLevelAfterMove = false;
  float VelocityFactor = 25;
  float Friction = 10;
  Point PrevTouchPoint;
  // Pixels per frame.
  float ScrollVelocity = NoVelocity;
  bool FirstDragFrame = true;
  Button* SettingsButton = nullptr;
  Button* AchievementsButton = nullptr;
  Button* CloseButton = nullptr;
  // Set by the level-end scene's next button: the avatar walks from one to the other.
  LevelId MoveFromLevel;
  LevelId MoveToLevel;
  FlyingBirds Birds;
  // Time the clouds have drifted, ms.
  float CloudDriftMs = 0;
  // Per page: its picture has been loaded ahead since the map opened.
  std::vector<bool> PictureTried;

 private:
  // Whether the user is one of the friends who play, whom the map shows.
  static bool HasUser();
  static bool IsPagePicture(const GUIControl& control);
  GUIControl* StageControl(int pageNumber);
  Point MapIntoPage(int page, const GUIControl& control);
  // The centre of the pack's level at the index on its page; false when the layout can't place it.
  bool LevelCentreOnPage(int page, int index, Point& centre);
  int LevelProgress(const LevelPack& pack, int index) const;
  bool HasPage(int page) const;
  void FillWideScreen();
  void RestButtonRowOnBottom();
  void UpdateAvatar();
  void DrawLevel(int page, int index);
  void DrawClouds(int page);
  void DrawCloudCopy(const Rect& band, float left, bool mirrored);
};
