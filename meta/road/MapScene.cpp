/*
 * Draws the level map as a vertical strip of pages and lets the player scroll it, pick a level and
 * watch the avatar walk. BuildPages makes a page of each level pack of type 0, LayoutPages fixes
 * the pages' centres on the strip, and ScrollY turns strip places into screen places in PageRect,
 * on which drawing, hit testing and avatar places rest. Reload keeps the needed order: layout,
 * buttons, page centres, then scroll. Touches scroll through SetScroll or end in the booster
 * selection, while Update moves the avatar, inertia, birds and clouds.
 */
#include "meta/road/MapScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/play/GameFXHost.h"
#include "game/shared/MissingControlLog.h"
#include "game/shared/ResourceBar.h"
#include "game/state/SoundCues.h"
#include "meta/road/ReturnReminders.h"
#include "meta/shared/TextureQuads.h"

namespace {

constexpr const char* LayoutNamesInOrder[] = {"resources", "map", "map_common", "levelgoal", "common"};
constexpr const char* FirstPage = "stage01";
constexpr const char* OpenMount = "lvl_mount_opened";
constexpr const char* ClosedMount = "lvl_mount_closed";
constexpr const char* LevelNumberBox = "rect_lvl_type";
constexpr const char* AvatarMount = "avatar_mount";
constexpr const char* AvatarPicture = "rect_avatar";
constexpr const char* ButtonRow = "mount_buttons";
constexpr const char* NarrowButtonRow = "mount_buttons_narrow";
constexpr const char* SettingsImage = "button_settings";
constexpr const char* AchievementsImage = "button_ach";
constexpr const char* CloseImage = "common_button_close";
// Controls with this in their name are neither scaled nor moved by FillWideScreen.
constexpr const char* ResourceBarMark = "res_";
// Matches the button rows as well as the single button images, so RestButtonRowOnBottom moves them
// together.
constexpr const char* ButtonMark = "button";
constexpr const char* PagePictureMark = "stage";
constexpr int NumberFont = 5;
const Color NumberColour{1, 1, 0, 1};
constexpr const char16_t* WidestNumber = u"000";
// The avatar stands left of a mount: half the mount's width and most of its own frame's.
// A level scrolled to comes to rest a little above the screen's middle, so that the level below it,
// mostly the one just played, shows whole with its stars also on a wide screen.
constexpr float ScrolledLevelHeightShare = 0.42f;
constexpr float AvatarMountShift = 0.5f;
constexpr float AvatarFrameShift = 0.45f;
// The close button: smaller than laid out, in the top-right corner.
constexpr float CloseButtonScale = 0.8f;
constexpr float CloseButtonInset = 0.45f;
// Birds keep this share of a page's height away from the stretch without birds.
constexpr float BirdMargin = 0.2f;
constexpr float BirdSpawnMs = 1800;
constexpr float BirdPeriodMs = 9000;
// Drawn while the avatar is hidden for a frame.
constexpr Point OffScreen{-100, -100};
// The clouds cross their band once in this time, a period being two copies of the picture; they
// add this much of their light to the page.
constexpr float CloudCrossingMs = 120000;
constexpr int CloudCopiesInPeriod = 2;
const Color CloudLight{0.55f, 0.55f, 0.6f, 1};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool Inside(const Rect& rect, const Point& point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

Point Difference(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }

Rect Around(const Point& centre, const Point& size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

Rect Enclosing(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

void ScaleRect(Rect& rect, float factor) {
  rect = {rect.left * factor, rect.top * factor, rect.right * factor, rect.bottom * factor};
}

void MoveRect(Rect& rect, const Point& by) { rect = {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y}; }

// Gives -1 for a level with a non-zero Sub even if its Id is in the pack, since the pack's entries
// are compared by Id alone.
int IndexInPack(const LevelPack& pack, const LevelId& level) {
  if (level.Sub != 0) return -1;
  for (std::size_t i = 0; i < pack.Levels.size(); ++i) {
    if (pack.Levels[i].Id == level.Id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

MapScene::MapScene() {
  for (const char* name : LayoutNamesInOrder) LayoutNames.push_back(name);
}

bool MapScene::HasUser() { return GamePlayers->IsFriendWhoPlays(GamePlayers->CurrentPlayerId()); }

bool MapScene::HasPage(int page) const { return page >= 0 && page < static_cast<int>(Pages.size()); }

// The order of the packs becomes the order of the pages, from the bottom of the strip upwards.
// Each page points into LevelPacks.Packs, so the pages must be built again if that container moves
// its elements.
void MapScene::BuildPages() {
  Pages.clear();
  for (LevelPack& pack : LevelPacks.Packs) {
    if (pack.Type == 0) Pages.push_back({&pack, {}});
  }
  // LoadNextPagePicture indexes this by page, so it must stay as long as Pages.
  PictureTried.assign(Pages.size(), false);
}

GUIControl* MapScene::PageControl(int page) {
  if (!HasPage(page)) return nullptr;
  return FindLayoutControl(*this, Pages[page].Pack->Name);
}

// Takes a page number counted from 1, unlike the page indices elsewhere: 1 gives "stage01", the
// first page.
GUIControl* MapScene::StageControl(int pageNumber) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d", PagePictureMark, pageNumber);
  return FindLayoutControl(*this, name);
}

// Centre is the page's place on the unscrolled strip; adding ScrollY gives the place on the
// screen. A page without a control yields an empty rectangle at its centre, and an index out of
// range yields a default one.
Rect MapScene::PageRect(int page) {
  if (!HasPage(page)) return {};
  const GUIControl* control = PageControl(page);
  Point size = control ? control->GetSize() : Point{};
  return Around({Pages[page].Centre.x, Pages[page].Centre.y + ScrollY}, size);
}

// Hangs each page on the one below by matching two marks, the lower page's top and the upper
// page's bottom. The layout may place the pictures anywhere, because distances within a page are
// all that is used.
void MapScene::LayoutPages() {
  if (Pages.empty()) return;
  const GUIControl* first = PageControl(0);
  Pages[0].Centre = first ? first->GetCenter() : Point{};
  for (std::size_t i = 0; i + 1 < Pages.size(); ++i) {
    int below = static_cast<int>(i);
    const GUIControl* lower = PageControl(below);
    const GUIControl* upper = PageControl(below + 1);
    const GUIControl* top = FindLayoutControl(*this, "rect_" + Pages[i].Pack->Name + "_top");
    const GUIControl* bottom = FindLayoutControl(*this, "rect_" + Pages[i + 1].Pack->Name + "_bottom");
    Point& centre = Pages[i + 1].Centre;
    if (lower && upper && top && bottom) {
      // With the lower page centred at y 240 and its top mark 200 above its centre, the joint is
      // at 40. If the upper page's bottom mark lies 190 below its own centre, that page is centred
      // at 40 - 190 = -150.
      Point joint = Pages[i].Centre + Difference(top->GetCenter(), lower->GetCenter());
      centre = Difference(joint, Difference(bottom->GetCenter(), upper->GetCenter()));
      continue;
    }
    // Without its joints a page still goes on the strip, edge to edge with the one below.
    float lowerHeight = lower ? lower->GetSize().y : 0;
    float upperHeight = upper ? upper->GetSize().y : 0;
    centre = {Pages[i].Centre.x, Pages[i].Centre.y - (lowerHeight + upperHeight) / 2};
  }
}

// Carries a control from its layout place to where its page is on the screen now. With the picture
// laid out at y 700 and the page shown at 240, the offset is -460, and a control laid out at 650
// lands at 190.
Point MapScene::MapIntoPage(int page, const GUIControl& control) {
  const GUIControl* picture = PageControl(page);
  Point offset = picture ? Difference(PageRect(page).Center(), picture->GetCenter()) : Point{};
  return control.GetCenter() + offset;
}

// On failure centre is left untouched, so a caller that ignores the result keeps the value it
// passed in.
bool MapScene::LevelCentreOnPage(int page, int index, Point& centre) {
  if (!HasPage(page) || !PageControl(page)) return false;
  const GUIControl* place = FindLayoutControl(*this, "rect_" + Pages[page].Pack->LevelNameAt(index));
  if (!place) return false;
  centre = MapIntoPage(page, *place);
  return true;
}

// The index must be within the pack, as it is not checked here. A progress of 0 is drawn closed, 1
// open without stars, and each step above 1 adds a star.
int MapScene::LevelProgress(const LevelPack& pack, int index) const {
  return pack.Levels[static_cast<std::size_t>(index)].Progress;
}

Point MapScene::LevelButtonCentre(const LevelId& level) {
  Point centre;
  if (level == LevelPacks.LastLevelMarker && !Pages.empty()) {
    int last = static_cast<int>(Pages.size()) - 1;
    const LevelPack& pack = *Pages[last].Pack;
    // The marker stands for no entry of a pack, so the search runs down from the end of the last
    // page to its highest open level.
    for (int index = static_cast<int>(pack.Levels.size()) - 1; index >= 0; --index) {
      if (LevelProgress(pack, index) >= LevelEntry::Open) {
        LevelCentreOnPage(last, index, centre);
        return centre;
      }
    }
    return {};
  }
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    int index = IndexInPack(*Pages[page].Pack, level);
    if (index < 0) continue;
    LevelCentreOnPage(page, index, centre);
    return centre;
  }
  return {};
}

// Screen place, current scroll included. With a mount 60 wide and an avatar frame 40 wide the
// shift is 30 + 18 = 48 to the left of the level's centre.
Point MapScene::AvatarPosition(const LevelId& level) {
  const GUIControl* mount = FindLayoutControl(*this, OpenMount);
  const GUIControl* frame = FindLayoutControl(*this, AvatarMount);
  float shift = (mount ? AvatarMountShift * mount->GetSize().x : 0) + (frame ? AvatarFrameShift * frame->GetSize().x : 0);
  Point centre = LevelButtonCentre(level);
  return {centre.x - shift, centre.y};
}

Point MapScene::AvatarPositionOfPlayer(const std::string& playerId) {
  return AvatarPosition(ParseLevelFileName(GamePlayers->CurrentLevelOf(playerId)));
}

bool MapScene::IsPageVisible(int page) {
  if (!PageControl(page)) return false;
  Rect extent = PageRect(page);
  const GUIControl* open = FindLayoutControl(*this, OpenMount);
  const GUIControl* closed = FindLayoutControl(*this, ClosedMount);
  const LevelPack& pack = *Pages[page].Pack;
  // Mounts near the edge can stick out of the page picture. Counting them in keeps a page drawn
  // until its last mount has left the screen too.
  for (int index = 0; index < static_cast<int>(pack.Levels.size()); ++index) {
    Point centre;
    if (!LevelCentreOnPage(page, index, centre)) continue;
    const GUIControl* mount = LevelProgress(pack, index) > 0 ? open : closed;
    if (mount) extent = Enclosing(extent, Around(centre, mount->GetSize()));
  }
  return Overlaps(extent, ViewRect);
}

// When no page holds the level, page becomes Pages.size(), which HasPage rejects; callers rely on
// that to tell the case apart.
void MapScene::PageOfUserLevel(LevelId& level, int& page) {
  level = HasUser() ? ParseLevelFileName(GamePlayers->CurrentLevelOf(GamePlayers->CurrentPlayerId())) : LevelId{};
  page = static_cast<int>(Pages.size());
  for (int candidate = 0; candidate < static_cast<int>(Pages.size()); ++candidate) {
    if (Pages[candidate].Pack->ContainsLevel(level)) {
      page = candidate;
      return;
    }
  }
}

// Compares squared distances, which order the pages just as the distances would. Without pages it
// returns 0, which is then no valid page.
int MapScene::PageAtPoint(const Point& point) {
  int nearest = static_cast<int>(Pages.size());
  float nearestDistance = 0;
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    Point centre = PageRect(page).Center();
    float dx = centre.x - point.x;
    float dy = centre.y - point.y;
    float distance = dx * dx + dy * dy;
    if (page == 0 || distance < nearestDistance) {
      nearest = page;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Every change of the scroll goes through here, so that the limits hold and the birds move with
// the map. A larger value moves the pages down and shows higher ones.
void MapScene::SetScroll(float y) {
  float scroll = y;
  if (!Pages.empty()) {
    const GUIControl* first = StageControl(1);
    if (!first) first = PageControl(0);
    const GUIControl* last = StageControl(static_cast<int>(Pages.size()));
    if (!last) last = PageControl(static_cast<int>(Pages.size()) - 1);
    // The lowest scroll puts the first page's bottom edge on the screen's bottom: with a screen
    // 480 high and a page 480 high centred at 240, it is 480 - 240 - 240 = 0.
    float low = Graphics.ScreenHeight - Pages.front().Centre.y - (first ? first->GetSize().y : 0) / 2;
    // The highest scroll leaves the last page's centre at this share of its height below the top
    // of the screen.
    float high = LastPageCentreShare * (last ? last->GetSize().y : 0) - Pages.back().Centre.y;
    // The top limit wins when the strip is shorter than the screen.
    scroll = std::min(std::max(y, low), high);
  }
  // The birds get the distance really scrolled, after the limits, and so must be told before
  // ScrollY is overwritten.
  Birds.Scroll(scroll - ScrollY);
  ScrollY = scroll;
}

void MapScene::ScrollToPage(int page, const LevelId& level) {
  if (!HasPage(page)) return;
  SetScroll(-PageRect(page).bottom);
  if (level.Id == -1) return;
  // The level's centre already contains ScrollY, so the difference is what remains to scroll. On a
  // screen 480 high the goal is 201.6; with ScrollY 100 and the level at 300 the new scroll is
  // 1.6, which moves the level up by 98.4 to 201.6, limits aside.
  SetScroll(Graphics.ScreenHeight * ScrolledLevelHeightShare + ScrollY - LevelButtonCentre(level).y);
}

void MapScene::Open() {
  // Must come before Resume, whose Reload lays out and scrolls the pages built here.
  BuildPages();
  Resume();
  if (MoveFromLevel.Id != -1 && MoveFromLevel != MoveToLevel) {
    LevelId level;
    int page = 0;
    PageOfUserLevel(level, page);
    ScrollToPage(page, level);
    // Started again after the scroll, because the ends of the move are screen places taken at the
    // scroll of that moment.
    StartAvatarMove();
  }
  PlayMusicCue(MusicMenuCue);
}

void MapScene::Close(bool returning) {
  BaseScene::Close(returning);
  UnloadPagePictures();
}

void MapScene::Resume() {
  // Comes first, since the avatar's move below needs the new layout and scroll to find its two
  // ends.
  Reload();
  Dragging = false;
  PushReturnReminders();
  StartAvatarMove();
  // Set once Reload has been through CreateControls, so that later calls do not add a second set
  // of buttons; Deactivate clears it.
  ControlsCreated = true;
  Birds.Timer = BirdSpawnMs;
  Birds.Period = BirdPeriodMs;
  Birds.Top = 0;
  Birds.Bottom = Graphics.ScreenHeight;
  BaseScene::Resume();
}

void MapScene::Deactivate() {
  GUIRegistryInstance.ClearRemovalQueue();
  GUIRegistryInstance.DeleteAll();
  // The registry has just deleted its elements, so these pointers must not outlive them.
  // PlaceButtons and OnTouchUp pass over null ones.
  SettingsButton = AchievementsButton = CloseButton = nullptr;
  ControlsCreated = false;
  MoveTimeLeft = 0;
  StartLevelAfterMove = false;
  // Without this the next Resume would walk the avatar along the same way again.
  MoveFromLevel = MoveToLevel = LevelId{};
  Birds.Clear();
}

void MapScene::Reload() {
  LevelId level;
  int page = 0;
  PageOfUserLevel(level, page);
  // LayoutWidth and LayoutHeight still hold the size the present layout was made for; a difference
  // means the screen has changed since.
  if (Graphics.ScreenWidth != LayoutWidth || Graphics.ScreenHeight != LayoutHeight) {
    // The page in view on the old screen, while the old layout is still there.
    if (!Controls.empty()) page = PageAtPoint({LayoutWidth / 2, LayoutHeight / 2 + ScrollY});
    LayoutPending = true;
  }
  LoadLayout(false);
  CreateControls();
  if (UnderlyingScene) UnderlyingScene->Reload();
  ViewRect = {0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight};
  // Needs the controls just loaded, and must precede ScrollToPage, which reads the page centres.
  LayoutPages();
  // A player without a level on the map starts at its beginning.
  ScrollToPage(HasPage(page) ? page : 0, level);
  // With no level chosen the page in view on the old screen does not count, and the map goes to
  // the user's own level. If no page holds that level, this scroll does nothing and the one above
  // stands.
  if (CurrentLevelId.Id == -1) {
    PageOfUserLevel(level, page);
    ScrollToPage(page, level);
  }
}

void MapScene::LoadLayout(bool skipTextures) {
  if (Graphics.ScreenWidth != LayoutWidth || Graphics.ScreenHeight != LayoutHeight || Controls.empty()) {
    // The pictures chosen for the old width leave with the old layout.
    UnloadPagePictures();
    PictureTried.assign(Pages.size(), false);
    LayoutPending = true;
  }
  BaseScene::LoadLayout(skipTextures);
  // The steps below change the controls' rectangles in place, so they may run only once for each
  // loaded layout; a second run would scale and move them again.
  if (!LayoutPending) return;
  // The order matters: widening also moves the buttons, which are then set on the bottom edge, and
  // the picture variant is chosen by the final page width.
  if (Graphics.ScreenHeight <= Graphics.ScreenWidth) FillWideScreen();
  RestButtonRowOnBottom();
  ChoosePagePictures();
  LayoutPending = false;
}

// Asks for the variant named after the page's width in whole pixels: a page 639.6 wide looks for
// the suffix "_640".
void MapScene::ChoosePagePictures() {
  for (GUIControl& control : Controls) {
    if (!IsPagePicture(control) || !control.Texture) continue;
    std::string suffix(1, '_');
    suffix += std::to_string(std::lround(control.GetSize().x));
    control.Texture = TextureManagerInstance.FindTextureVariant(control.Texture->Name, suffix);
  }
}

// A page with its top at 10.4 and a height of 300.2 is drawn from 10 to 311.
Rect MapScene::OnWholePixels(const Rect& rect) {
  float left = std::round(rect.left);
  float top = std::round(rect.top);
  // Pages stack on fractions of a pixel: rounded up, each is tall enough to leave no row open
  // between it and the next.
  return {left, top, left + std::round(rect.Width()), top + std::ceil(rect.Height())};
}

// Scales about the origin, so distances between controls grow with their sizes and the page marks
// still fit: a 1200 by 800 screen gives a factor of 1.5. Buttons keep their size but take part in
// the move that follows.
void MapScene::FillWideScreen() {
  float widen = Graphics.ScreenWidth / Graphics.ScreenHeight;
  for (GUIControl& control : Controls) {
    if (!Contains(control.Name, ResourceBarMark) && !Contains(control.Name, ButtonMark)) ScaleRect(control.Rect, widen);
  }
  const GUIControl* first = FindLayoutControl(*this, FirstPage);
  if (!first) return;
  // Read after the scaling and before the loop, which moves the first page itself. It brings that
  // page to the middle of the width with its top at 0.
  Point by{Graphics.ScreenWidth / 2 - first->Rect.Center().x, -first->Rect.top};
  for (GUIControl& control : Controls) {
    if (!Contains(control.Name, ResourceBarMark)) MoveRect(control.Rect, by);
  }
}

void MapScene::RestButtonRowOnBottom() {
  const GUIControl* row = FindLayoutControl(*this, ButtonRow);
  if (!row) return;
  // Taken before the loop, since the row's own name holds the mark and it moves too. The close
  // image is moved as well, without effect, because PlaceButtons reads just its size.
  Point by{0, Graphics.ScreenHeight - row->Rect.bottom};
  for (GUIControl& control : Controls) {
    if (Contains(control.Name, ButtonMark)) MoveRect(control.Rect, by);
  }
}

bool MapScene::IsPagePicture(const GUIControl& control) { return control.Name.rfind(PagePictureMark, 0) == 0; }

// Page pictures are left out here and come in one a frame through LoadNextPagePicture, so that
// opening the map does not wait for them.
bool MapScene::WantsTexture(const GUIControl& control) { return !IsPagePicture(control); }

void MapScene::UnloadTextures() {
  BaseScene::UnloadTextures();
  // The cloud picture belongs to no control of the layout and has to be released separately.
  if (GameTextures.MapClouds) TextureManagerInstance.DeleteTextureIfUploaded(GameTextures.MapClouds);
}

void MapScene::CreateControls() {
  if (IsCoveredByCurrent() || ControlsCreated) return;
  SettingsButton = GUIRegistryInstance.Add(CreateButton(SettingsImage, std::string(SettingsImage) + "_hl"));
  AchievementsButton = GUIRegistryInstance.Add(CreateButton(AchievementsImage, std::string(AchievementsImage) + "_hl"));
  CloseButton = GUIRegistryInstance.Add(CreateButton(CloseImage, std::string(CloseImage) + "_hl"));
  PlaceButtons({});
}

// Runs each frame from Update, so a button's place is always derived from the layout and the
// offset does not add up.
void MapScene::PlaceButtons(const Point& offset) {
  struct Place {
    Button* Target;
    const char* Name;
  };
  for (const Place& place : {Place{SettingsButton, SettingsImage}, Place{AchievementsButton, AchievementsImage}}) {
    const GUIControl* control = FindLayoutControl(*this, place.Name);
    if (!place.Target || !control) continue;
    place.Target->CenterX = control->GetCenter().x + offset.x;
    place.Target->CenterY = control->GetCenter().y + offset.y;
    place.Target->Width = control->GetSize().x;
    place.Target->Height = control->GetSize().y;
  }
  const GUIControl* close = FindLayoutControl(*this, CloseImage);
  if (!CloseButton || !close) return;
  CloseButton->Width = CloseButtonScale * close->GetSize().x;
  CloseButton->Height = CloseButtonScale * close->GetSize().y;
  // An inset below one half lets the button reach slightly past the right edge: at a width of 80
  // its centre is 36 from the edge, and 4 of it lie outside.
  CloseButton->CenterX = Graphics.ScreenWidth - CloseButtonInset * CloseButton->Width;
  CloseButton->CenterY = CloseButton->Height / 2;
}

// Shifts the narrow row so that its left edge meets the left edge of the screen.
Point MapScene::ButtonsMountOffset() {
  const GUIControl* row = FindLayoutControl(*this, NarrowButtonRow);
  return row ? Point{-row->GetRect().left, 0} : Point{};
}

void MapScene::Update() {
  BaseScene::Update();
  UpdateAvatar();
  UpdateScrollInertia();
  if (GamePlayers->TakeUserLevelChanged()) AvatarPoint = OffScreen;
  PlaceButtons(ButtonsMountOffset());
  HideSocialButtons();
  UpdateBirdBounds();
  // Wraps after 240000 ms, when the clouds have drifted by two copies and the picture repeats, so
  // the wrap does not show.
  CloudDriftMs = std::fmod(CloudDriftMs + FrameDeltaMs, CloudCopiesInPeriod * CloudCrossingMs);
}

void MapScene::UpdateAvatar() {
  MoveTimeLeft = std::max(0.0f, MoveTimeLeft - FrameDeltaMs);
  if (MoveTimeLeft > 0) {
    // Runs from 0 to 1 along a straight line: with a quarter of the time left, 0.75 of the way is
    // done.
    float done = 1 - MoveTimeLeft / MoveMs;
    AvatarPoint = {MoveFrom.x + (MoveTo.x - MoveFrom.x) * done, MoveFrom.y + (MoveTo.y - MoveFrom.y) * done};
    return;
  }
  // At rest the place is worked out anew each frame, which keeps the avatar on its level while the
  // map scrolls.
  AvatarPoint = HasUser() ? AvatarPositionOfPlayer(GamePlayers->CurrentPlayerId()) : OffScreen;
  // Asked again every frame until the switch takes the map away, which clears the flag.
  if (StartLevelAfterMove) GameHandOvers->OpenBoosterSelection();
}

void MapScene::UpdateScrollInertia() {
  if (Dragging) {
    // In the first frame of a drag PrevTouchPoint still belongs to an earlier touch, and the
    // difference would throw the map. A frame of no length would divide by zero.
    if (!FirstDragFrame && FrameDeltaMs > 0) {
      ScrollVelocity = (TouchPoint.y - PrevTouchPoint.y) / FrameDeltaMs * VelocityFactor;
    }
    FirstDragFrame = false;
  } else {
    if (ScrollVelocity != NoVelocity) {
      // Takes the friction off the size and puts the sign back, stopping at zero so that the map
      // never starts to roll the other way.
      ScrollVelocity = std::copysign(std::max(0.0f, std::fabs(ScrollVelocity) - Friction), ScrollVelocity);
    }
    FirstDragFrame = true;
  }
  PrevTouchPoint = TouchPoint;
  if (ScrollVelocity != NoVelocity) SetScroll(ScrollY + ScrollVelocity);
}

// Finds the part of the screen open to birds, given the stretch closed to them. On a screen 480
// high, a stretch from 300 to 900 leaves 0 to 300, and one from -200 to 100 leaves 100 to 480. A
// stretch over the whole screen leaves an empty band. If both of its ends are on the screen, the
// part above is taken.
void MapScene::BirdBand(float stretchTop, float stretchBottom, float screenHeight, float& bandTop,
                        float& bandBottom) {
  if (stretchTop <= 0 && stretchBottom >= screenHeight) {
    bandTop = bandBottom = 0;
  } else if (stretchTop > 0 && stretchTop < screenHeight) {
    bandTop = 0;
    bandBottom = stretchTop;
  } else if (stretchBottom > 0 && stretchBottom < screenHeight) {
    bandTop = stretchBottom;
    bandBottom = screenHeight;
  } else {
    bandTop = 0;
    bandBottom = screenHeight;
  }
}

void MapScene::UpdateBirdBounds() {
  int lowest = GameplaySettings.NonFlyingBirdsMinStage;
  int highest = GameplaySettings.NonFlyingBirdsMaxStage;
  float height = Graphics.ScreenHeight;
  if (HasPage(lowest) && HasPage(highest)) {
    // Pages stack upwards, so the stretch runs from the top of the highest page down to the bottom
    // of the lowest.
    Rect low = PageRect(lowest);
    Rect high = PageRect(highest);
    BirdBand(high.top - BirdMargin * high.Height(), low.bottom + BirdMargin * low.Height(), height, Birds.Top,
             Birds.Bottom);
  } else {
    // A map without those pages has birds everywhere.
    Birds.Top = 0;
    Birds.Bottom = height;
  }
  Birds.Update();
}

void MapScene::Draw() {
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    if (IsPageVisible(page)) DrawPage(page);
  }
  // Drawn after the pages, so the user's avatar lies over mounts and friends on neighbouring pages
  // as well. The OffScreen point fails the test, which is how the avatar is hidden.
  if (HasUser() && Inside(ViewRect, AvatarPoint)) DrawAvatar(GamePlayers->CurrentPlayerId(), AvatarPoint);
  DrawFXLayer(0);
  DrawFXLayer(1);
  // Under another scene the map shows without its button row and resource panel.
  if (IsCoveredByCurrent()) return;
  if (const GUIControl* row = FindLayoutControl(*this, NarrowButtonRow)) row->DrawAt(ButtonsMountOffset());
  DrawResourcesPanel(*this);
}

void MapScene::DrawBackground() {
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    if (!IsPageVisible(page)) continue;
    DrawPageBackground(page);
    DrawClouds(page);
  }
  LoadNextPagePicture();
}

// Loads at most one picture a call, nearest to the middle of the view first, which spreads the
// cost of loading over the frames.
void MapScene::LoadNextPagePicture() {
  int nearest = -1;
  float nearestDistance = 0;
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    const GUIControl* picture = PageControl(page);
    if (PictureTried[page] || !picture || !picture->Texture) continue;
    float distance = std::fabs(PageRect(page).Center().y - ViewRect.Center().y);
    if (nearest < 0 || distance < nearestDistance) {
      nearest = page;
      nearestDistance = distance;
    }
  }
  if (nearest < 0) return;
  // Marked whether or not the bind succeeds, so that one bad picture cannot hold up the others by
  // being chosen every frame.
  PictureTried[nearest] = true;
  // A bind loads what is not uploaded, and keeps the drawing layer's current texture true.
  Graphics.BindTexture(PageControl(nearest)->Texture);
}

void MapScene::UnloadPagePictures() {
  for (const GUIControl& control : Controls) {
    if (IsPagePicture(control) && control.Texture) TextureManagerInstance.DeleteTextureIfUploaded(control.Texture);
  }
}

void MapScene::DrawPageBackground(int page) {
  const GUIControl* picture = PageControl(page);
  if (!picture) return;
  // The pages cover the screen and hide nothing: drawn without blending they cost a good deal
  // less on a software renderer. Where two pages meet on a fraction of a pixel, the upper one
  // covers that row.
  Graphics.PushBlendMode(BlendOpaque);
  DrawTextureOver(picture->Texture, OnWholePixels(PageRect(page)));
  Graphics.PopBlendMode();
}

void MapScene::DrawClouds(int page) {
  // Only the pages under the open sky have a cloud band.
  const GUIControl* sky = FindControl("rect_" + Pages[page].Pack->Name + "_clouds");
  if (!sky || !GameTextures.MapClouds) return;
  Rect band = Around(MapIntoPage(page, *sky), sky->GetSize());
  float width = band.Width();
  // Every other copy is mirrored, so that neighbouring copies meet edge to edge without a seam;
  // two copies make one period of the drift.
  float drift = width * CloudDriftMs / CloudCrossingMs;
  Graphics.BindTexture(GameTextures.MapClouds);
  // The copies run past the sides of the band and have to be cut off there.
  Graphics.PushClipRect(band);
  Graphics.PushBlendMode(BlendAdditive);
  // Four copies suffice as the drift stays below two widths: at 1.9 widths, copies -2 and -1 start
  // at -0.1 and 0.9 of a width and cover the band. The test against 0 also mirrors copy -1, whose
  // remainder in C++ is -1.
  for (int copy = -CloudCopiesInPeriod; copy < CloudCopiesInPeriod; ++copy) {
    DrawCloudCopy(band, band.left + drift + static_cast<float>(copy) * width, copy % CloudCopiesInPeriod != 0);
  }
  Graphics.PopBlendMode();
  Graphics.PopClipRect();
}

void MapScene::DrawCloudCopy(const Rect& band, float left, bool mirrored) {
  float right = left + band.Width();
  float middle = (band.top + band.bottom) / 2;
  float z = GraphicsLayer::QuadDepth;
  // Mirroring swaps the left and right texture coordinates and leaves the quad where it is.
  Rect upper{mirrored ? 1.0f : 0.0f, 0, mirrored ? 0.0f : 1.0f, 0.5f};
  Rect lower{upper.left, 0.5f, upper.right, 1};
  // Added onto the page, black adds nothing: the band fades in from its edges to its middle.
  Graphics.DrawQuad({left, band.top, z}, {right, band.top, z}, {left, middle, z}, {right, middle, z}, upper,
                    Color::Black, Color::Black, CloudLight, CloudLight);
  Graphics.DrawQuad({left, middle, z}, {right, middle, z}, {left, band.bottom, z}, {right, band.bottom, z}, lower,
                    CloudLight, CloudLight, Color::Black, Color::Black);
}

void MapScene::DrawPage(int page) {
  // Set once for the whole page, since DrawLevel relies on this font and colour for its numbers.
  FontManagerPtr->SelectFont(NumberFont);
  FontManagerPtr->SetColor(NumberColour);
  const LevelPack& pack = *Pages[page].Pack;
  for (int index = 0; index < static_cast<int>(pack.Levels.size()); ++index) DrawLevel(page, index);
  std::string user = GamePlayers->CurrentPlayerId();
  for (const std::string& friendId : GamePlayers->FriendsWhoPlay()) {
    // The user is skipped because Draw puts that avatar on top, where it may also be in the middle
    // of a move.
    if (friendId == user || !pack.ContainsLevel(ParseLevelFileName(GamePlayers->CurrentLevelOf(friendId)))) continue;
    DrawAvatar(friendId, AvatarPositionOfPlayer(friendId));
  }
}

void MapScene::DrawLevel(int page, int index) {
  Point centre;
  if (!LevelCentreOnPage(page, index, centre)) return;
  const LevelPack& pack = *Pages[page].Pack;
  int progress = LevelProgress(pack, index);
  const GUIControl* mount = FindLayoutControl(*this, progress > 0 ? OpenMount : ClosedMount);
  if (!mount) return;
  DrawTextureCentred(mount->Texture, centre, mount->GetSize());
  if (progress > 0) {
    // Cannot be null here: with progress above 0 the mount checked above is this same control.
    const GUIControl* open = FindLayoutControl(*this, OpenMount);
    // Progress 3 lights stars 1 and 2. Each keeps the offset from the open mount that it has in
    // the layout.
    for (int star = 1; star <= progress - 1; ++star) {
      const GUIControl* lit = FindLayoutControl(*this, "lvl_star" + std::to_string(star));
      if (lit) DrawTextureCentred(lit->Texture, centre + Difference(lit->GetCenter(), open->GetCenter()), lit->GetSize());
    }
  }
  const GUIControl* box = FindLayoutControl(*this, LevelNumberBox);
  if (!box) return;
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(1, WidestNumber, width, height);
  // The scale comes from the widest number, not the one drawn, so that all levels show digits of
  // equal size. A box 30 wide and a measured width of 60 give 0.5.
  float scale = width > 0 ? box->GetSize().x / width : 1;
  Point boxCentre = centre + Difference(box->GetCenter(), mount->GetCenter());
  FontManagerPtr->DrawText(scale, WidenString(std::to_string(pack.Levels[static_cast<std::size_t>(index)].Id)), boxCentre,
                           true, true);
}

void MapScene::DrawAvatar(const std::string& playerId, const Point& point) {
  if (const GUIControl* frame = FindLayoutControl(*this, AvatarMount)) {
    DrawTextureCentred(frame->Texture, point, frame->GetSize());
  }
  if (const GUIControl* picture = FindLayoutControl(*this, AvatarPicture)) {
    DrawTextureCentred(GamePlayers->PictureOf(playerId), point, picture->GetSize());
  }
}

// Tests against the open mount's size for closed levels too, and the first hit wins. A closed
// level sets TouchedPage but leaves TouchedLevel empty, so the touch is not taken for a choice.
void MapScene::HitTestLevels() {
  TouchedPage = -1;
  TouchedLevel = {};
  const GUIControl* open = FindLayoutControl(*this, OpenMount);
  if (!open) return;
  for (int page = 0; page < static_cast<int>(Pages.size()); ++page) {
    if (!IsPageVisible(page)) continue;
    const LevelPack& pack = *Pages[page].Pack;
    for (int index = 0; index < static_cast<int>(pack.Levels.size()); ++index) {
      Point centre;
      if (!LevelCentreOnPage(page, index, centre) || !Inside(Around(centre, open->GetSize()), TouchPoint)) continue;
      TouchedPage = page;
      LevelId level{pack.Levels[static_cast<std::size_t>(index)].Id, 0};
      TouchedLevel = pack.IsLevelOpen(level) ? level : LevelId{};
      return;
    }
  }
}

void MapScene::OnTouchDown(float x, float y) {
  // Buttons come first; a touch they take starts neither a drag nor a level choice.
  if (GUIRegistryInstance.TouchDown(x, y)) return;
  // Must be set before HitTestLevels, which reads the point from here.
  TouchPoint = {x, y};
  Dragging = true;
  HitTestLevels();
}

void MapScene::OnTouchMove(float x, float y) {
  if (GUIRegistryInstance.TouchMove(x, y)) return;
  float dy = y - TouchPoint.y;
  // A finger resting on an open level may tremble by less than TapSlop and still count as a tap.
  // TouchPoint stays put meanwhile, so a slow pull adds up until it passes the limit.
  if (TouchedLevel.Id != -1 && std::fabs(dy) < TapSlop) return;
  if (!Dragging || (x == TouchPoint.x && y == TouchPoint.y)) return;
  SetScroll(ScrollY + dy);
  TouchPoint = {x, y};
  // Once the map has moved, lifting the finger must not open the level it first came down on.
  TouchedPage = -1;
  TouchedLevel = {};
}

void MapScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (HandleResourceButton(*this, clicked)) return;
  if (clicked && clicked == SettingsButton) GameHandOvers->OpenSettings(*this);
  if (clicked && clicked == AchievementsButton) GameHandOvers->OpenAchievementScene(false);
  if (clicked && clicked == CloseButton) OnBack();
  // TouchedLevel is still set only if the touch began on an open level and did not turn into a
  // scroll.
  if (Dragging && HasPage(TouchedPage) && Pages[TouchedPage].Pack->ContainsLevel(TouchedLevel)) {
    // Set before the booster selection opens, so that the chosen level is already in place by
    // then.
    CurrentLevelId = TouchedLevel;
    GameHandOvers->OpenBoosterSelection();
    PlaySoundCue(ClickCue);
  }
  Dragging = false;
}

bool MapScene::OnBack() {
  GameHandOvers->OpenQuitDialog(*this);
  return true;
}

void MapScene::StartAvatarMove() {
  if (MoveFromLevel.Id == -1 || MoveFromLevel == MoveToLevel) return;
  // Both ends include the current scroll, so layout and scroll must be settled before this is
  // called.
  MoveFrom = AvatarPosition(MoveFromLevel);
  MoveTo = AvatarPosition(MoveToLevel);
  MoveTimeLeft = MoveMs;
}
